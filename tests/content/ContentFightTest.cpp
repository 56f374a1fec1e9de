// The game's levels played headless, in map order, by a player who starts with nothing, takes
// the free starter hero and upgrades it whenever the coins won allow: every level is won within
// a few attempts, each win in a number of turns that leaves the creatures far from their line.
#include "fight/headless/FightDriver.h"
#include "fight/headless/LowestEnemyAim.h"

#include "ShippedContent.h"

#include "engine/base/Random.h"
#include "resources/PlayerProgressResource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const char* const kLocation = "game.quorvantile.location1";
constexpr int kMaxAttempts = 3;
constexpr int kMaxTurns = 25;
constexpr int kFrameLimit = 60 * 60 * 10;

using ContentFights = ShippedContent;

TEST_F(ContentFights, ACampaignWinsEveryLevelInMapOrder) {
    // The random idle and drop delays are drawn from the engine's generator: start it afresh.
    engine::Random::seed(5489u);
    auto& progress = pool().getResource<PlayerProgressResource>(ResourcesPool::kPlayerProgress, "");
    ASSERT_TRUE(progress.buyHero("hero1")) << "the starter hero is free";
    progress.setCurrentHero("hero1");

    const std::vector<std::string> ids = levelOrder(kLocation);
    ASSERT_GE(ids.size(), 12u);
    for (const std::string& id : ids) {
        SCOPED_TRACE(id);
        FightDriver::Result r;
        int attempts = 0;
        while (r.outcome != FightDriver::Outcome::Won && attempts < kMaxAttempts) {
            ++attempts;
            FightDriver driver;
            driver.start(kLocation, id);
            r = driver.play(LowestEnemyAim(driver.presenter()), kFrameLimit);
            ASSERT_NE(r.outcome, FightDriver::Outcome::Unfinished);
            while (progress.upgradeHero("hero1")) {
            }
        }
        EXPECT_EQ(r.outcome, FightDriver::Outcome::Won);
        EXPECT_LE(r.turns, kMaxTurns);
        EXPECT_EQ(progress.getLevelProgress(id).state, LevelState::Success);
    }
}

} // namespace
