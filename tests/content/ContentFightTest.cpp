// The game's levels played headless, in map order, by a player who starts with nothing, takes
// the free starter hero and upgrades it whenever the coins won allow: every level is won within
// a few attempts, each win in a number of turns that leaves the creatures far from their line.
#include "fight/headless/FightDriver.h"

#include "ShippedContent.h"

#include "data/CreatureType.h"
#include "engine/base/Random.h"
#include "fight/GameBody.h"
#include "resources/PlayerProgressResource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

const char* const kLocation = "game.quorvantile.location1";
constexpr int kMaxAttempts = 3;
constexpr int kMaxTurns = 25;
constexpr int kFrameLimit = 60 * 60 * 10;

// Aims at the lowest enemy still standing (the one nearest its finish line), a little to one
// side or the other from turn to turn so that no two flights repeat.
float aimAtLowestEnemy(FightDriver& driver, int turn) {
    GameBodySet& players = driver.presenter().getPlayers();
    if (players.empty())
        return 1.5708f;
    b2Vec2 hero = (*players.begin())->getBox2DPosition();
    const GameBody* target = nullptr;
    for (GameBody* body : driver.presenter().getCreatures()) {
        auto kind = static_cast<CreatureType>(body->getSubType());
        if (kind != CreatureType::Blob && kind != CreatureType::Creature && kind != CreatureType::Boss)
            continue;
        if (body->isDefeated())
            continue;
        if (!target || body->getBox2DPosition().y < target->getBox2DPosition().y)
            target = body;
    }
    if (!target)
        return 1.5708f;
    b2Vec2 to = target->getBox2DPosition() - hero;
    static const float kSway[] = {0.0f, 0.06f, -0.06f, 0.12f, -0.12f};
    return std::atan2(to.y, to.x) + kSway[turn % 5];
}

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
            r = driver.play([&](int turn) { return aimAtLowestEnemy(driver, turn); }, kFrameLimit);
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
