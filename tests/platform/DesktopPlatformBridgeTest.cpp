/*
 * Checks the desktop bridge, which keeps analytics events in memory and, unless told otherwise,
 * appends each one as a line of JSON to a file in the writable folder. Events enter through the
 * wrappers, as in the game, and are then compared with the bridge's list, the file's lines and the
 * captured log. Several tests make the file impossible to write, by a blocked folder, a link, a
 * FIFO or a size limit, and expect the events to stay in memory with a single message in the log.
 * Others cover the rollover of the file, the limit on events in memory and the calls for
 * advertisements. Tests that install a bridge of their own replace the fixture's, whose pointer
 * must not be used after that.
 */
#include "host/desktop/DesktopPlatformBridge.h"
#include "platform/AdvWrapper.h"
#include "platform/AnalyticWrapper.h"
#include "platform/PlatformBridge.h"

#include "RecorderTest.h"
#include "engine/files/FileUtils.h"
#include "support/LogCapture.h"

#include <rapidjson/document.h>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include <filesystem>
#include <functional>
#include <sstream>

namespace {

class DesktopPlatformBridgeTest : public RecorderTest {
protected:
    DesktopPlatformBridgeTest() : RecorderTest("saves/") {}

    // Reads the file anew on each call, one entry per line without its newline.
    std::vector<std::string> lines() const {
        std::istringstream in(folder.read("saves/analytics.jsonl"));
        std::vector<std::string> result;
        for (std::string line; std::getline(in, line);)
            result.push_back(line);
        return result;
    }
};

TEST_F(DesktopPlatformBridgeTest, EveryEventIsOneJsonLineInTheWritableFolder) {
    AnalyticWrapper::logViewItemChecked("map_scene_hero_buy");
    AnalyticWrapper::logHeroEarn("hero1", "coins", "25");
    AnalyticWrapper::logScreen("screen \"map\"");
    AnalyticWrapper::logEventValue("c", "a", "l", "v");

    // The parameters are written in alphabetical order of their names, not in the order of the
    // call, and an event without parameters has no "params" member at all. The quotes in the
    // screen's name must come out escaped.
    EXPECT_EQ(
        lines(),
        (std::vector<std::string>{
            R"({"method":"sendEvent","args":["ui","view_item_checked","map_scene_hero_buy"]})",
            R"({"method":"sendCustomEvent","args":["hero","earn"],"params":{"count":"25","hero":"hero1","resource":"coins"}})",
            R"({"method":"sendView","args":["screen \"map\""]})",
            R"({"method":"sendEventValue","args":["c","a","l","v"]})",
        }));
    for (const auto& line : lines()) {
        rapidjson::Document document;
        EXPECT_FALSE(document.Parse(line.c_str()).HasParseError()) << line;
    }
}

TEST_F(DesktopPlatformBridgeTest, AWritableFolderThatCannotBeMadeLosesOnlyTheFileRecordAndSaysSoOnce) {
    // A plain file takes the name of the parent folder, so "blocked/sub" cannot be created below
    // it.
    folder.write("blocked", "a file where the folder should be");
    engine::FileUtils::getInstance().setWritablePath(folder.path() + "blocked/sub/");
    testkit::LogCapture log;
    AnalyticWrapper::logViewMapChecked();
    AnalyticWrapper::logViewMapChecked();
    EXPECT_EQ(bridge->events().size(), 2u);
    EXPECT_EQ(log.count("analytics: could not write " + folder.path() + "blocked/sub/analytics.jsonl"), 1)
        << log.text();
}

