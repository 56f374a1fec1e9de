/*
 * Stands in for the platform services on a desktop by recording what the game asks for. Each send
 * method packs its arguments into an event for record, which counts it, writes it as a JSON line
 * unless storage is memory only, and keeps it in memory. Advertisements and alerts are just
 * counted or stored and logged. A failed write is reported but does not stop the event from being
 * kept in memory.
 */
#include "host/desktop/DesktopPlatformBridge.h"

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {
// The writer escapes line breaks inside strings, so one event always takes one line. Lengths are
// passed explicitly, which keeps text with embedded zero bytes whole.
std::string toJsonLine(const DesktopPlatformBridge::Event& event) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    writer.Key("method");
    writer.String(event.method.c_str(), static_cast<rapidjson::SizeType>(event.method.size()));
    writer.Key("args");
    writer.StartArray();
    for (const auto& arg : event.args)
        writer.String(arg.c_str(), static_cast<rapidjson::SizeType>(arg.size()));
    writer.EndArray();
    // Only custom events carry the params object, and they carry it even when it is empty.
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

} // namespace

namespace {

// Never through a link (it would append to whatever it names), never waiting on a FIFO.
int openForAppending(const std::string& path) {
    // O_APPEND puts each write at the current end of the file, and O_CLOEXEC keeps the descriptor
    // out of programs started later.
    return ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
}

} // namespace

// Losing a line of a desktop session's record is harmless; the game goes on either way. The
// file is opened first and its size read from the open file, so that an event costs no look-up
// of the folder or the file by name; the folder is made only when the open finds it missing.
void DesktopPlatformBridge::append(const std::string& line) {
    const auto& files = engine::FileUtils::getInstance();
    const std::string& folder = files.getWritablePath();
    const std::string path = folder + kEventsFile;
    std::string failure;
    int fd = openForAppending(path);
    // Only a missing path leads to making the folder; other errors, such as a refused permission,
    // go straight to the failure message.
    if (fd < 0 && errno == ENOENT) {
        if (files.createDirectory(folder))
            fd = openForAppending(path);
        else
            failure = "the folder cannot be made";
    }
    struct stat st {};
    // With a limit of 1000 bytes and 950 in the file, a line of 50 still fits but one of 60 starts
    // a new file. An empty file is never set aside, so a line longer than the limit is still
    // written.
    if (fd >= 0 && ::fstat(fd, &st) == 0 && st.st_size > 0 &&
        static_cast<std::uintmax_t>(st.st_size) + line.size() > maxFileBytes_) {
        ::close(fd);
        std::error_code error;
        // Replaces any earlier set-aside file, so at most two are kept. If the rename fails, the
        // error is ignored and the reopened old file simply grows past the limit.
        std::filesystem::rename(path, folder + kPreviousEventsFile, error);
        fd = openForAppending(path);
    }
    if (failure.empty() && fd < 0)
        failure = std::strerror(errno);
    if (failure.empty()) {
        const ssize_t written = ::write(fd, line.data(), line.size());
        // A short write sets no error: the disk is full, or the file at its size limit.
        if (written < 0)
            failure = std::strerror(errno);
        else if (static_cast<std::size_t>(written) != line.size())
            failure = "only " + std::to_string(written) + " of " + std::to_string(line.size()) +
                      " bytes written (is the disk full?)";
    }
    if (fd >= 0)
        ::close(fd);
    if (failure.empty())
        writeFailure_.clear();
    else
        writeFailure_.log("analytics: could not write %s: %s; events go unrecorded", path.c_str(), failure.c_str());
}

// The count covers every event since the last clear, while in File storage the list holds just the
// latest kRecentEvents. The other modes drop nothing from the list.
void DesktopPlatformBridge::record(Event event) {
    ++eventCount_;
    // The line must be built before the event is moved into the list below.
    if (storage_ != Storage::MemoryOnly)
        append(toJsonLine(event));
    if (storage_ == Storage::File && events_.size() == kRecentEvents)
        events_.erase(events_.begin());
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
    // The number is raised before use and clear does not reset it, so identifiers do not repeat
    // within one bridge.
    return "desktop_alert_" + std::to_string(++lastAlertId_);
}

// Resets only what is held in memory; lines already written to the file remain.
void DesktopPlatformBridge::clear() {
    events_.clear();
    eventCount_ = 0;
    interstitials_ = 0;
    alerts_.clear();
}
