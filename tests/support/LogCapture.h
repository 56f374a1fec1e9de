#pragma once

#include "engine/base/Log.h"

#include <algorithm>
#include <string>
#include <vector>

namespace testkit {

// Collects the engine's log lines for as long as it lives, instead of printing them, and
// puts the standard error back when it goes.
//
//     testkit::LogCapture log;
//     ...
//     EXPECT_EQ(log.count("progress: could not write"), 1);
class LogCapture {
public:
    LogCapture() {
        engine::setLogSink([this](engine::LogLevel, const std::string& line) { lines.push_back(line); });
    }
    ~LogCapture() { engine::setLogSink({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The lines that hold `text`.
    long count(const std::string& text) const {
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    std::vector<std::string> lines;
};

} // namespace testkit
