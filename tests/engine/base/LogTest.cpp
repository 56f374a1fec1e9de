/*
 * Checks the logging calls through a sink the fixture installs, which collects each line with its
 * level in a vector the tests compare against. The plain calls pass every line on, while logOnce
 * and FailureLog drop repeats by rules of their own. The sink and the memory of logOnce outlive a
 * single test, so the fixture puts the sink back and the logOnce test clears the memory itself.
 */
#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace {

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The lambda holds this, so the sink must not stay installed after the fixture is gone;
        // TearDown replaces it.
        setLogSink([this](LogLevel level, const std::string& line) { lines.emplace_back(level, line); });
    }
    void TearDown() override { setLogSink({}); }
    std::vector<std::pair<LogLevel, std::string>> lines;
};

TEST_F(LogTest, LinesReachTheSinkWholeWithTheirLevel) {
    const std::string longText(5000, 'x'); // far past any fixed buffer
    log("plain %d", 7);
    // The result is 5000 + 4 characters, so a formatter that cut lines to a fixed size would fail
    // here. The empty line after it must still arrive, not be dropped.
    logAt(LogLevel::Error, "%s|%s", longText.c_str(), "end");
    logAt(LogLevel::Warning, "%s", "");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], std::make_pair(LogLevel::Info, std::string("plain 7")));
    EXPECT_EQ(lines[1], std::make_pair(LogLevel::Error, longText + "|end"));
    EXPECT_EQ(lines[2], std::make_pair(LogLevel::Warning, std::string()));
}

TEST_F(LogTest, AnEmptySinkGoesBackToStandardError) {
    setLogSink({});
    // Capturing has to start before the line is logged, or the text would go to the real standard
    // error.
    testing::internal::CaptureStderr();
    logAt(LogLevel::Warning, "window: %s", "no display");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[warning] window: no display\n");
    EXPECT_TRUE(lines.empty());
}

TEST_F(LogTest, ALineLoggedOnceIsWrittenOnceUntilForgotten) {
    // Lines remembered by earlier tests in the same process would otherwise be held back here.
    forgetLoggedOnce();
    // Six calls give two lines: the format is the same, so it is the finished text with its
    // argument that counts as already logged.
    for (int frame = 0; frame < 3; ++frame) {
        logOnce(LogLevel::Warning, "textures: could not load %s: not found", "ui/a.png");
        logOnce(LogLevel::Warning, "textures: could not load %s: not found", "ui/b.png");
    }
    log("plain"); // the plain log is not remembered
    log("plain");
    const std::vector<std::pair<LogLevel, std::string>> expected{
        {LogLevel::Warning, "textures: could not load ui/a.png: not found"},
        {LogLevel::Warning, "textures: could not load ui/b.png: not found"},
        {LogLevel::Info, "plain"},
        {LogLevel::Info, "plain"},
    };
    EXPECT_EQ(lines, expected);

    forgetLoggedOnce();
    logOnce(LogLevel::Warning, "textures: could not load %s: not found", "ui/a.png");
    // Four lines were there before, and forgetting lets the fifth through.
    EXPECT_EQ(lines.size(), 5u);
    forgetLoggedOnce();
}

// A save failing at every try says so once per cause, and anew once it has worked in between.
TEST_F(LogTest, AFailureLogSaysEachCauseOnceUntilCleared) {
    // Only a repeat of the message just before it is dropped. The loop's four tries give three
    // lines, since "No space left on device" is said again after "Permission denied"; clear()
    // allows a fourth, and the second FailureLog adds the fifth.
    FailureLog failure;
    for (const char* reason : {"No space left on device", "No space left on device", "Permission denied",
                               "No space left on device"})
        failure.log("progress: could not write %s: %s", "P.json", reason);
    failure.clear();
    failure.log("progress: could not write %s: %s", "P.json", "No space left on device");
    FailureLog other; // each step keeps its own
    other.log("progress: could not write %s: %s", "P.json", "No space left on device");
    const std::vector<std::pair<LogLevel, std::string>> expected{
        {LogLevel::Info, "progress: could not write P.json: No space left on device"},
        {LogLevel::Info, "progress: could not write P.json: Permission denied"},
        {LogLevel::Info, "progress: could not write P.json: No space left on device"},
        {LogLevel::Info, "progress: could not write P.json: No space left on device"},
        {LogLevel::Info, "progress: could not write P.json: No space left on device"},
    };
    EXPECT_EQ(lines, expected);
}

} // namespace
