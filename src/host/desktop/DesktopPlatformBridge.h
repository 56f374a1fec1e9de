#pragma once

#include "platform/APlatformBridge.h"

#include "engine/base/Log.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The platform bridge of a build without a Java side. Every analytics event is appended as one
// JSON line to "analytics.jsonl" in the writable folder, so a desktop session can be read back;
// the record rolls over to one previous file ("analytics.jsonl.1") when it passes a few
// megabytes, so that years of play never fill a disk. The game keeps only the latest events in
// memory; a test's recorder keeps all of them. Advertisements and alerts are only logged.
class DesktopPlatformBridge : public APlatformBridge {
public:
    enum class Storage {
        File,          // the game's: the file, and the latest kRecentEvents in memory
        MemoryOnly,    // a test's recorder: every event in memory, nothing written
        MemoryAndFile, // a test's recorder that writes the file too
    };

    // One hand-over, named like the Java method that would have received it.
    struct Event {
        std::string method;
        std::vector<std::string> args;
        EventParams params;

        bool operator==(const Event&) const = default;
    };

    static constexpr const char* kEventsFile = "analytics.jsonl";
    static constexpr const char* kPreviousEventsFile = "analytics.jsonl.1";
    static constexpr std::uintmax_t kMaxFileBytes = 4u << 20;
    static constexpr std::size_t kRecentEvents = 64;

    // `maxFileBytes`: the size past which the record rolls over.
    explicit DesktopPlatformBridge(Storage storage = Storage::File, std::uintmax_t maxFileBytes = kMaxFileBytes)
        : storage_(storage), maxFileBytes_(maxFileBytes) {}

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

    // The events kept: every one for a recorder, the latest kRecentEvents for the game.
    const std::vector<Event>& events() const { return events_; }
    // Every event handed over since the start or the last `clear`.
    std::size_t eventCount() const { return eventCount_; }
    int interstitialCount() const { return interstitials_; }
    const std::vector<std::array<std::string, 5>>& alerts() const { return alerts_; }
    void clear();

private:
    void record(Event event);
    void append(const std::string& line);

    Storage storage_;
    std::uintmax_t maxFileBytes_;
    std::vector<Event> events_;
    std::size_t eventCount_ = 0;
    // Says a record that could not be written once per cause.
    engine::FailureLog writeFailure_;
    int interstitials_ = 0;
    std::vector<std::array<std::string, 5>> alerts_;
    int lastAlertId_ = 0;
};
