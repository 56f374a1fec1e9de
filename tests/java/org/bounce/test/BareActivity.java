package org.bounce.test;

/** A host activity that offers none of the methods the native side calls. */
public class BareActivity {
    public int touched = 0;
}
