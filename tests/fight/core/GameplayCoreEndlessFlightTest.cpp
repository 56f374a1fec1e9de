// A hero launched straight up between two logs bounces between them for ever: it keeps its
// speed (no friction, nothing lost at a bounce), so nothing ever brings it down to its finish
// line and the turn would wait for it for good. The turn machine brings such a flight home,
// and only once it has lasted longer than any ordinary flight.
#include "fight/FakeView.h"
#include "fight/TestWorld.h"

#include "fight/bodies/GameBodyPlayer.h"
#include "fight/core/GameplayCore.h"

#include "data/HeroDef.h"
#include "data/StaticDef.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr float kDt = 1.0f / 60.0f;
const engine::Rect kArena(-8.0f, -13.5f, 16.0f, 27.0f);

// The arena with a closed column in its middle: a log above and a log below the hero, who
// stands between them. No creature: the fight is won as soon as a turn ends.
class ColumnWorld : public TestWorld {
public:
    explicit ColumnWorld(FakeView* view) : TestWorld(view), core(this) {
        createFrame(kArena);
        for (float y : {-3.0f, 3.0f}) {
            StaticDef log(1.5f, 0.25f);
            log.box2dDef->setBox2dPoint(b2Vec2(0.0f, y));
            createGameBody(&log);
        }
        HeroDef heroDef(0.3f, 0.3f);
        hero = dynamic_cast<GameBodyPlayer*>(createGameBody(&heroDef));
    }
    void win(int) override { ++wins; }
    void enableTouches(bool on) override { touchesOn += on ? 1 : 0; }

    void play(float seconds) {
        const int frames = static_cast<int>(std::lround(seconds / kDt));
        for (int i = 0; i < frames; ++i)
            core.update(kDt);
    }

    GameplayCore core;
    GameBodyPlayer* hero = nullptr;
    int wins = 0;
    int touchesOn = 0;
};

} // namespace

TEST(GameplayCoreEndlessFlightTest, AFlightThatNeverReachesItsLineIsBroughtHome) {
    FakeView view;
    ColumnWorld world(&view);
    ASSERT_NE(world.hero, nullptr);
    world.core.start();
    world.play(0.5f);
    ASSERT_EQ(world.touchesOn, 1);
    world.core.runPlayer(engine::Vec2(0.0f, 1.0f));
    ASSERT_EQ(world.hero->getState(), GameState::Active);

    // Every ordinary flight is over long before the limit: this one is left alone until then.
    world.play(GameplayCore::kLongestFlight - 1.0f);
    ASSERT_EQ(world.hero->getState(), GameState::Active);
    EXPECT_LT(std::abs(world.hero->getBox2DPosition().y), 3.0f) << "the hero left its column";
    EXPECT_NEAR(world.hero->getBox2DVelocity().Length(), 35.0f, 1e-3f);

    // Past the limit the hero lands above its finish line as at the end of any flight, the
    // turn ends and, nothing being left to fight, the fight is won.
    world.play(2.0f);
    EXPECT_NE(world.hero->getState(), GameState::Active);
    const GameBody* finish = world.getPlayerFinish();
    ASSERT_NE(finish, nullptr);
    const float landed = world.hero->getBox2DPosition().y;
    EXPECT_GT(landed, finish->getBox2DPosition().y);
    EXPECT_LT(landed, finish->getBox2DPosition().y + 2.0f);
    EXPECT_FLOAT_EQ(world.hero->getBox2DVelocity().Length(), 0.0f);
    world.play(5.0f);
    EXPECT_EQ(world.hero->getState(), GameState::Idle);
    EXPECT_EQ(world.wins, 1);
}
