// The end of a run as the turn machine sees it when the hero's landing plays out within a
// single frame (nothing to animate), so the hero goes from flying straight back to rest: the
// run ends then, but never before a launch, in this turn or the next.
#include "fight/RecordingBody.h"
#include "fight/TestWorld.h"

#include "fight/core/AGameBodyPlayer.h"
#include "fight/core/GameplayCore.h"

#include "data/CreatureDef.h"
#include "data/HeroDef.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

constexpr float kDt = 1.0f / 60.0f;
const engine::Rect kArena(-8.0f, -13.5f, 16.0f, 27.0f);

class LaunchableHero : public RecordingBody, public AGameBodyPlayer {
public:
    explicit LaunchableHero(BaseDef* def) : RecordingBody(def, nullptr) { setState(GameState::Idle); }
    void getReady() override {}
    void turn(float) override {}
    void start() override { setState(GameState::Active); }
};

class LandingWorld : public TestWorld {
public:
    LandingWorld() : TestWorld(nullptr), core(this) {
        createFrame(kArena);
        heroDef_ = std::make_unique<HeroDef>(0.3f, 0.3f, BaseUpdatableDef());
        hero = new LaunchableHero(heroDef_.get());
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(0.0f, -12.0f);
        hero->setPhysicsBody(getWorld()->CreateBody(&def));
        getPlayers().insert(hero);
    }
    // A creature that stays in play, so the level goes on to the next turn.
    void addCreature() {
        creatureDef_ = std::make_unique<CreatureDef>(0.5f, 0.5f, CreatureType::Creature, BaseUpdatableDef());
        auto* creature = new RecordingBody(creatureDef_.get(), nullptr);
        creature->setState(GameState::Active);
        creature->setBox2DPosition(b2Vec2(0.0f, 5.0f));
        getCreatures().insert(creature);
    }
    void enableTouches(bool on) override { touchesOn += on ? 1 : 0; }

    void frames(int count) {
        for (int i = 0; i < count; ++i)
            core.update(kDt);
    }
    long turnEnds() const { return std::count(hero->calls.begin(), hero->calls.end(), "onFinishTurn"); }

    GameplayCore core;
    LaunchableHero* hero = nullptr;
    int touchesOn = 0;

private:
    std::unique_ptr<HeroDef> heroDef_;
    std::unique_ptr<CreatureDef> creatureDef_;
};

} // namespace

TEST(GameplayCoreLandingTest, EachTurnWaitsForItsOwnLaunchAndLanding) {
    LandingWorld world;
    world.addCreature();
    world.core.start();
    world.frames(5);
    ASSERT_EQ(world.touchesOn, 1);
    // Waiting for the launch: a hero at rest that was not launched has not ended a run.
    world.frames(120);
    ASSERT_EQ(world.turnEnds(), 0);

    world.core.runPlayer(engine::Vec2(0.0f, 1.0f));
    world.frames(60);
    ASSERT_EQ(world.turnEnds(), 0) << "the run ended while the hero was still flying";
    // Lands and finishes landing inside one frame: never seen busy.
    world.hero->setState(GameState::Idle);
    world.frames(30);
    ASSERT_EQ(world.turnEnds(), 1);
    ASSERT_EQ(world.touchesOn, 2) << "the next turn did not open";

    // The hero rests as it did at the end of the last run, but this turn has no launch yet.
    world.frames(300);
    EXPECT_EQ(world.turnEnds(), 1);
    world.core.runPlayer(engine::Vec2(0.0f, 1.0f));
    world.frames(2);
    world.hero->setState(GameState::Idle);
    world.frames(30);
    EXPECT_EQ(world.turnEnds(), 2);
}
