// A data folder where the progress cannot be saved: the headless fight and the campaign say
// that the progress was not kept, and why, and end with a failure status, never as a success.
#include "Campaign.h"
#include "HeadlessDemo.h"

#include "support/PlainUser.h"
#include "support/ScopedEnv.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Case {
    const char* name;
    // Breaks the data folder (it ends with '/').
    std::function<void(const std::string& folder)> breakIt;
    const char* why; // in the reason given
    bool plainUser = false;
};

const Case kCases[] = {
    {"a link to nothing at the save path",
     [](const std::string& folder) {
         fs::create_directories(folder + "GameObjects");
         fs::create_symlink("/nonexistent/place/PlayerProgress.json", folder + "GameObjects/PlayerProgress.json");
     },
     "No such file or directory"},
    {"a read-only progress folder",
     [](const std::string& folder) {
         fs::create_directories(folder + "GameObjects");
         ::chmod((folder + "GameObjects").c_str(), 0555);
     },
     "Permission denied", true},
    {"a progress folder that is a file",
     [](const std::string& folder) {
         fs::create_directories(folder);
         std::ofstream(folder + "GameObjects") << "x";
     },
     "Not a directory"},
};

// Becomes a plain user for a case whose folder is closed by its file modes (root would pass
// through them); false, with a note, where the modes cannot hold here.
bool runAsNeeded(bool plainUser, const char* name, std::optional<testkit::PlainUser>& plain) {
    if (!plainUser)
        return true;
    plain.emplace();
    if (plain->ok())
        return true;
    std::cout << "[ SKIPPED  ] " << name << ": file modes do not hold here: " << plain->why() << "\n";
    return false;
}

class UnkeptProgressTest : public ::testing::Test {
protected:
    testkit::TempFolder home;
    testkit::ScopedEnv dataHome{"XDG_DATA_HOME", home.path() + "xdg"};
    testkit::ScopedEnv temp{"TMPDIR", home.path()};
};

TEST_F(UnkeptProgressTest, TheHeadlessFightSaysItsResultWasNotKeptAndFails) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::string folder = home.path() + "fight-" + std::to_string(&c - kCases) + "/";
        c.breakIt(folder);
        std::optional<testkit::PlainUser> plain;
        if (!runAsNeeded(c.plainUser, c.name, plain))
            continue;
        CommandLine line;
        line.mode = CommandLine::Mode::Headless;
        line.dataFolder = folder;
        std::ostringstream out, err;
        EXPECT_EQ(HeadlessDemo(line, out, err).run(), HeadlessDemo::kExitFailure) << out.str() << err.str();
        EXPECT_NE(out.str().find("fight: won after"), std::string::npos) << out.str();
        EXPECT_NE(out.str().find("progress: not kept: could not write " + folder + "GameObjects/PlayerProgress.json: " +
                                 c.why),
                  std::string::npos)
            << out.str();
        EXPECT_EQ(out.str().find("SUCCESS"), std::string::npos) << out.str();
        EXPECT_NE(err.str().find("the fight's result was not saved"), std::string::npos) << err.str();
    }
}

TEST_F(UnkeptProgressTest, TheCampaignSaysTheProgressWasNotKeptAndFails) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::string folder = home.path() + "campaign-" + std::to_string(&c - kCases) + "/";
        c.breakIt(folder);
        std::optional<testkit::PlainUser> plain;
        if (!runAsNeeded(c.plainUser, c.name, plain))
            continue;
        CommandLine line;
        line.mode = CommandLine::Mode::Headless;
        line.campaign = true;
        line.dataFolder = folder;
        line.frames = 3000; // the tutorial, won, and the map
        std::ostringstream out, err;
        EXPECT_EQ(Campaign(line, out, err).run(), Campaign::kExitFailure) << out.str() << err.str();
        EXPECT_NE(out.str().find("fight 1: loc1.tutorial won"), std::string::npos) << out.str();
        EXPECT_NE(out.str().find("campaign: the progress was not kept (could not write " + folder +
                                 "GameObjects/PlayerProgress.json: " + c.why),
                  std::string::npos)
            << out.str();
    }
}

} // namespace

namespace {

// Paths that cannot even be looked at: a loop of links at the save path, a progress folder
// closed to the player. Each program runs to its end and says what became of the progress.
TEST_F(UnkeptProgressTest, APathThatCannotBeLookedAtEndsNoProgram) {
    struct Look {
        const char* name;
        std::function<void(const std::string& folder)> breakIt;
        bool plainUser;
        int status;         // of the fight and the campaign alike
        const char* said;   // in what the fight prints
    };
    const Look cases[] = {
        {"a loop of links at the save path",
         [](const std::string& folder) {
             fs::create_directories(folder + "GameObjects");
             fs::create_symlink("loop", folder + "GameObjects/PlayerProgress.json");
             fs::create_symlink("PlayerProgress.json", folder + "GameObjects/loop");
         },
         false, 0, "progress: loc1.level01 SUCCESS"},
        {"a progress folder at mode 000",
         [](const std::string& folder) {
             fs::create_directories(folder + "GameObjects");
             ::chmod((folder + "GameObjects").c_str(), 0);
         },
         true, 1, "progress: not kept: could not keep"},
    };
    for (const Look& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<testkit::PlainUser> plain;
        if (!runAsNeeded(c.plainUser, c.name, plain))
            continue;
        const std::string index = std::to_string(&c - cases);
        {
            const std::string folder = home.path() + "look-fight-" + index + "/";
            c.breakIt(folder);
            CommandLine line;
            line.mode = CommandLine::Mode::Headless;
            line.level = "loc1.level01";
            line.dataFolder = folder;
            std::ostringstream out, err;
            EXPECT_EQ(HeadlessDemo(line, out, err).run(), c.status) << out.str() << err.str();
            EXPECT_NE(out.str().find(c.said), std::string::npos) << out.str();
            ::chmod((folder + "GameObjects").c_str(), 0755);
        }
        {
            const std::string folder = home.path() + "look-campaign-" + index + "/";
            c.breakIt(folder);
            CommandLine line;
            line.mode = CommandLine::Mode::Headless;
            line.campaign = true;
            line.dataFolder = folder;
            line.frames = 3000;
            std::ostringstream out, err;
            EXPECT_EQ(Campaign(line, out, err).run(), Campaign::kExitFailure) << out.str() << err.str();
            EXPECT_NE(out.str().find("campaign: stopped at the frame limit"), std::string::npos) << out.str();
            ::chmod((folder + "GameObjects").c_str(), 0755);
        }
    }
}

} // namespace
