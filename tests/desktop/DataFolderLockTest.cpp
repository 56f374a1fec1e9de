// One game at a time in a data folder: a second one is refused at its start, naming the folder
// and the holder's process, with status 2; a lock left by a dead process is taken over; two
// campaigns started over and over on one folder never lose a coin.
#include "Campaign.h"
#include "ChildProcess.h"
#include "DataFolderLock.h"
#include "HeadlessDemo.h"

#include "support/ScopedEnv.h"
#include "support/TempFolder.h"

#include <rapidjson/document.h>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

namespace {

class DataFolderLockTest : public ::testing::Test {
protected:
    testkit::TempFolder home;
    testkit::ScopedEnv dataHome{"XDG_DATA_HOME", home.path() + "xdg"};
    testkit::ScopedEnv temp{"TMPDIR", home.path()};
};

CommandLine headless(const std::string& folder, bool campaign) {
    CommandLine line;
    line.mode = CommandLine::Mode::Headless;
    line.campaign = campaign;
    line.dataFolder = folder;
    line.frames = 3000;
    return line;
}

TEST_F(DataFolderLockTest, ASecondGameOnAHeldFolderIsRefusedNamingTheFolderAndTheHolder) {
    const std::string folder = home.path() + "data/";
    std::filesystem::create_directories(folder);
    DataFolderLock held;
    ASSERT_EQ(held.take(folder), DataFolderLock::Taken::Held);
    const std::string said = "the data folder " + folder + " is in use by another game (process " +
                             std::to_string(::getpid()) + ")";
    struct Case {
        const char* name;
        std::function<int(std::ostream&, std::ostream&)> run;
    };
    const Case cases[] = {
        {"the headless fight",
         [&](std::ostream& out, std::ostream& err) { return HeadlessDemo(headless(folder, false), out, err).run(); }},
        {"the campaign",
         [&](std::ostream& out, std::ostream& err) { return Campaign(headless(folder, true), out, err).run(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ostringstream out, err;
        EXPECT_EQ(c.run(out, err), 2);
        EXPECT_NE(err.str().find(said), std::string::npos) << err.str();
        EXPECT_EQ(out.str().find("fight"), std::string::npos) << "nothing is played: " << out.str();
    }
    EXPECT_FALSE(std::filesystem::exists(folder + "GameObjects/PlayerProgress.json")) << "nothing is saved";
    // Once the holder lets go, the folder is free.
    held.release();
    std::ostringstream out, err;
    EXPECT_EQ(HeadlessDemo(headless(folder, false), out, err).run(), HeadlessDemo::kExitOk) << err.str();
}

TEST_F(DataFolderLockTest, TheLockOfADeadProcessIsTakenOver) {
    const std::string folder = home.path() + "data/";
    std::filesystem::create_directories(folder);
    // A process that took the lock and died without a word: its id stays in the file.
    const pid_t dead = ::fork();
    ASSERT_GE(dead, 0);
    if (dead == 0) {
        DataFolderLock lock;
        _exit(lock.take(folder) == DataFolderLock::Taken::Held ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(dead, &status, 0), dead);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_EQ(home.read("data/" + std::string(DataFolderLock::kFileName)), std::to_string(dead) + "\n");

    std::ostringstream out, err;
    EXPECT_EQ(HeadlessDemo(headless(folder, false), out, err).run(), HeadlessDemo::kExitOk) << err.str();
    EXPECT_NE(out.str().find("SUCCESS"), std::string::npos) << out.str();
    EXPECT_EQ(home.read("data/" + std::string(DataFolderLock::kFileName)), std::to_string(::getpid()) + "\n");
}

// A number after `label` in the text ("coins from the fights: 27"); -1 when it is not there.
int numberAfter(const std::string& text, const std::string& label) {
    const std::size_t at = text.find(label);
    return at == std::string::npos ? -1 : std::stoi(text.substr(at + label.size()));
}

// Twenty seconds of two campaigns started on one folder, the second a moment after the first,
// over and over: each run either plays or is refused by the lock, and the coins in the file are
// always the rewards of the fights played minus what the shop charged.
TEST_F(DataFolderLockTest, TwoCampaignsOnOneFolderOverAndOverNeverLoseACoin) {
    testkit::TempFolder shared;
    const std::string& folder = shared.path();
    testkit::TempFolder homes[2];
    int played = 0, refused = 0, coins = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Three cycles at least, however slow the machine (or the emulator of scripts/test-arm64):
    // each plays one campaign or more, so the bar on the runs played below holds.
    constexpr int kLeastCycles = 3;
    for (int cycle = 0; cycle < kLeastCycles || std::chrono::steady_clock::now() < end; ++cycle) {
        pid_t pids[2];
        for (int i = 0; i < 2; ++i) {
            pids[i] = ChildProcess::start(
                homes[i], {"--headless", "--campaign", "--frames", "4000", "--data", folder});
            ASSERT_GT(pids[i], 0);
            // The second starts a moment later, by a different moment each cycle.
            std::this_thread::sleep_for(std::chrono::milliseconds(i == 0 ? 20 * (cycle % 8) : 0));
        }
        for (int i = 0; i < 2; ++i) {
            const ChildProcess::Finished run = ChildProcess::wait(homes[i], pids[i]);
            SCOPED_TRACE(run.out + run.err);
            if (run.status == 2) {
                ++refused;
                EXPECT_NE(run.err.find("the data folder " + folder + " is in use by another game (process "),
                          std::string::npos);
                EXPECT_EQ(run.out.find("fight "), std::string::npos) << "a refused run plays nothing";
                continue;
            }
            ASSERT_TRUE(run.status == 0 || run.status == 1);
            const int earned = numberAfter(run.out, "coins from the fights: ");
            const int spent = numberAfter(run.out, " purchases, ") >= 0 ? numberAfter(run.out, " purchases, ")
                                                                        : numberAfter(run.out, " purchase, ");
            ASSERT_GE(earned, 0);
            ASSERT_GE(spent, 0);
            ++played;
            coins += earned - spent;
        }
        rapidjson::Document saved;
        saved.Parse(shared.read("GameObjects/PlayerProgress.json").c_str());
        ASSERT_TRUE(saved.IsObject() && saved.HasMember("coins"));
        ASSERT_EQ(static_cast<int>(saved["coins"].GetDouble()), coins) << "after cycle " << cycle;
    }
    EXPECT_GT(played, 2);
    EXPECT_GT(refused, 0);
    std::cout << "[ STRESS   ] " << played << " runs played, " << refused << " refused; coins " << coins << "\n";
}

} // namespace
