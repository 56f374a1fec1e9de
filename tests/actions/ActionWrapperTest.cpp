/*
 * Pins down how ActionWrapper drives an engine timed action by its own clock. RecordingInterval
 * plays the wrapped action and logs its starts and update values, so whole call sequences can be
 * compared. A step of a non-repeating wrapper adds to the elapsed time and passes on the elapsed
 * share of the duration, held at 1. Further tests cover who starts the wrapped action, repeating,
 * rewinding, ownership and refused input.
 */
#include "BalancedTest.h"

#include "actions/ActionWrapper.h"
#include "engine/actions/MoveBy.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

#include <vector>

using engine::Node;
using engine::RefPtr;

namespace {

// An engine timed action that records the calls the wrapper makes on it; its own step
// must never be used.
class RecordingInterval : public engine::ActionInterval {
public:
    static RecordingInterval* create(float duration) {
        auto* action = new RecordingInterval();
        return engine::autoreleasedIfInitialised(action, action->initWithDuration(duration));
    }
    void startWithTarget(Node* target) override {
        // The base call records the target, by which the wrapper can tell an action already
        // started from a fresh one.
        ActionInterval::startWithTarget(target);
        starts.push_back(target);
    }
    void step(float) override { ADD_FAILURE() << "the wrapped action's own step was used"; }
    void update(float t) override { updates.push_back(t); }

    std::vector<float> updates;
    std::vector<Node*> starts;
};

} // namespace

using ActionWrapperTest = BalancedTest;

TEST_F(ActionWrapperTest, DrivesTheWrappedActionWithItsOwnClock) {
    RefPtr<RecordingInterval> inner = RecordingInterval::create(1.0f);
    RefPtr<ActionWrapper> wrapper = ActionWrapper::create(inner.get(), false);

    std::vector<bool> done;
    for (int i = 0; i < 5; ++i) {
        wrapper->step(0.25f);
        done.push_back(wrapper->isDone());
    }

    // Four steps of 0.25 s cover the 1 s duration; the fifth goes past it and still shows 1, not
    // 1.25.
    EXPECT_EQ(inner->updates, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f, 1.0f}));
    EXPECT_EQ(done, (std::vector<bool>{false, false, false, true, true}));
    // No target was given, so stepping must not have started the wrapped action.
    EXPECT_TRUE(inner->starts.empty());
}

TEST_F(ActionWrapperTest, GetDelayIsDoneAfterItsTime) {
    RefPtr<ActionWrapper> delay = getDelay(1.5f);
    delay->step(0.5f);
    delay->step(0.5f);
    EXPECT_FALSE(delay->isDone());
    // These amounts are exact in binary, so three steps of 0.5 meet 1.5 exactly and the delay
    // needs no extra step.
    delay->step(0.5f);
    EXPECT_TRUE(delay->isDone());
    EXPECT_FALSE(delay->isRepeat());
}

TEST_F(ActionWrapperTest, ARepeatingWrapperRestartsEachRoundAndNeverEnds) {
    RefPtr<Node> node = Node::create();
    RefPtr<RecordingInterval> inner = RecordingInterval::create(1.0f);
    inner->startWithTarget(node.get());
    RefPtr<ActionWrapper> wrapper = ActionWrapper::create(inner.get(), true);

    for (int i = 0; i < 10; ++i) {
        wrapper->step(0.5f);
        EXPECT_FALSE(wrapper->isDone());
    }

    // Steps 2, 4, ... reach the duration: they restart the action on the wrapper's target,
    // rewind the clock and show nothing.
    EXPECT_EQ(inner->updates, std::vector<float>(5, 0.5f));
    // Ten steps of 0.5 s make five rounds: five restarts, plus the start by hand above, give six.
    EXPECT_EQ(inner->starts.size(), 6u);
    for (Node* start : inner->starts)
        EXPECT_EQ(start, node.get());
    EXPECT_EQ(wrapper->getElapsed(), 0.0f);
}