// Something else in the record's place is never written through: a link (to a file or to
// nothing) is not followed, a FIFO is not waited on. The events still count, and it is said once.
TEST_F(DesktopPlatformBridgeTest, TheRecordIsNeverWrittenThroughALinkOrIntoAFifo) {
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> put;
    };
    const Case cases[] = {
        {"a link to a file", [&](const std::string& path) {
             folder.write("elsewhere.txt", "kept");
             std::filesystem::create_symlink(folder.path() + "elsewhere.txt", path);
         }},
        {"a link to nothing",
         [&](const std::string& path) { std::filesystem::create_symlink(folder.path() + "made.txt", path); }},
        {"a FIFO", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder.path() + "saves/analytics.jsonl";
        // Each case starts from an empty folder, so nothing left by the case before can decide its
        // result.
        std::filesystem::remove_all(folder.path() + "saves");
        std::filesystem::remove(folder.path() + "elsewhere.txt");
        std::filesystem::create_directories(folder.path() + "saves");
        AnalyticWrapper::logViewMapChecked(); // a line written: an earlier failure is forgotten
        // The path has to be free again, since neither a link nor a FIFO can be created over an
        // existing file.
        std::filesystem::remove(path);
        c.put(path);
        testkit::LogCapture log;
        // The recorder is not cleared between the cases, so only the growth of its list is
        // compared.
        const std::size_t before = bridge->events().size();
        AnalyticWrapper::logViewMapChecked();
        AnalyticWrapper::logViewMapChecked();
        EXPECT_EQ(bridge->events().size(), before + 2);
        EXPECT_EQ(log.count("analytics: could not write " + path), 1) << log.text();
        // Opening a dangling link for writing could create its target, so this file must not
        // appear.
        EXPECT_FALSE(std::filesystem::exists(folder.path() + "made.txt"));
        if (std::filesystem::exists(folder.path() + "elsewhere.txt")) {
            EXPECT_EQ(folder.read("elsewhere.txt"), "kept");
        }
    }
}

// A disk that takes only part of a line sets no error number: the reason says what happened
// instead of "Success". The process's file size limit stands in for the full disk.
TEST_F(DesktopPlatformBridgeTest, AShortWriteIsSaidAsOneAndNotAsSuccess) {
    // One whole line is written first, so the file exists and its size can serve as the base of
    // the limit.
    AnalyticWrapper::logViewMapChecked();
    const std::string path = folder.path() + "saves/analytics.jsonl";
    const auto size = static_cast<rlim_t>(std::filesystem::file_size(path));
    rlimit before {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit full = before;
    // The limit leaves room for 10 bytes, less than one line, so the next write is cut short after
    // exactly 10. Only the soft limit is lowered, which lets the process raise it again
    // afterwards.
    full.rlim_cur = size + 10;
    struct sigaction ignore {}, previous {};
    ignore.sa_handler = SIG_IGN;
    // Going past the file size limit raises SIGXFSZ, which ends the process by default. It has to
    // be ignored before the limit is set, so that the write returns instead.
    ASSERT_EQ(::sigaction(SIGXFSZ, &ignore, &previous), 0);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &full), 0);
    testkit::LogCapture log;
    AnalyticWrapper::logViewMapChecked();
    ::setrlimit(RLIMIT_FSIZE, &before);
    ::sigaction(SIGXFSZ, &previous, nullptr);
    // The checks come after the limit and the signal handler are put back, because both apply to
    // the whole process and not just to this file.
    EXPECT_EQ(log.count("analytics: could not write " + path + ": only 10 of "), 1) << log.text();
    EXPECT_EQ(log.count("(is the disk full?); events go unrecorded"), 1) << log.text();
    EXPECT_EQ(log.count("Success"), 0) << log.text();
    EXPECT_EQ(bridge->events().size(), 2u);
}

// Years of play never fill a disk: past its size the record moves to one previous file and
// starts again, and every line stays whole.
TEST_F(DesktopPlatformBridgeTest, TheRecordRollsOverToOnePreviousFile) {
    // The second argument is the file's largest size in bytes.
    PlatformBridge::install(std::make_unique<DesktopPlatformBridge>(DesktopPlatformBridge::Storage::File, 400));
    for (int i = 0; i < 40; ++i)
        AnalyticWrapper::logViewItemChecked("item " + std::to_string(i));
    // The bridge is removed before its files are read.
    PlatformBridge::install(nullptr);
    const std::string current = folder.read("saves/analytics.jsonl");
    const std::string previous = folder.read("saves/analytics.jsonl.1");
    EXPECT_LE(current.size(), 400u);
    EXPECT_LE(previous.size(), 400u);
    // From "item 10" on, a line takes 67 bytes with its newline. Five of them make 335 and a sixth
    // would make 402, so a full file holds more than 300 bytes but stays within 400.
    EXPECT_GT(previous.size(), 300u);
    EXPECT_FALSE(std::filesystem::exists(folder.path() + "saves/analytics.jsonl.2"));
    EXPECT_NE(current.find("\"item 39\""), std::string::npos);
    for (const std::string& text : {current, previous}) {
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            rapidjson::Document document;
            EXPECT_FALSE(document.Parse(line.c_str()).HasParseError()) << line;
        }
    }
}

