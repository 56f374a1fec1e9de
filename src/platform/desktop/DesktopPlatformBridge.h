#pragma once

#include "platform/APlatformBridge.h"

#include <array>
#include <string>
#include <vector>

// The platform bridge of a build without a Java side. Every analytics event is kept in
// memory and appended as one JSON line to "analytics.jsonl" in the writable folder, so a
// desktop session can be read back; advertisements and alerts are only logged.
class DesktopPlatformBridge : public APlatformBridge {
public:
    // One hand-over, named like the Java method that would have received it.
    struct Event {
        std::string method;
        std::vector<std::string> args;
        EventParams params;

        bool operator==(const Event&) const = default;
    };

    static constexpr const char* kEventsFile = "analytics.jsonl";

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

    const std::vector<Event>& events() const { return events_; }
    int interstitialCount() const { return interstitials_; }
    const std::vector<std::array<std::string, 5>>& alerts() const { return alerts_; }
    void clear();

private:
    void record(Event event);

    std::vector<Event> events_;
    int interstitials_ = 0;
    std::vector<std::array<std::string, 5>> alerts_;
    int lastAlertId_ = 0;
};
