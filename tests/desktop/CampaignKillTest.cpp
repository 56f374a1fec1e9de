// The whole game killed at random moments: `bounce-arena --headless --campaign` on one data
// folder is killed with SIGKILL over and over, each time mid-run (in a fight, on the map, in
// the middle of a save), and started again. Every start finds a whole progress file (or none
// before the first save), goes on from it, and the last run wins every level.
#include "ChildProcess.h"

#include "support/TempFolder.h"

#include <rapidjson/document.h>

#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <regex>
#include <string>
#include <thread>

namespace {

constexpr int kKills = 50;
// Each run lives this long before the kill, drawn afresh for every run from a fixed seed: long
// enough to get past the start and the splash now and then, short enough that the fifty kills
// land all over a campaign of a few seconds.
constexpr int kMinLifeMs = 20;
constexpr int kMaxLifeMs = 320;
constexpr std::uint32_t kSeed = 20261224u;

// The levels won that a run said it went on from; -1 for a new player, -2 for a run that said
// nothing of it (killed before it could).
int levelsAtStart(const std::string& out) {
    static const std::regex going("going on from the saved progress: ([0-9]+) of");
    std::smatch match;
    if (std::regex_search(out, match, going))
        return std::stoi(match[1]);
    return out.find("campaign: a new player") != std::string::npos ? -1 : -2;
}

TEST(CampaignKillTest, KilledFiftyTimesItGoesOnFromAWholeProgressFileAndWinsEveryLevel) {
    testkit::TempFolder home;
    const std::string data = home.path() + "saves/";
    std::filesystem::create_directory(data);
    const std::string progress = data + "GameObjects/PlayerProgress.json";
    std::mt19937 random(kSeed);
    std::uniform_int_distribution<int> life(kMinLifeMs, kMaxLifeMs);

    int killed = 0;
    int lastLevels = -1;
    for (int i = 0; i < kKills; ++i) {
        SCOPED_TRACE("run " + std::to_string(i + 1));
        const bool hadProgress = std::filesystem::exists(progress);
        const pid_t pid = ChildProcess::start(home, {"--headless", "--campaign", "--data", data});
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(life(random)));
        ::kill(pid, SIGKILL);
        const ChildProcess::Finished run = ChildProcess::wait(home, pid);
        killed += run.killed ? 1 : 0;
        ASSERT_TRUE(run.killed || run.status == 0) << run.out << run.err;

        // What the run started from: the progress it found, never less than the one before.
        const int levels = levelsAtStart(run.out);
        if (levels != -2) {
            // A new player only while nothing is won; going on only from a file.
            if (levels == -1)
                EXPECT_LE(lastLevels, 0) << run.out;
            else
                EXPECT_TRUE(hadProgress) << run.out;
            EXPECT_GE(levels, lastLevels) << run.out;
            lastLevels = std::max(lastLevels, levels);
        }
        EXPECT_EQ(run.err.find("corrupt"), std::string::npos) << run.err;
        // What it left: a whole progress file, nothing kept aside as unreadable.
        if (std::filesystem::exists(progress)) {
            rapidjson::Document saved;
            saved.Parse(home.read("saves/GameObjects/PlayerProgress.json").c_str());
            EXPECT_FALSE(saved.HasParseError()) << "a torn progress file after the kill";
        }
        EXPECT_FALSE(std::filesystem::exists(progress + ".corrupt"));
        if (run.status == 0)
            break; // won before the kill came
    }
    EXPECT_GT(killed, kKills / 2);

    const ChildProcess::Finished last = ChildProcess::run(home, {"--headless", "--campaign", "--data", data});
    ASSERT_EQ(last.status, 0) << last.out << last.err;
    EXPECT_NE(last.out.find("campaign: levels won: 13 of 13"), std::string::npos) << last.out;
    EXPECT_GE(levelsAtStart(last.out), lastLevels);
    EXPECT_FALSE(std::filesystem::exists(progress + ".corrupt"));
}

} // namespace
