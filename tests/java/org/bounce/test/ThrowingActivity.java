package org.bounce.test;

import java.util.Map;

/** A host activity whose every method throws, as a broken Java side would. */
public class ThrowingActivity {
    public void sendEvent(String category, String action, String label) {
        throw new IllegalStateException("sendEvent");
    }

    public void sendCustomEvent(String category, String action, Map<String, String> parameters) {
        throw new IllegalStateException("sendCustomEvent");
    }

    public String getCurrentLanguageCode() {
        throw new IllegalStateException("getCurrentLanguageCode");
    }

    public void showInterstitialAd() {
        throw new IllegalStateException("showInterstitialAd");
    }
}
