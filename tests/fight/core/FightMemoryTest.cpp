// A long session of fights keeps its memory flat: every fight of the 30-body arena, played
// to its end through the fight driver and then closed, gives back every engine object and
// every byte it took; restarting the same fight over and over does not pile up objects.
#include "app/GameSession.h"
#include "support/HeapInUse.h"
#include "support/TempFolder.h"

#include "fight/headless/FightDriver.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/files/FileUtils.h"
#include "resources/FileSystem.h"
#include "resources/ResourcesPool.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr const char* kLocation = "bench";
constexpr const char* kLevel = "bench.arena_30";
constexpr int kFights = 50;
constexpr int kFrameLimit = 30000;
// Two rounds of the aims below.
constexpr int kWarmUpFights = 14;
// Room for the numbers of the progress record growing a digit; a leak of a few dozen bytes a
// fight goes past it within the fights checked.
constexpr std::size_t kHeapSlack = 1024;
// Aims that make long and short flights; the fights they play end in wins and losses.
constexpr std::array<float, 7> kAims{0.5f, 1.0f, 2.6f, 1.3f, 0.7f, 2.4f, 1.57f};

const bool kHeapCountsBytes = testkit::heapCountsBytes();

FightDriver::AimPolicy aimsFrom(int fight) {
    return [fight](int turn) { return kAims[(fight + turn) % kAims.size()]; };
}

class FightMemoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        session_.emplace(
            GameSession::onContent(std::string(BOUNCE_FIXTURES_DIR) + "/arena_30", folder_.path()));
        engine::Random::seed(7);
    }
    void TearDown() override { session_.reset(); }

    // One fight from the start of the level to its end, the driver closed afterwards.
    FightDriver::Result playOneFight(int fight) {
        FightDriver driver;
        driver.start(kLocation, kLevel);
        EXPECT_EQ(driver.presenter().getCreatures().size(), 16u) << "fight " << fight;
        return driver.play(aimsFrom(fight), kFrameLimit);
    }

    testkit::TempFolder folder_;
    std::optional<GameSession> session_;
};

TEST_F(FightMemoryTest, EveryFightGivesBackItsEngineObjectsAndHeap) {
    const long objectsBefore = engine::Ref::liveObjects();
    std::size_t heapAfterWarmUp = 0;
    int turns = 0;
    int wins = 0;
    for (int fight = 0; fight < kFights; ++fight) {
        FightDriver::Result result = playOneFight(fight);
        ASSERT_NE(result.outcome, FightDriver::Outcome::Unfinished) << "fight " << fight;
        turns += result.turns;
        wins += result.outcome == FightDriver::Outcome::Won ? 1 : 0;
        ASSERT_EQ(engine::Ref::liveObjects(), objectsBefore) << "after fight " << fight;
        // The first fights load the level files into the pool and grow the progress record
        // to its full size; those stay for the run. From then on nothing may pile up.
        if (fight == kWarmUpFights)
            heapAfterWarmUp = testkit::heapInUse();
        if (kHeapCountsBytes && fight > kWarmUpFights) {
            ASSERT_LE(testkit::heapInUse(), heapAfterWarmUp + kHeapSlack) << "after fight " << fight;
        }
    }
    EXPECT_GT(turns, kFights);
    // Both ends of a fight were played and closed, the win and the loss.
    EXPECT_GT(wins, 0);
    EXPECT_LT(wins, kFights);
}

TEST_F(FightMemoryTest, RestartingTheFightKeepsTheSameObjectCount) {
    FightDriver driver;
    driver.start(kLocation, kLevel);
    long objectsAtStart = -1;
    for (int cycle = 0; cycle < kFights; ++cycle) {
        FightDriver::Result result = driver.play(aimsFrom(cycle), driver.getFrames() + kFrameLimit);
        ASSERT_NE(result.outcome, FightDriver::Outcome::Unfinished) << "cycle " << cycle;
        driver.view().wins.clear();
        driver.view().fails.clear();
        driver.presenter().restartLevel();
        // The frame after the restart lets go of the sequence that ended the last fight.
        driver.stepFrame();
        // A fresh arena each time: the same bodies, pictures and actions as the first restart.
        EXPECT_EQ(driver.presenter().getCreatures().size(), 16u) << "cycle " << cycle;
        EXPECT_EQ(driver.view().getSprites().size(), 30u) << "cycle " << cycle;
        if (objectsAtStart < 0)
            objectsAtStart = engine::Ref::liveObjects();
        ASSERT_EQ(engine::Ref::liveObjects(), objectsAtStart) << "after restart " << cycle;
    }
}

} // namespace
