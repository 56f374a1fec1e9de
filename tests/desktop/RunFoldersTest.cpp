// Every program of the runner under one rule of folders: the game played for the player in a
// window keeps its progress in the player's own folder; every other run in a throwaway one,
// gone at its end, unless --data names one. An unusable --data or --content is refused before
// anything starts, with one line and status 2; a relative one works.
#include "ChildProcess.h"

#include "engine/files/Image.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Mode {
    const char* name;
    std::vector<std::string> args; // "@" stands for the home folder
    int status;                    // the status of a run with usable folders
    bool window = false;           // needs a display
    bool slow = false;             // plays in real time: a relative --content is shown by the others
};

// What each column adds to a mode's arguments.
enum class Folders { None, FileAsData, MissingContent, RelativeContent };

std::vector<std::string> withHome(const std::vector<std::string>& args, const std::string& home) {
    std::vector<std::string> out;
    for (const std::string& arg : args)
        out.push_back(arg.rfind('@', 0) == 0 ? home + arg.substr(1) : arg);
    return out;
}

// The names of bounce-arena-* folders left in `folder`.
std::vector<std::string> leftovers(const std::string& folder) {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().rfind("bounce-arena-", 0) == 0)
            found.push_back(entry.path().filename().string());
    return found;
}

bool hasDisplay() {
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

TEST(RunFoldersTest, EveryModeWritesTheFolderTheRuleSaysAndRefusesUnusableOnesAlike) {
    // A recording for the replay's rows, on a screen the test's display has room for (the
    // window replays it at its size).
    testkit::TempFolder recording;
    const std::string replay = recording.path() + "fight.json";
    ASSERT_EQ(ChildProcess::run(recording, {"--png", recording.path() + "a.png", "--level", "loc1.tutorial",
                                            "--autoplay", "--frames", "1600", "--size", "480x854", "--record", replay})
                  .status,
              0);

    const std::vector<Mode> modes = {
        {"window", {"--frames", "3"}, 0, true},
        {"png", {"--png", "@shot.png", "--frames", "3"}, 0},
        {"png fight", {"--png", "@shot.png", "--level", "loc1.level01", "--autoplay", "--frames", "2400"}, 0},
        {"headless", {"--headless"}, 0},
        {"map headless", {"--map", "--headless", "--frames", "5"}, 0},
        {"map png", {"--map", "--png", "@shot.png", "--frames", "3"}, 0},
        {"gallery headless", {"--gallery", "buttons", "--headless", "--frames", "3"}, 0},
        {"gallery png", {"--gallery", "popup", "--png", "@shot.png", "--frames", "3"}, 0},
        {"replay headless", {"--replay", replay, "--headless"}, 0},
        // Both run to the fight's end and stop there by themselves, the window a few seconds on.
        {"replay png", {"--replay", replay, "--png", "@shot.png"}, 0},
        {"replay window", {"--replay", replay}, 0, true, true},
        // Stopped by --frames long before its end: status 1, said.
        {"campaign", {"--headless", "--campaign", "--frames", "300"}, 1},
    };
    const std::string content = std::string(BOUNCE_CONTENT_DIR) + "/";
    const std::string relativeContent = fs::relative(content, fs::current_path()).string();
    ASSERT_FALSE(relativeContent.empty());
    ASSERT_NE(relativeContent.front(), '/');

    for (const Mode& mode : modes) {
        if (mode.window && !hasDisplay())
            continue;
        for (const Folders folders :
             {Folders::None, Folders::FileAsData, Folders::MissingContent, Folders::RelativeContent}) {
            if (mode.slow && folders == Folders::RelativeContent)
                continue;
            testkit::TempFolder home;
            std::vector<std::string> args = withHome(mode.args, home.path());
            const std::string file = home.write("notes.txt", "not a folder");
            switch (folders) {
            case Folders::None:
                break;
            case Folders::FileAsData:
                args.insert(args.end(), {"--data", file});
                break;
            case Folders::MissingContent:
                args.insert(args.end(), {"--content", home.path() + "nowhere"});
                break;
            case Folders::RelativeContent:
                args.insert(args.end(), {"--content", relativeContent});
                break;
            }
            SCOPED_TRACE(std::string(mode.name) + ", case " + std::to_string(static_cast<int>(folders)));
            const ChildProcess::Finished run = ChildProcess::run(home, args, mode.window);
            const bool own = fs::exists(home.path() + "data/bounce-arena");
            EXPECT_EQ(leftovers(home.path()), std::vector<std::string>{}) << "no throwaway folder is left";

            if (folders == Folders::FileAsData || folders == Folders::MissingContent) {
                EXPECT_EQ(run.status, 2) << run.err;
                EXPECT_EQ(run.err, folders == Folders::FileAsData
                                       ? "bounce-arena: --data " + file + "/: not a folder\n"
                                       : "bounce-arena: --content " + home.path() + "nowhere/: no such folder\n");
                EXPECT_EQ(run.out, "");
                EXPECT_FALSE(own) << "refused before anything starts";
                EXPECT_FALSE(fs::exists(home.path() + "shot.png"));
                continue;
            }
            EXPECT_EQ(run.status, mode.status) << run.err;
            if (mode.args.front() == "--replay") {
                EXPECT_NE(run.out.find("replay: the same end as the recording"), std::string::npos) << run.out;
            }
            EXPECT_EQ(own, mode.window && mode.args.front() != "--replay") << "only the game in the window keeps the player's own progress";
            if (mode.window && mode.args.front() != "--replay") {
                EXPECT_TRUE(fs::exists(home.path() + "data/bounce-arena/analytics.jsonl"));
            }
            if (folders == Folders::RelativeContent) {
                EXPECT_EQ(run.err.find("could not decode"), std::string::npos) << run.err;
                if (fs::exists(home.path() + "shot.png")) {
                    // Drawn, not blank: the art was found through the relative folder.
                    engine::Image image;
                    ASSERT_TRUE(image.initWithImageFile(home.path() + "shot.png"));
                    std::set<std::uint32_t> colours;
                    const auto& data = image.getData();
                    for (std::size_t i = 0; i + 3 < data.size(); i += 4)
                        colours.insert(data[i] << 16 | data[i + 1] << 8 | data[i + 2]);
                    EXPECT_GT(colours.size(), 50u);
                }
            }
        }
    }
}

// --data that names a folder keeps everything there, a relative name as well; a folder that
// does not exist is refused, not made (a mistyped name would start a new player's progress),
// whether its parent exists or not.
TEST(RunFoldersTest, DataKeepsEverythingInAnExistingFolderAndAMissingOneIsRefused) {
    testkit::TempFolder home;
    fs::create_directory(fs::current_path() / "run-folders-saves");
    const ChildProcess::Finished kept =
        ChildProcess::run(home, {"--gallery", "buttons", "--headless", "--frames", "3", "--data", "run-folders-saves"});
    EXPECT_EQ(kept.status, 0) << kept.err;
    EXPECT_TRUE(fs::exists(fs::current_path() / "run-folders-saves/analytics.jsonl"));
    fs::remove_all(fs::current_path() / "run-folders-saves");

    for (const std::string& missing : {home.path() + "saves", home.path() + "no/such/saves"}) {
        const ChildProcess::Finished refused =
            ChildProcess::run(home, {"--gallery", "buttons", "--headless", "--data", missing});
        EXPECT_EQ(refused.status, 2);
        EXPECT_EQ(refused.err, "bounce-arena: --data " + missing + "/: no such folder\n");
        EXPECT_FALSE(fs::exists(missing));
    }
}

} // namespace