// The game's bridge keeps no growing list: every event goes to the file, only the latest stay
// in memory (for the headless run's report).
TEST_F(DesktopPlatformBridgeTest, TheGameKeepsOnlyTheLatestEventsInMemory) {
    auto game = std::make_unique<DesktopPlatformBridge>();
    // The reference stays good after the move, since only the ownership changes hands, but it ends
    // with install(nullptr) further down.
    DesktopPlatformBridge& bridgeOfTheGame = *game;
    PlatformBridge::install(std::move(game));
    for (int i = 0; i < 1000; ++i)
        AnalyticWrapper::logViewItemChecked(std::to_string(i));
    // The counter covers all events sent, while the list holds just the last kRecentEvents of
    // them. The numbers run from 0 to 999, so with N kept the oldest is 1000 - N.
    EXPECT_EQ(bridgeOfTheGame.eventCount(), 1000u);
    ASSERT_EQ(bridgeOfTheGame.events().size(), DesktopPlatformBridge::kRecentEvents);
    EXPECT_EQ(bridgeOfTheGame.events().back().args.back(), "999");
    EXPECT_EQ(bridgeOfTheGame.events().front().args.back(), std::to_string(1000 - DesktopPlatformBridge::kRecentEvents));
    PlatformBridge::install(nullptr);
    EXPECT_EQ(lines().size(), 1000u);
}

TEST_F(DesktopPlatformBridgeTest, AdvertisementsAndAlertsAreCountedNotWritten) {
    AdvWrapper::showInterstitial();
    AdvWrapper::showRewarded();
    AdvWrapper::showBanner(true);
    // Three calls were made, but only the interstitial counts here; the rewarded one and the
    // banner leave the number at 1.
    EXPECT_EQ(bridge->interstitialCount(), 1);
    EXPECT_TRUE(bridge->events().empty());
    EXPECT_FALSE(engine::FileUtils::getInstance().isFileExist(folder.path() + "saves/analytics.jsonl"));
}

TEST_F(DesktopPlatformBridgeTest, AMemoryOnlyRecorderWritesNothing) {
    PlatformBridge::install(
        std::make_unique<DesktopPlatformBridge>(DesktopPlatformBridge::Storage::MemoryOnly));
    AnalyticWrapper::logViewMapChecked();
    EXPECT_EQ(static_cast<DesktopPlatformBridge*>(PlatformBridge::get())->events().size(), 1u);
    // Even the folder is absent: memory-only storage creates nothing on disk.
    EXPECT_FALSE(engine::FileUtils::getInstance().isDirectoryExist(folder.path() + "saves"));
}

TEST(AdvWrapperTest, WithoutABridgeAnInterstitialDoesNothing) {
    // This test has no fixture, so it clears the shared bridge itself, here and again at its end,
    // and leaves none to the tests that follow.
    PlatformBridge::install(nullptr);
    AdvWrapper::showInterstitial();
    EXPECT_EQ(PlatformBridge::get(), nullptr) << "no bridge is made for it";
    // Nor is it kept back for a bridge installed later.
    PlatformBridge::install(std::make_unique<DesktopPlatformBridge>(DesktopPlatformBridge::Storage::MemoryOnly));
    const auto* later = static_cast<DesktopPlatformBridge*>(PlatformBridge::get());
    EXPECT_EQ(later->interstitialCount(), 0);
    EXPECT_TRUE(later->events().empty());
    PlatformBridge::install(nullptr);
}

} // namespace
