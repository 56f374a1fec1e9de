/*
 * Installs a sink that appends each log line to a vector, and removes it on destruction. One mutex
 * guards the vector, in the sink and in the readers alike, so lines may arrive from other threads.
 */
#include "support/LogCapture.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace testkit {

LogCapture::LogCapture() {
    // Lines logged once in an earlier test are said again in this one.
    engine::forgetLoggedOnce();
    engine::setLogSink([this](engine::LogLevel, const std::string& line) {
        std::lock_guard lock(mutex_);
        lines_.push_back(line);
    });
}

LogCapture::~LogCapture() {
    // The sink holds `this`, so it is replaced before the members are destroyed.
    engine::setLogSink({});
    engine::forgetLoggedOnce();
}

std::vector<std::string> LogCapture::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

int LogCapture::count(const std::string& text) const {
    std::lock_guard lock(mutex_);
    // Counts lines, not occurrences: a line holding the text twice adds one.
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const std::string& line) {
        return line.find(text) != std::string::npos;
    }));
}

std::string LogCapture::text() const {
    std::lock_guard lock(mutex_);
    std::string all;
    for (const auto& line : lines_)
        all += line + "\n";
    return all;
}

void LogCapture::clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

} // namespace testkit
