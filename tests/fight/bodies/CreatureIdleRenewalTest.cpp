// A creature renews its idling at the end of each round; an action set for it in that same
// frame (the turn's step towards the finish line, a hit) must survive the renewal, or the
// creature stays busy for good and the turn never ends.
#include "fight/bodies/PhysicsSpriteCreature.h"
#include "fight/headless/HeadlessSprite.h"

#include "data/CreatureDef.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Random.h"
#include "engine/base/RefPtr.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr std::uint32_t kSeed = 99;
// The longest idle round is 15 s.
constexpr int kRoundLimit = 60 * 20;

struct IdlingCreature {
    IdlingCreature() {
        engine::Random::seed(kSeed);
        BaseUpdatableDef table;
        Props props(false);
        props.healthPoints = 30;
        table.addProps(0.0f, props);
        def = std::make_unique<CreatureDef>(0.5f, 0.5f, CreatureType::Creature, table);
        def->box2dDef->setBox2dPoint(b2Vec2(0.0f, 6.0f));
        sprite = engine::RefPtr<HeadlessSprite>(new HeadlessSprite(100.0f, engine::Vec2::ZERO));
        sprite->release();
        creature = std::make_unique<PhysicsSpriteCreature>(def.get(), sprite.get());
        creature->setBox2DPosition(b2Vec2(0.0f, 6.0f));
        creature->appear();
    }
    ~IdlingCreature() {
        creature.reset();
        engine::AutoreleasePool::getInstance().drain();
    }
    void frame() {
        creature->update(kDt);
        engine::AutoreleasePool::getInstance().drain();
    }

    std::unique_ptr<CreatureDef> def;
    engine::RefPtr<HeadlessSprite> sprite;
    std::unique_ptr<PhysicsSpriteCreature> creature;
};

// The frame in which the first idle round ends: the one that shows "look".
int firstRoundEnd() {
    IdlingCreature run;
    for (int frame = 1; frame <= kRoundLimit; ++frame) {
        run.frame();
        if (run.sprite->isShown("look"))
            return frame;
    }
    return -1;
}

} // namespace

TEST(CreatureIdleRenewalTest, MoveSetInTheFrameTheRoundEndsStillRuns) {
    const int roundEnd = firstRoundEnd();
    ASSERT_GT(roundEnd, 60) << "the creature never finished an idle round";

    IdlingCreature run;
    for (int frame = 1; frame < roundEnd; ++frame)
        run.frame();
    ASSERT_EQ(run.creature->getState(), GameState::Active);
    // The turn machine moves the creature, then the creature's update ends the idle round.
    run.creature->move(b2Vec2(0.0f, -1.0f), 0.0f);
    run.frame();
    ASSERT_TRUE(run.sprite->isShown("look")) << "the round did not end in the frame of the move";

    for (int frame = 0; frame < 120 && run.creature->getState() == GameState::Busy; ++frame)
        run.frame();
    EXPECT_EQ(run.creature->getState(), GameState::Active) << "the creature stayed busy";
    EXPECT_FLOAT_EQ(run.creature->getBox2DPosition().y, 5.0f);
}

TEST(CreatureIdleRenewalTest, IdlingStillRepeatsWhenNothingElseWasSet) {
    const int roundEnd = firstRoundEnd();
    ASSERT_GT(roundEnd, 0);
    IdlingCreature run;
    for (int frame = 1; frame <= roundEnd; ++frame)
        run.frame();
    ASSERT_TRUE(run.sprite->isShown("look"));
    // The next round starts at once with "idle" shown again, and ends with another "look".
    run.frame();
    EXPECT_TRUE(run.sprite->isShown("idle"));
    EXPECT_FALSE(run.sprite->isShown("look"));
    bool lookedAgain = false;
    for (int frame = 0; frame < kRoundLimit && !lookedAgain; ++frame) {
        run.frame();
        lookedAgain = run.sprite->isShown("look");
    }
    EXPECT_TRUE(lookedAgain);
}
