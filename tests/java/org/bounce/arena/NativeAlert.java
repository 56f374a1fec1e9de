package org.bounce.arena;

import java.util.ArrayList;
import java.util.List;

/** Stands in for the game's alert class: keeps what it is asked to show, dismisses on request. */
public class NativeAlert {
    private static final List<String[]> shown = new ArrayList<>();

    public static String showNativeAlert(String text1, String text2, String text3, String text4, String text5) {
        shown.add(new String[] {text1, text2, text3, text4, text5});
        return "alert-" + shown.size();
    }

    /** What the dialog does when a button closes it. */
    public static void dismiss(String alertId, int buttonIndex) {
        alertDidDismiss(alertId, buttonIndex);
    }

    public static int shownCount() {
        return shown.size();
    }

    public static String[] shown(int index) {
        return shown.get(index);
    }

    public static void clear() {
        shown.clear();
    }

    private static native void alertDidDismiss(String alertId, int buttonIndex);
}
