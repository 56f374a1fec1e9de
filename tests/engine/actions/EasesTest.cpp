/*
 * Checks actions that wrap another action: eases, which pass their own time on to the inner
 * action, reshaped or not, and RepeatForever, which starts it again round after round. Some tests
 * call update directly to read the curve at one point; others use the runner, where the first
 * stepped frame counts as time 0. The node starts at x = 0, so a position is the distance moved.
 */
#include "RunnerFixture.h"

#include "engine/actions/ActionEase.h"
#include "engine/actions/EaseBackOut.h"
#include "engine/actions/EaseRateAction.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"

using engine::MoveBy;

using EasesTest = RunnerFixture;

TEST_F(EasesTest, AnEaseTakesItsActionsDurationAndStartsItWithItself) {
    // Held here so the inner action outlives the ease and its target can still be read at the end.
    engine::RefPtr<MoveBy> move = MoveBy::create(2.0f, {100.0f, 0.0f});
    auto* ease = engine::ActionEase::create(move.get());
    ASSERT_NE(ease, nullptr);
    EXPECT_EQ(ease->getDuration(), 2.0f);
    EXPECT_EQ(ease->getInnerAction(), move.get());

    node_->runAction(ease);
    EXPECT_EQ(move->getTarget(), node_.get());
    // Times 0, 0.5 and 1 of 2 seconds: half of the way.
    testkit::stepFrames(3, 0.5f);
    EXPECT_FLOAT_EQ(node_->getPositionX(), 50.0f);
    testkit::stepFrames(2, 0.5f);
    EXPECT_FLOAT_EQ(node_->getPositionX(), 100.0f);
    // Dropped by the runner, the ease stops the action it wraps.
    EXPECT_EQ(running(), 0u);
    EXPECT_EQ(move->getTarget(), nullptr);
}

TEST_F(EasesTest, BackOutOvershootsAndSettles) {
    auto* ease = engine::EaseBackOut::create(MoveBy::create(1.0f, {100.0f, 0.0f}));
    ease->startWithTarget(node_.get());
    ease->update(0.0f);
    EXPECT_NEAR(node_->getPositionX(), 0.0f, 1e-4f);
    // The curve is about a tenth past its goal here, so a move of 100 stands at 110 before it
    // comes back.
    ease->update(0.58f);
    EXPECT_NEAR(node_->getPositionX(), 110.0f, 0.5f);
    ease->update(1.0f);
    EXPECT_NEAR(node_->getPositionX(), 100.0f, 1e-4f);
}

TEST_F(EasesTest, BackOutRunsThroughTheRunner) {
    node_->setScale(0.0f);
    node_->runAction(engine::EaseBackOut::create(engine::ScaleTo::create(0.5f, 1.0f)));
    testkit::stepFrames(2, 0.25f);
    // Half of the time has run (0, then 0.25 of 0.5 seconds) and the scale is already beyond 1;
    // the next step must land on the end value.
    EXPECT_NEAR(node_->getScale(), 1.0876975f, 1e-5f);
    testkit::stepFrames(1, 0.25f);
    EXPECT_FLOAT_EQ(node_->getScale(), 1.0f);
}

TEST_F(EasesTest, ARateEaseKeepsItsRateAndTime) {
    auto* ease = engine::EaseRateAction::create(MoveBy::create(1.0f, {100.0f, 0.0f}), 3.0f);
    EXPECT_EQ(ease->getRate(), 3.0f);
    auto* copy = ease->clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getRate(), 3.0f);
    EXPECT_NE(copy->getInnerAction(), ease->getInnerAction());
    copy->startWithTarget(node_.get());
    copy->update(0.25f);
    // The rate is carried but bends nothing in this class: a quarter of the time gives a quarter
    // of the way, even at rate 3.
    EXPECT_FLOAT_EQ(node_->getPositionX(), 25.0f);
}

TEST_F(EasesTest, EasesNeedAnActionAndDoNotReverse) {
    EXPECT_EQ(engine::ActionEase::create(nullptr), nullptr);
    EXPECT_EQ(engine::EaseRateAction::create(nullptr, 2.0f), nullptr);
    EXPECT_EQ(engine::EaseBackOut::create(nullptr), nullptr);
    EXPECT_EQ(engine::EaseBackOut::create(MoveBy::create(1.0f, {}))->reverse(), nullptr);
    EXPECT_NE(engine::EaseBackOut::create(MoveBy::create(1.0f, {}))->clone(), nullptr);
}

TEST_F(EasesTest, RepeatForeverNeverEndsAndCarriesTimeIntoTheNextRound) {
    node_->runAction(engine::RepeatForever::create(MoveBy::create(1.0f, {10.0f, 0.0f})));
    testkit::stepFrames(5, 0.3f); // 0, 0.3, 0.6, 0.9, 1.2: one round and 0.2 of the next
    // The second round starts from where the first ended: 10 + 0.2 × 10 = 12.
    EXPECT_FLOAT_EQ(node_->getPositionX(), 12.0f);
    testkit::stepFrames(100, 0.3f);
    EXPECT_EQ(running(), 1u);
}

TEST_F(EasesTest, RepeatForeverStopsWithItsNodeAndCopies) {
    auto* repeat = engine::RepeatForever::create(MoveBy::create(1.0f, {10.0f, 0.0f}));
    EXPECT_FALSE(repeat->isDone());
    EXPECT_NE(repeat->clone(), nullptr);
    auto* back = repeat->reverse();
    ASSERT_NE(back, nullptr);
    node_->runAction(back);
    // The reversed repeat moves by -10 a round; times 0, 0.25 and 0.5 give half of it.
    testkit::stepFrames(3, 0.25f);
    EXPECT_FLOAT_EQ(node_->getPositionX(), -5.0f);
    node_->stopAllActions();
    EXPECT_EQ(running(), 0u);
    EXPECT_EQ(engine::RepeatForever::create(nullptr), nullptr);
}
