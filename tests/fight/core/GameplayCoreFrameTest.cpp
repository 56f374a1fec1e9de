// What the turn machine's frame leaves out, and that it still notices every change: on the
// 30-body arena most bodies fall quiet while the player aims (walls, idle creatures, skills on
// owners standing still), and a quiet body given a new place, action or owner's move takes
// part again in the very next frame, as it would if nothing had been left out.
#include "app/GameSession.h"
#include "support/TempFolder.h"

#include "fight/bodies/skills/Skill.h"
#include "fight/bodies/skills/TempSkill.h"
#include "fight/core/GameBody.h"
#include "fight/headless/FightDriver.h"
#include "fight/headless/HeadlessSprite.h"
#include "fight/play/WorldPlayPresenter.h"

#include "actions/LambdaAction.h"
#include "engine/base/Random.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

// Bounds the wait in SetUp, so a fight that never reaches aiming fails the assertion there instead
// of looping for ever.
constexpr int kFrameLimit = 2000;

// Brings the arena to the moment the player aims with an idle hero, then lets it settle, so each
// test starts with bodies that are already quiet.
class GameplayCoreFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        session_.emplace(
            GameSession::onContent(std::string(BOUNCE_FIXTURES_DIR) + "/arena_30", folder_.path()));
        // Seeded before the fight starts, so that the same bodies settle the same way on each run.
        engine::Random::seed(20261222);
        driver_ = std::make_unique<FightDriver>();
        driver_->start("bench", "bench.arena_30");
        WorldPlayPresenter& p = driver_->presenter();
        while (driver_->getFrames() < kFrameLimit &&
               !(p.isAiming() && !p.getPlayers().empty() &&
                 (*p.getPlayers().begin())->getState() == GameState::Idle))
            driver_->stepFrame();
        ASSERT_TRUE(p.isAiming());
        // Long enough for every appear and the first idle steps to be over.
        frames(30);
    }
    void TearDown() override {
        // The fight goes before the session it was started under. The members are declared in the
        // order folder, session, driver, so their destruction follows the same rule.
        driver_.reset();
        session_.reset();
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i)
            driver_->stepFrame();
    }
    WorldPlayPresenter& presenter() { return driver_->presenter(); }
    // The cast is unchecked: pass only bodies that have a HeadlessSprite, not ones without a
    // picture.
    static b2Vec2 spriteAt(const GameBody& body) {
        return static_cast<const HeadlessSprite*>(body.getSprite())->getPhysicsPosition();
    }

    testkit::TempFolder folder_;
    std::optional<GameSession> session_;
    std::unique_ptr<FightDriver> driver_;
};

} // namespace

TEST_F(GameplayCoreFrameTest, WallsFallQuietAndAQuietWallMovedIsDrawnWhereItWent) {
    GameBodySet& statics = presenter().getStatics();
    ASSERT_FALSE(statics.empty());
    for (GameBody* wall : statics)
        EXPECT_TRUE(wall->isQuiet()) << "walls do nothing a frame";
    GameBody* wall = *statics.begin();
    const b2Vec2 to = wall->getBox2DPosition() + b2Vec2(0.5f, 0.0f);
    wall->setBox2DPosition(to);
    // The setter itself wakes the wall, before any frame runs; the sprite catches up in the frame
    // that follows.
    EXPECT_FALSE(wall->isQuiet());
    frames(1);
    EXPECT_EQ(spriteAt(*wall), to);
    EXPECT_EQ(wall->getPhysicsBody()->GetPosition(), to);
}