TEST_F(ActionWrapperTest, TakesOverTheTargetOfAnActionAlreadyStarted) {
    RefPtr<Node> node = Node::create();
    RefPtr<Node> other = Node::create();
    RefPtr<RecordingInterval> started = RecordingInterval::create(1.0f);
    started->startWithTarget(node.get());

    RefPtr<ActionWrapper> wrapper = ActionWrapper::create(started.get(), false);
    EXPECT_EQ(wrapper->getTarget(), node.get());

    // An action that already has a target is not started again.
    wrapper->startWithTarget(other.get());
    EXPECT_EQ(started->starts.size(), 1u);
    // The wrapper itself takes the new target, although the wrapped action was started only on the
    // first node.
    EXPECT_EQ(wrapper->getTarget(), other.get());
}

TEST_F(ActionWrapperTest, StartsAFreshActionOnItsNode) {
    RefPtr<Node> node = Node::create();
    RefPtr<RecordingInterval> fresh = RecordingInterval::create(1.0f);
    RefPtr<ActionWrapper> wrapper = ActionWrapper::create(fresh.get(), false);
    // Wrapping starts nothing: there is no target until startWithTarget, which also starts the
    // wrapped action.
    EXPECT_EQ(wrapper->getTarget(), nullptr);

    wrapper->startWithTarget(node.get());
    EXPECT_EQ(fresh->starts, (std::vector<Node*>{node.get()}));
}

TEST_F(ActionWrapperTest, ResetRewindsTheClockOnly) {
    RefPtr<RecordingInterval> inner = RecordingInterval::create(1.0f);
    RefPtr<ActionWrapper> wrapper = ActionWrapper::create(inner.get(), false);
    wrapper->step(1.0f);
    ASSERT_TRUE(wrapper->isDone());

    wrapper->reset();
    EXPECT_FALSE(wrapper->isDone());
    // Counted from zero again, so half of the duration shows 0.5; without the rewind this step
    // would show 1.
    wrapper->step(0.5f);
    EXPECT_EQ(inner->updates.back(), 0.5f);
    EXPECT_TRUE(inner->starts.empty());
}

TEST_F(ActionWrapperTest, MovesANodeAlongAWrappedEngineMove) {
    RefPtr<Node> node = Node::create();
    node->setPosition(10.0f, 20.0f);
    engine::MoveBy* move = engine::MoveBy::create(2.0f, {100.0f, -40.0f});
    // The move begins at the position the node has now, so the position must be set first.
    move->startWithTarget(node.get());
    RefPtr<ActionWrapper> wrapper = ActionWrapper::create(move, false);

    wrapper->step(0.5f);
    // A quarter of the 2 s has passed: 10 + 25 = 35 and 20 - 10 = 10. The next step runs to 2.5 s
    // but is held at the full offset, giving 110 and -20.
    EXPECT_EQ(node->getPosition(), (engine::Vec2{35.0f, 10.0f}));
    wrapper->step(2.0f);
    EXPECT_EQ(node->getPosition(), (engine::Vec2{110.0f, -20.0f}));
}

TEST_F(ActionWrapperTest, KeepsTheWrappedActionAliveWhileItLives) {
    // Raw pointers, because a RefPtr would add a reference of its own and the count below would no
    // longer be 1.
    RecordingInterval* inner = RecordingInterval::create(1.0f);
    ActionWrapper* wrapper = ActionWrapper::create(inner, false);
    // Needed before endFrame, which drops the pool's references and would otherwise destroy the
    // wrapper along with the action it holds.
    wrapper->retain();
    endFrame();
    EXPECT_EQ(inner->getReferenceCount(), 1u);
    // Giving up the wrapper frees both; the fixture checks it.
    wrapper->release();
}

TEST_F(ActionWrapperTest, RefusesNothingToWrapAndABadDelay) {
    EXPECT_EQ(ActionWrapper::create(nullptr, false), nullptr);
    EXPECT_EQ(getDelay(-1.0f), nullptr);
}

TEST_F(ActionWrapperTest, AZeroDurationIsDoneAtTheFirstStep) {
    RefPtr<RecordingInterval> inner = RecordingInterval::create(0.0f);
    RefPtr<ActionWrapper> wrapper = ActionWrapper::create(inner.get(), false);
    // No time passes and the duration is 0, so the share cannot come from a division; the wrapper
    // shows the end value, 1.
    wrapper->step(0.0f);
    EXPECT_TRUE(wrapper->isDone());
    EXPECT_EQ(inner->updates, (std::vector<float>{1.0f}));
}
