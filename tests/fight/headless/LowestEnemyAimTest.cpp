/*
 * Checks the launch angle a headless fight picks for itself: it runs the sample level up to its
 * first turn, works out the angle from the hero to the one standing enemy by hand, and compares.
 */
#include "../FightFolders.h"

#include "fight/core/GameBody.h"
#include "fight/headless/LowestEnemyAim.h"

#include <cmath>

namespace {

class LowestEnemyAimTest : public FightFolders {};

// arena.late: a big blob low on the left, and a coin in the middle that is no enemy.
TEST_F(LowestEnemyAimTest, AimsAtTheLowestEnemyNotAtCoinsAndSwaysFromTurnToTurn) {
    FightDriver driver;
    driver.start("arena", "arena.late");
    // The turn opens only after some frames; the cap of 600 makes a fight that never opens fail
    // below instead of hanging.
    while (!driver.presenter().isAiming() && driver.getFrames() < 600)
        driver.stepFrame();
    ASSERT_TRUE(driver.presenter().isAiming());
    WorldPlayPresenter& presenter = driver.presenter();
    ASSERT_EQ(LowestEnemyAim::countStandingEnemies(presenter), 1);
    ASSERT_EQ(presenter.getCreatures().size(), 2u);
    const GameBody* blob = nullptr;
    for (const GameBody* body : presenter.getCreatures())
        if (LowestEnemyAim::isStandingEnemy(*body))
            blob = body;
    ASSERT_NE(blob, nullptr);
    const b2Vec2 to = blob->getBox2DPosition() - (*presenter.getPlayers().begin())->getBox2DPosition();
    const float straight = std::atan2(to.y, to.x);

    const LowestEnemyAim aim(presenter);
    EXPECT_NEAR(aim(0), straight, 1e-5f);
    // Turn 1 swings 0.06 rad one way, turn 2 as far the other.
    EXPECT_NEAR(aim(1), straight + 0.06f, 1e-5f);
    EXPECT_NEAR(aim(2), straight - 0.06f, 1e-5f);
    EXPECT_NEAR(aim(5), straight, 1e-5f) << "the sway repeats every five turns";
}

} // namespace
