#pragma once

#include "platform/APlatformBridge.h"

#include <string>

// The platform bridge of the Android app: each hand-over is one call into the Java side
// through JNI, on the host activity object and the alert class. A Java method or class that
// cannot be found, or a text that cannot be made a Java string, drops that one call
// silently; a Java exception thrown by the call is cleared.
class JniPlatformBridge : public APlatformBridge {
public:
    // The Java class that shows native alerts and reports their dismissal.
    static constexpr const char* kAlertClassName = "org/bounce/arena/NativeAlert";

    explicit JniPlatformBridge(std::string alertClassName = kAlertClassName);

    void sendEvent(const std::string& category, const std::string& action, const std::string& label) override;
    void sendEventValue(const std::string& category, const std::string& action, const std::string& label,
                        const std::string& value) override;
    void sendCustomEvent(const std::string& category, const std::string& action,
                         const EventParams& params) override;
    void sendView(const std::string& screenName) override;
    void showInterstitialAd() override;
    std::optional<std::string> showNativeAlert(const std::string& text1, const std::string& text2,
                                               const std::string& text3, const std::string& text4,
                                               const std::string& text5) override;

private:
    std::string alertClassName_;
};
