#include "fight/FakeView.h"
#include "fight/TestWorld.h"

#include "fight/bodies/GameBodyPlayer.h"
#include "fight/core/GameplayCore.h"

#include "data/HeroDef.h"

#include <gtest/gtest.h>

// Whatever the length of the drag, the turn machine launches the hero at 35 units per second in
// the aimed direction, and only a hero at rest.
TEST(PlayerLaunchTest, LaunchIsAtFixedSpeedInTheAimedDirection) {
    const engine::Vec2 aims[] = {{0.0f, 5.0f}, {0.003f, 0.004f}, {-300.0f, 400.0f}, {1.0f, 0.1f}};
    for (engine::Vec2 aim : aims) {
        FakeView view;
        TestWorld world(&view);
        GameplayCore core(&world);
        HeroDef def(0.3f, 0.3f);
        auto* hero = dynamic_cast<GameBodyPlayer*>(world.createGameBody(&def));
        ASSERT_NE(hero, nullptr);
        ASSERT_EQ(hero->getState(), GameState::Idle);
        core.runPlayer(aim);
        EXPECT_EQ(hero->getState(), GameState::Active);
        const b2Vec2 v = hero->getBox2DVelocity();
        EXPECT_NEAR(v.Length(), 35.0f, 1e-3f) << aim.x << "," << aim.y;
        EXPECT_NEAR(v.x * aim.y - v.y * aim.x, 0.0f, 1e-2f * aim.length()) << "along the aim";
        EXPECT_GT(v.x * aim.x + v.y * aim.y, 0.0f);

        core.runPlayer(engine::Vec2(0.0f, -1.0f));
        EXPECT_GT(hero->getBox2DVelocity().y * aim.y, 0.0f) << "a flying hero is not launched again";
    }
}