TEST_F(GameplayCoreFrameTest, ASkillAtRestFollowsItsOwnerMovedTheNextFrame) {
    Skill* skill = nullptr;
    // Looks for a skill that rests exactly on its owner, since one placed elsewhere would not be
    // expected to land on the owner's new position. The last match is used.
    for (GameBody* body : presenter().getSkills())
        if (auto* follower = dynamic_cast<Skill*>(body);
            follower && follower->isQuiet() && follower->getSuperGameBody() &&
            follower->getBox2DPosition() == follower->getSuperGameBody()->getBox2DPosition())
            skill = follower;
    ASSERT_NE(skill, nullptr) << "a skill on an owner standing still is quiet";
    GameBody* owner = skill->getSuperGameBody();
    const b2Vec2 to = owner->getBox2DPosition() + b2Vec2(0.0f, -1.0f);
    owner->setBox2DPosition(to);
    // Waking is immediate, but the skill's own position changes in the next frame.
    EXPECT_FALSE(skill->isQuiet()) << "the owner's move wakes its skills";
    frames(1);
    EXPECT_EQ(skill->getBox2DPosition(), to);
}

TEST_F(GameplayCoreFrameTest, AQuietBodyGivenAnActionRunsItFromTheNextFrame) {
    GameBody* creature = nullptr;
    for (GameBody* body : presenter().getCreatures())
        if (body->isQuiet())
            creature = body;
    ASSERT_NE(creature, nullptr) << "an idle blob or coin waits for ever";
    int steps = 0;
    // Returning false means not done, so the action keeps running. It refers to a local of this
    // test, so no frame may be stepped once the test has returned.
    creature->setGameplayAction(LambdaAction::create([&steps](float) {
        ++steps;
        return false;
    }));
    EXPECT_FALSE(creature->isQuiet());
    frames(3);
    EXPECT_EQ(steps, 2) << "adopted at the first frame's update, stepped at the next two";
    EXPECT_FALSE(creature->isQuiet()) << "a running action keeps it in the frame";
}

TEST_F(GameplayCoreFrameTest, ARequestAQuietBodyQueuesIsCarriedOutAtTheEndOfThatFrame) {
    GameBody* wall = *presenter().getStatics().begin();
    ASSERT_TRUE(wall->isQuiet());
    int runs = 0;
    int queuedAt = -1;
    // A top-level action is stepped on after it is done: it queues once.
    wall->setGameplayAction(LambdaAction::create([&, wall](float) {
        // queuedAt is both the record of the frame and the guard: it starts at -1 and is set at
        // the first step, so later steps queue nothing.
        if (queuedAt < 0) {
            queuedAt = driver_->getFrames();
            wall->addExternalAction([&runs](AExternal*) { ++runs; });
        }
        return true;
    }));
    frames(1);
    EXPECT_EQ(runs, 0) << "the action is adopted at this frame's end";
    // The second frame steps the action, which queues the request, and carries the request out
    // before the frame ends. The third clears the queue.
    frames(1);
    EXPECT_GE(queuedAt, 0);
    EXPECT_EQ(runs, 1) << "queued in the update, carried out after it";
    frames(2);
    EXPECT_EQ(runs, 1) << "once";
    EXPECT_FALSE(wall->hasExternalActions()) << "emptied at the next frame's start";
}

TEST_F(GameplayCoreFrameTest, AStillTempSkillRestsUntilItsCountdownRunsOut) {
    TempSkill* skin = nullptr;
    for (GameBody* body : presenter().getSkills())
        if (auto* temp = dynamic_cast<TempSkill*>(body))
            skin = temp;
    ASSERT_NE(skin, nullptr) << "the boss's stone skin";
    // The countdown must be in turns, as the loop below drives it by starting turns and not by
    // letting time pass.
    ASSERT_EQ(skin->getCountdownMode(), TempSkill::kTurns);
    EXPECT_TRUE(skin->isQuiet()) << "its loop has no picture to move and its owner stands still";
    // One call more than the countdown shows: with 2 left, three turn starts are made.
    const int turns = skin->getCountdown() + 1;
    for (int turn = 0; turn < turns; ++turn)
        skin->onStartTurn();
    // The turns are started directly on the skill with no frame between, which separates the two
    // stages: running out wakes the skill, and the next frame marks it expired.
    EXPECT_FALSE(skin->isQuiet()) << "the countdown ran out";
    EXPECT_FALSE(skin->isExpired()) << "the check is the frame's";
    frames(1);
    EXPECT_TRUE(skin->isExpired());
}
