#pragma once

// The engine's log lines, caught for as long as the object lives instead of going to standard
// error, so a test can read what the game said. Only one capture at a time. It starts with a
// fresh memory of the lines logged once, so a test sees every fallback it causes reported.
//
//     testkit::LogCapture log;
//     progress.save();
//     EXPECT_EQ(log.count("progress: could not write"), 1);

#include <mutex>
#include <string>
#include <vector>

namespace testkit {

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const;
    // How many lines hold `text`.
    int count(const std::string& text) const;
    bool has(const std::string& text) const { return count(text) > 0; }
    // Every line, one per row, for a failure message.
    std::string text() const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

} // namespace testkit
