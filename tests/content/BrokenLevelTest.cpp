// Broken copies of a shipped level: a level that cannot be read is never played, never
// recorded and never costs the player anything; a whole level that lists nothing is still a
// level won at once.
#include "app/GameSession.h"
#include "fight/headless/FightDriver.h"
#include "fight/headless/LowestEnemyAim.h"

#include "engine/files/FileUtils.h"
#include "resources/FileSystem.h"
#include "resources/PlayerProgressResource.h"
#include "resources/ResourcesPool.h"
#include "support/BrokenLevel.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace {

using testkit::LevelDamage;

const char* const kLocation = "game.quorvantile.location1";
const char* const kLevel = "loc1.level01";
const char* const kLevelFile = "GameObjects/Levels/loc1.level01.json";
// 36000 frames, ten minutes at sixty a second: a limit that keeps a fight without an end from
// hanging the test.
constexpr int kFrameLimit = 60 * 60 * 10;

ResourcesPool& pool() {
    return ResourcesPool::getInstance();
}

// Looked up in the pool at each call, so no reference is kept across pool().clear().
PlayerProgressResource& progress() {
    return pool().getResource<PlayerProgressResource>(ResourcesPool::kPlayerProgress, "");
}

class BrokenLevelTest : public testing::Test {
protected:
    void TearDown() override { session.reset(); }

    // A player who owns the starter hero, has coins and has won the tutorial, saved.
    std::string saveAPlayer() {
        EXPECT_TRUE(progress().buyHero("hero1"));
        progress().setCurrentHero("hero1");
        progress().addCoins(77.0f);
        progress().addAttemptResult(
            "loc1.tutorial", AttemptResultObject("<undef>", 100, ResDef(3.0f, 0.0f), LevelState::Success));
        // There is no call to save() here: the file is read to get what the calls above have
        // already written, and the test stops if it is empty.
        return saved.read(PlayerProgressResource::kPath);
    }

    testkit::TempFolder saved;
    std::optional<GameSession> session;
};

TEST_F(BrokenLevelTest, AnUnreadableLevelIsNeitherPlayedNorRecorded) {
    struct Case {
        const char* name;
        LevelDamage damage;
        const char* reason; // after the file's name
    } cases[] = {
        {"missing", LevelDamage::Missing, ": missing or empty"},
        {"empty", LevelDamage::Empty, ": missing or empty"},
        {"a folder", LevelDamage::Folder, ": not a readable file (a folder)"},
        {"a FIFO", LevelDamage::Fifo, ": not a readable file (a FIFO)"},
        {"a loop of links", LevelDamage::LinkLoop, ": not a readable file (a loop of symbolic links)"},
        {"truncated", LevelDamage::Truncated, ": not JSON ("},
        {"not JSON", LevelDamage::NotJson, ": not JSON (Invalid value. at byte 0)"},
        {"elements not an array", LevelDamage::ElementsNotArray, ": \"elements\" is not an array"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::BrokenLevel content(BOUNCE_CONTENT_DIR, kLevelFile, c.damage);
        const std::string brokenBytes = content.levelBytes();
        session.emplace(GameSession::onContent(content.path(), saved.path()));
        const std::string before = saveAPlayer();
        ASSERT_FALSE(before.empty());

        testkit::LogCapture log;
        FightDriver::Result result;
        {
            FightDriver driver;
            driver.start(kLocation, kLevel);
            result = driver.play(LowestEnemyAim(driver.presenter()), kFrameLimit);
            EXPECT_TRUE(driver.view().wins.empty());
            EXPECT_TRUE(driver.view().fails.empty());
            EXPECT_TRUE(driver.presenter().getPlayers().empty()) << "no hero waits for a launch";
        }
        EXPECT_EQ(result.outcome, FightDriver::Outcome::NotPlayed);
        EXPECT_EQ(result.frames, 0);
        EXPECT_EQ(result.notPlayedReason.rfind(std::string(kLevelFile) + c.reason, 0), 0u)
            << result.notPlayedReason;
        EXPECT_EQ(result.recordedState, LevelState::Undef);
        EXPECT_EQ(result.attempts, 0);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0], std::string("level: cannot play ") + kLevel + " of " + kLocation + ": " +
                                    result.notPlayedReason);

        // As at exit: everything held is saved. The progress keeps its bytes, and the broken
        // level is neither repaired nor shadowed by a copy in the writable folder.
        pool().clear();
        EXPECT_EQ(saved.read(PlayerProgressResource::kPath), before);
        EXPECT_EQ(content.levelBytes(), brokenBytes);
        EXPECT_FALSE(std::filesystem::exists(saved.path() + kLevelFile));
        std::filesystem::remove_all(saved.path() + "GameObjects");
    }
}

TEST_F(BrokenLevelTest, AWholeLevelThatListsNothingIsWonAtOnce) {
    testkit::BrokenLevel content(BOUNCE_CONTENT_DIR, kLevelFile, LevelDamage::NoElements);
    session.emplace(GameSession::onContent(content.path(), saved.path()));
    testkit::LogCapture log;
    FightDriver driver;
    driver.start(kLocation, kLevel);
    EXPECT_EQ(driver.presenter().getLoadFailure(), "");
    FightDriver::Result result = driver.play(LowestEnemyAim(driver.presenter()), kFrameLimit);
    EXPECT_EQ(result.outcome, FightDriver::Outcome::Won);
    EXPECT_EQ(result.turns, 1) << "the first turn ends with nothing left standing";
    EXPECT_EQ(result.recordedState, LevelState::Success);
    EXPECT_EQ(log.count("level: "), 0);
}

// Creatures step down towards their finish line every turn and meet only the hero and
// splinters, never the walls: one placed above the arena walks in and is fought; one beyond a
// side wall is never reached, walks on down and crosses the line.
TEST_F(BrokenLevelTest, ACreatureOutsideTheWallsIsPlayedAsItWalks) {
    struct Case {
        const char* name;
        LevelDamage damage;
        FightDriver::Outcome outcome;
    } cases[] = {
        {"above the arena", LevelDamage::CreatureAbove, FightDriver::Outcome::Won},
        {"beyond the side wall", LevelDamage::CreatureBeside, FightDriver::Outcome::Lost},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::BrokenLevel content(BOUNCE_CONTENT_DIR, kLevelFile, c.damage);
        session.emplace(GameSession::onContent(content.path(), saved.path()));
        testkit::LogCapture log;
        FightDriver driver;
        driver.start(kLocation, kLevel);
        EXPECT_EQ(driver.presenter().getLoadFailure(), "");
        EXPECT_FALSE(driver.presenter().getPlayers().empty()) << "the hero waits for a launch";
        const FightDriver::Result result = driver.play(LowestEnemyAim(driver.presenter()), kFrameLimit);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.attempts, 1);
        EXPECT_EQ(log.count("level: "), 0);
        session.reset();
        std::filesystem::remove_all(saved.path() + "GameObjects");
    }
}

} // namespace
