package org.bounce.arena;

import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;

/**
 * Stands in for the game's host activity in the native tests: every call from the native
 * side is kept as a list of strings, the method name first.
 */
public class AppActivity {
    private final List<String[]> calls = new ArrayList<>();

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
        return "de";
    }

    public void showInterstitialAd() {
        calls.add(new String[] {"showInterstitialAd"});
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
