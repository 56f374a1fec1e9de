package org.bounce.test;

/** An alert class that shows nothing and gives no id back. */
public class NullAlert {
    public static String showNativeAlert(String text1, String text2, String text3, String text4, String text5) {
        return null;
    }
}
