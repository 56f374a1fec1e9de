#pragma once

#include <map>
#include <optional>
#include <string>

// The parameters of a custom analytics event, by key.
using EventParams = std::map<std::string, std::string>;

// Everything the native side hands to the Java side of the app: the four analytics
// hand-overs, the interstitial advertisement and the native alert. One implementation per
// platform (JNI on Android, a recorder on the desktop) is installed at start-up.
class APlatformBridge {
public:
    virtual ~APlatformBridge() = default;

    virtual void sendEvent(const std::string& category, const std::string& action,
                           const std::string& label) = 0;
    virtual void sendEventValue(const std::string& category, const std::string& action,
                                const std::string& label, const std::string& value) = 0;
    virtual void sendCustomEvent(const std::string& category, const std::string& action,
                                 const EventParams& params) = 0;
    virtual void sendView(const std::string& screenName) = 0;

    virtual void showInterstitialAd() = 0;
    // Shows an alert with five texts in this order; the id the Java side gave it, or none
    // when no alert could be shown.
    virtual std::optional<std::string> showNativeAlert(const std::string& text1, const std::string& text2,
                                                       const std::string& text3, const std::string& text4,
                                                       const std::string& text5) = 0;
};
