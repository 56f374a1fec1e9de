/*
 * Stands in for the Java side on the desktop by recording what it is handed. The four analytics
 * calls become events that are written as JSON lines to a file and also kept in memory, while
 * advertisement requests and alerts are kept in memory and logged only. Clearing empties the
 * memory and leaves the file as it is.
 */
#include "platform/desktop/DesktopPlatformBridge.h"

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <fstream>

namespace {
// A view named "map" becomes {"method":"sendView","args":["map"]} and a newline. The writer
// escapes line breaks inside strings, so one event always stays on one line.
std::string toJsonLine(const DesktopPlatformBridge::Event& event) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    writer.Key("method");
    // Passing the size keeps a string whole even if it holds a zero byte.
    writer.String(event.method.c_str(), static_cast<rapidjson::SizeType>(event.method.size()));
    writer.Key("args");
    writer.StartArray();
    for (const auto& arg : event.args)
        writer.String(arg.c_str(), static_cast<rapidjson::SizeType>(arg.size()));
    writer.EndArray();
    // Chosen by method and not by content, so a custom event without parameters still shows an
    // empty object and the other methods have no such key.
    if (event.method == "sendCustomEvent") {
        writer.Key("params");
        writer.StartObject();
        for (const auto& [key, value] : event.params) {
            writer.Key(key.c_str(), static_cast<rapidjson::SizeType>(key.size()));
            writer.String(value.c_str(), static_cast<rapidjson::SizeType>(value.size()));
        }
        writer.EndObject();
    }
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize()) + "\n";
}

// Losing a line of a desktop session's record is harmless; the game goes on either way.
void appendLine(const std::string& line) {
    const auto& files = engine::FileUtils::getInstance();
    const std::string& folder = files.getWritablePath();
    if (!files.createDirectory(folder))
        return;
    // Folder and name are joined without a separator, so one of them has to bring it. Append mode
    // keeps the lines of earlier sessions, and the stream closes after each line, so little is
    // lost if the game stops abruptly.
    std::ofstream out(folder + DesktopPlatformBridge::kEventsFile, std::ios::binary | std::ios::app);
    out << line;
}
} // namespace

void DesktopPlatformBridge::record(Event event) {
    // Has to come before the move below, which takes the event's strings away.
    appendLine(toJsonLine(event));
    events_.push_back(std::move(event));
}

void DesktopPlatformBridge::sendEvent(const std::string& category, const std::string& action,
                                      const std::string& label) {
    record({"sendEvent", {category, action, label}, {}});
}

void DesktopPlatformBridge::sendEventValue(const std::string& category, const std::string& action,
                                           const std::string& label, const std::string& value) {
    record({"sendEventValue", {category, action, label, value}, {}});
}

void DesktopPlatformBridge::sendCustomEvent(const std::string& category, const std::string& action,
                                            const EventParams& params) {
    record({"sendCustomEvent", {category, action}, params});
}

void DesktopPlatformBridge::sendView(const std::string& screenName) {
    record({"sendView", {screenName}, {}});
}

void DesktopPlatformBridge::showInterstitialAd() {
    // Counted apart from the events, so a request appears neither in events_ nor in the file.
    ++interstitials_;
    engine::log("desktop: interstitial advertisement requested");
}

std::optional<std::string> DesktopPlatformBridge::showNativeAlert(const std::string& text1,
                                                                  const std::string& text2,
                                                                  const std::string& text3,
                                                                  const std::string& text4,
                                                                  const std::string& text5) {
    alerts_.push_back({text1, text2, text3, text4, text5});
    engine::log("desktop: alert \"%s\": \"%s\"", text1.c_str(), text2.c_str());
    // An id is always returned, so callers here never see the case of an alert that could not be
    // shown.
    return "desktop_alert_" + std::to_string(++lastAlertId_);
}

void DesktopPlatformBridge::clear() {
    // The alert counter is left alone, so ids given out after a clear do not repeat earlier ones.
    events_.clear();
    interstitials_ = 0;
    alerts_.clear();
}
