/*
 * Plays fights through HeadlessDemo and judges them by exit code, printed text and the files left
 * on disk. The fixture points TMPDIR and XDG_DATA_HOME into two test folders before a test body
 * runs, so the saved progress can be found and a write to the player's own folder would show.
 * play() makes a new demo for each call and keeps it, so a test reads the texts and the save
 * folder of the latest run.
 */
#include "HeadlessDemo.h"

#include "support/BrokenLevel.h"
#include "support/LogCapture.h"
#include "support/ScopedEnv.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

namespace {

// The demo with the temporary folder and the per-user folder moved into a test folder, so a
// test can see where the demo writes and that nothing else is touched.
class HeadlessDemoTest : public ::testing::Test {
protected:
    // Clears both streams first, so that they tell of this run alone. The demo of the call before
    // is dropped here too: anything needed from it, such as its save folder, must be copied before
    // the next call.
    int play(const std::string& level = "", int frames = 0) {
        CommandLine line;
        line.mode = CommandLine::Mode::Headless;
        line.level = level;
        line.frames = frames;
        out.str("");
        err.str("");
        demo = std::make_unique<HeadlessDemo>(line, out, err);
        if (!contentFolder.empty())
            demo->setContentFolder(contentFolder);
        return demo->run();
    }

    bool printed(const std::string& text) const { return out.str().find(text) != std::string::npos; }

    testkit::TempFolder temp;
    testkit::TempFolder home;
    std::ostringstream out;
    std::ostringstream err;
    std::unique_ptr<HeadlessDemo> demo;
    // The content the demo reads; empty: the build's.
    std::string contentFolder;

private:
    // Declared after temp and home because members are built in order of declaration and these
    // initialisers read both paths. Destruction runs the other way, so the two settings go before
    // the folders do.
    testkit::ScopedEnv tempEnv_{"TMPDIR", temp.path()};
    // The data folder is named but not made, so its mere existence after a run shows a write
    // there.
    testkit::ScopedEnv dataHomeEnv_{"XDG_DATA_HOME", home.path() + "data"};
};

TEST_F(HeadlessDemoTest, PlaysTheTutorialToAWinTurnByTurnAndReadsTheResultBack) {
    ASSERT_EQ(play(), HeadlessDemo::kExitOk) << err.str();
    EXPECT_EQ(err.str(), "");
    EXPECT_TRUE(printed("fight: loc1.tutorial of game.quorvantile.location1")) << out.str();
    EXPECT_TRUE(printed("turn 1: aim ")) << out.str();
    EXPECT_TRUE(printed("fight: won after ")) << out.str();
    EXPECT_TRUE(printed("progress: loc1.tutorial SUCCESS; attempts: 1")) << out.str();
    // The last turn told is the one that won: nothing is left standing.
    const std::string text = out.str();
    // rfind gives the start of the last turn and the search for the count begins there, so a zero
    // in an earlier turn cannot satisfy it.
    const auto lastTurn = text.rfind("turn ");
    ASSERT_NE(lastTurn, std::string::npos);
    EXPECT_NE(text.find("creatures left: 0;", lastTurn), std::string::npos) << text;

    // The progress is in a folder of its own under the temporary folder, named in the output;
    // the player's own folder is not touched.
    const std::string saved = demo->getSaveFolder();
    // With position 0, rfind can match at the very start alone: the path must begin with the
    // temporary folder.
    ASSERT_EQ(saved.rfind(temp.path(), 0), 0u) << saved;
    EXPECT_TRUE(printed(saved)) << out.str();
    EXPECT_TRUE(std::filesystem::is_regular_file(saved + "GameObjects/PlayerProgress.json"));
    EXPECT_TRUE(std::filesystem::is_regular_file(saved + "analytics.jsonl"));
    EXPECT_FALSE(std::filesystem::exists(home.path() + "data"));
}

TEST_F(HeadlessDemoTest, EveryRunIsANewPlayerInAFreshFolderAndPlaysTheSameFight) {
    ASSERT_EQ(play(), HeadlessDemo::kExitOk) << err.str();
    const std::string first = out.str(), firstFolder = demo->getSaveFolder();
    ASSERT_EQ(play(), HeadlessDemo::kExitOk) << err.str();
    EXPECT_NE(demo->getSaveFolder(), firstFolder);
    EXPECT_TRUE(printed("attempts: 1;")) << out.str();
    // Apart from the folder's name the two runs print the same.
    auto withoutFolder = [](std::string text, const std::string& folder) {
        // Needs a folder name that is not empty: an empty text would be found again after each
        // erase and the loop would not end.
        for (auto at = text.find(folder); at != std::string::npos; at = text.find(folder))
            text.erase(at, folder.size());
        return text;
    };
    EXPECT_EQ(withoutFolder(out.str(), demo->getSaveFolder()), withoutFolder(first, firstFolder));
}

TEST_F(HeadlessDemoTest, AnotherLevelOfTheLocationCanBePlayed) {
    ASSERT_EQ(play("loc1.level01"), HeadlessDemo::kExitOk) << err.str();
    EXPECT_TRUE(printed("fight: loc1.level01 of game.quorvantile.location1")) << out.str();
    // The text stops before the state, so a win and a loss are both accepted.
    EXPECT_TRUE(printed("progress: loc1.level01 ")) << out.str();
}

TEST_F(HeadlessDemoTest, TheFrameLimitLeavesTheFightUnfinishedAndNothingRecorded) {
    // Reaching the limit is a normal exit, not a failure; with no turn finished in 30 frames the
    // level stays UNDEF.
    ASSERT_EQ(play("", 30), HeadlessDemo::kExitOk) << err.str();
    EXPECT_TRUE(printed("fight: unfinished at the frame limit after 0 turns and 30 frames")) << out.str();
    EXPECT_TRUE(printed("progress: loc1.tutorial UNDEF; attempts: 0")) << out.str();
}

TEST_F(HeadlessDemoTest, AnUnknownLevelIsAUsageErrorThatListsTheLevels) {
    EXPECT_EQ(play("loc1.level99"), HeadlessDemo::kExitUsage);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find("no level 'loc1.level99' in location game.quorvantile.location1 (levels: "
                             "loc1.tutorial, loc1.level01, loc1.level02"),
              std::string::npos)
        << err.str();
    // The closing bracket pins loc1.level12 as the last of the list; the levels between 02 and 12
    // are not checked.
    EXPECT_NE(err.str().find("loc1.level12)"), std::string::npos) << err.str();
    // Nothing is left behind for a fight that was never played.
    EXPECT_EQ(demo->getSaveFolder(), "");
    EXPECT_TRUE(std::filesystem::is_empty(temp.path()));
}

