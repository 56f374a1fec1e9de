package org.bounce.arena;

import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;

/**
 * Stands in for the game's host activity: the methods the native side calls, each call kept
 * as a list of strings with the method name first, and the native methods the activity calls
 * on its drawing thread (bound when libbounce_arena is loaded).
 */
public class AppActivity {
    private final List<String[]> calls = new ArrayList<>();
    private String contentFolder;
    private String dataFolder;
    private int languageAsked = 0;

    public native void nativeInit(int width, int height);
    public native void nativeRender(float dt);
    public native void nativeOnPause();
    public native void nativeOnResume();
    public native void nativeOnDestroy();
    public native void nativeTouchBegan(int id, float x, float y);
    public native void nativeTouchMoved(int id, float x, float y);
    public native void nativeTouchEnded(int id, float x, float y);
    public native void nativeTouchCancelled(int id, float x, float y);
    public native void nativeKey(int keyCode, boolean pressed);

    /** The folders the game reads its content from and keeps the player's data in; null: none named. */
    public void useFolders(String content, String data) {
        contentFolder = content;
        dataFolder = data;
    }

    public String getContentFolder() {
        return contentFolder;
    }

    public String getDataFolder() {
        return dataFolder;
    }

    public void sendEvent(String category, String action, String label) {
        calls.add(new String[] {"sendEvent", category, action, label});
    }

    public void sendEventValue(String category, String action, String label, String value) {
        calls.add(new String[] {"sendEventValue", category, action, label, value});
    }

    /** Keeps the map's class name and its entries sorted by key ("{a=1, b=2}"). */
    public void sendCustomEvent(String category, String action, Map<String, String> parameters) {
        String type = parameters == null ? "null" : parameters.getClass().getName();
        String entries = parameters == null ? "" : new TreeMap<>(parameters).toString();
        calls.add(new String[] {"sendCustomEvent", category, action, type, entries});
    }

    public void sendView(String name) {
        calls.add(new String[] {"sendView", name});
    }

    /** The device language as the real activity reads it from the system's locale. */
    public String getCurrentLanguageCode() {
        ++languageAsked;
        return "de";
    }

    public void showInterstitialAd() {
        calls.add(new String[] {"showInterstitialAd"});
    }

    public int languageAskedCount() {
        return languageAsked;
    }

    public int callCount() {
        return calls.size();
    }

    public String[] call(int index) {
        return calls.get(index);
    }

    public void clear() {
        calls.clear();
    }
}