TEST_F(HeadlessDemoTest, ALevelThatCannotBeReadFailsNamingItsFile) {
    using testkit::LevelDamage;
    const char* const file = "GameObjects/Levels/loc1.level01.json";
    for (LevelDamage damage :
         {LevelDamage::Missing, LevelDamage::Empty, LevelDamage::Truncated, LevelDamage::NotJson,
          LevelDamage::ElementsNotArray}) {
        SCOPED_TRACE(static_cast<int>(damage));
        testkit::BrokenLevel content(BOUNCE_CONTENT_DIR, file, damage);
        contentFolder = content.path();
        // Made before play() to catch what that run logs, and anew for each damage, so the count
        // below stays at 1.
        testkit::LogCapture log;
        EXPECT_EQ(play("loc1.level01"), HeadlessDemo::kExitFailure);
        EXPECT_EQ(out.str(), "") << "no fight is told";
        EXPECT_EQ(err.str().rfind(std::string("bounce-arena: cannot play loc1.level01 of "
                                              "game.quorvantile.location1: ") +
                                      file + ": ",
                                  0),
                  0u)
            << err.str();
        EXPECT_EQ(log.count(file), 1);
        // The throwaway folder made for the fight goes again; only the broken copy stays.
        EXPECT_EQ(demo->getSaveFolder(), "");
        for (const auto& entry : std::filesystem::directory_iterator(temp.path()))
            EXPECT_EQ(entry.path().filename().string().rfind("bounce-arena-demo-", 0), std::string::npos)
                << entry.path();
    }
}

TEST_F(HeadlessDemoTest, WithoutContentItFailsAndSaysSo) {
    CommandLine line;
    line.mode = CommandLine::Mode::Headless;
    HeadlessDemo missing(line, out, err);
    // A name inside the test's own temporary folder, where nothing has made such a folder.
    missing.setContentFolder(temp.path() + "no-content");
    EXPECT_EQ(missing.run(), HeadlessDemo::kExitFailure);
    EXPECT_NE(err.str().find("content folder"), std::string::npos) << err.str();
}

} // namespace
