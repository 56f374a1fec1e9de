/*
 * Checks the timed actions that move, scale, rotate, skew, fade or just wait. A table gives one
 * row for each value an action drives, and the parameterised tests run it through the director's
 * runner, once as made and once as a clone. The remaining tests cover the rules the actions share:
 * refused durations, the moment start values are read, reverses, missing targets and removed
 * nodes. Stepped frames count from time 0, so n steps of 0.25 reach (n - 1) × 0.25 seconds.
 */
#include "RunnerFixture.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/SkewBy.h"

#include <functional>
#include <limits>
#include <ostream>
#include <string>

using engine::ActionInterval;
using engine::Node;

namespace {

// One timed action on a node prepared for it: the value it drives at the start, half way
// and at the end of a one-second run.
struct TimedCase {
    std::string name;
    // A function and not a ready action: the table is built before any test runs, while engine
    // objects have to be made within a test and be gone after it for the fixture's count of live
    // objects to match.
    std::function<ActionInterval*()> make;
    // Runs before the action is added, as the action takes its start values from the node when it
    // starts.
    std::function<void(Node&)> prepare;
    std::function<float(const Node&)> read;
    // Expected at 0, 0.5 and 1 second.
    float start, half, end;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of TimedCase; it
// makes messages show the row's name instead of raw bytes.
void PrintTo(const TimedCase& c, std::ostream* os) {
    *os << c.name;
}

float positionX(const Node& n) {
    return n.getPositionX();
}
float positionY(const Node& n) {
    return n.getPositionY();
}
// Returned as a float so opacity rows fit the same reader type as positions and scales.
float opacity(const Node& n) {
    return n.getOpacity();
}

// "By" rows build on the prepared value and "To" rows end at the given one. ScaleBy multiplies:
// 0.5 × 4 ends at 2, with 1.25 half way. RotateTo makes both full turns to -720 and does not
// shorten them to 0. FadeIn is at 127.5 half way, which reads as 128. FadeOut starts from the
// node's 200, not from full opacity, so its half is 100.
const TimedCase kCases[] = {
    {"MoveBy",
     [] {
         // From x = 10 by 100: 60 half way, 110 at the end.
         return engine::MoveBy::create(1.0f, {100.0f, 50.0f});
     },
     [](Node& n) { n.setPosition(10.0f, 10.0f); }, positionX, 10.0f, 60.0f, 110.0f},
    {"MoveByY",
     [] {
         // The same move read on the other axis: 10 + 25 = 35 half way.
         return engine::MoveBy::create(1.0f, {100.0f, 50.0f});
     },
     [](Node& n) { n.setPosition(10.0f, 10.0f); }, positionY, 10.0f, 35.0f, 60.0f},
    {"MoveTo",
     [] {
         // The target is absolute, so half way lies between 10 and 100, at 55.
         return engine::MoveTo::create(1.0f, {100.0f, 50.0f});
     },
     [](Node& n) { n.setPosition(10.0f, 10.0f); }, positionX, 10.0f, 55.0f, 100.0f},
    {"ScaleTo", [] { return engine::ScaleTo::create(1.0f, 3.0f); }, [](Node& n) { n.setScale(1.0f); },
     [](const Node& n) { return n.getScaleY(); }, 1.0f, 2.0f, 3.0f},
    {"ScaleBy", [] { return engine::ScaleBy::create(1.0f, 4.0f); }, [](Node& n) { n.setScale(0.5f); },
     [](const Node& n) { return n.getScaleX(); }, 0.5f, 1.25f, 2.0f},
    {"RotateTo", [] { return engine::RotateTo::create(1.0f, -720.0f); }, [](Node& n) { n.setRotation(0.0f); },
     [](const Node& n) { return n.getRotation(); }, 0.0f, -360.0f, -720.0f},
    {"SkewBy", [] { return engine::SkewBy::create(1.0f, 20.0f, -10.0f); }, [](Node& n) { n.setSkewX(5.0f); },
     [](const Node& n) { return n.getSkewX(); }, 5.0f, 15.0f, 25.0f},
    {"SkewByY", [] { return engine::SkewBy::create(1.0f, 20.0f, -10.0f); }, [](Node& n) { n.setSkewY(5.0f); },
     [](const Node& n) { return n.getSkewY(); }, 5.0f, 0.0f, -5.0f},
    {"FadeIn", [] { return engine::FadeIn::create(1.0f); }, [](Node& n) { n.setOpacity(0); }, opacity, 0.0f,
     128.0f, 255.0f},
    {"FadeOut", [] { return engine::FadeOut::create(1.0f); }, [](Node& n) { n.setOpacity(200); }, opacity,
     200.0f, 100.0f, 0.0f},
    {"FadeTo", [] { return engine::FadeTo::create(1.0f, 128); }, [](Node& n) { n.setOpacity(0); }, opacity,
     0.0f, 64.0f, 128.0f},
    {"DelayTime", [] { return engine::DelayTime::create(1.0f); }, [](Node& n) { n.setPosition(3.0f, 4.0f); },
     positionX, 3.0f, 3.0f, 3.0f},
};

// Each row gets a fixture of its own, and with it a fresh node and its own check for objects left
// alive.
class TimedActionTest : public RunnerFixture, public ::testing::WithParamInterface<TimedCase> {};

} // namespace

// The runner counts the frame an action is added in as time 0, so a one-second action
// stepped by quarters ends in its fifth frame and is dropped then.
TEST_P(TimedActionTest, RunsFromItsStartValueToItsEndAndIsDropped) {
    const TimedCase& c = GetParam();
    c.prepare(*node_);
    ActionInterval* action = c.make();
    ASSERT_NE(action, nullptr);
    node_->runAction(action);

    // The frame at time 0 must show the start value, with no part of the 0.25 seconds used yet.
    testkit::stepFrames(1, 0.25f);
    EXPECT_FLOAT_EQ(c.read(*node_), c.start);
    // Reaches 0.5 seconds, with the action still in the runner.
    testkit::stepFrames(2, 0.25f);
    EXPECT_FLOAT_EQ(c.read(*node_), c.half);
    EXPECT_EQ(running(), 1u);
    testkit::stepFrames(2, 0.25f);
    EXPECT_FLOAT_EQ(c.read(*node_), c.end);
    EXPECT_EQ(running(), 0u);
}

TEST_P(TimedActionTest, ACloneDoesTheSameFromItsOwnStart) {
    const TimedCase& c = GetParam();
    c.prepare(*node_);
    // Cloned before the original has ever started, so the copy has no start value to inherit and
    // must read its own from the node.
    ActionInterval* copy = c.make()->clone();
    ASSERT_NE(copy, nullptr);
    // The copy belongs to the autorelease pool like a created action, so callers need not release
    // it. Asked before frames are stepped, while the copy is still waiting in the pool.
    EXPECT_TRUE(engine::AutoreleasePool::getInstance().contains(copy));
    EXPECT_EQ(copy->getDuration(), 1.0f);
    node_->runAction(copy);
    testkit::stepFrames(5, 0.25f);
    EXPECT_FLOAT_EQ(c.read(*node_), c.end);
}

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Actions, TimedActionTest, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return test.param.name; });

using TimedActionRules = RunnerFixture;

TEST_F(TimedActionRules, BadDurationsAreRefused) {
    // NaN needs its own place here: each ordered comparison with it is false, so a test for "less
    // than zero" alone would let it through.
    for (float d : {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        EXPECT_EQ(engine::DelayTime::create(d), nullptr);
        EXPECT_EQ(engine::FadeIn::create(d), nullptr);
        EXPECT_EQ(engine::FadeOut::create(d), nullptr);
        EXPECT_EQ(engine::FadeTo::create(d, 10), nullptr);
        EXPECT_EQ(engine::MoveBy::create(d, {}), nullptr);
        EXPECT_EQ(engine::MoveTo::create(d, {}), nullptr);
        EXPECT_EQ(engine::ScaleTo::create(d, 1.0f), nullptr);
        EXPECT_EQ(engine::ScaleBy::create(d, 1.0f), nullptr);
        EXPECT_EQ(engine::RotateTo::create(d, 1.0f), nullptr);
        EXPECT_EQ(engine::SkewBy::create(d, 1.0f, 1.0f), nullptr);
    }
}

TEST_F(TimedActionRules, AZeroDurationEndsInTheFrameItIsAdded) {
    // With no time to divide by, the action has to go straight to its end value in the frame at
    // time 0.
    node_->runAction(engine::MoveTo::create(0.0f, {40.0f, 30.0f}));
    testkit::stepFrames(1);
    EXPECT_EQ(node_->getPosition(), (engine::Vec2{40.0f, 30.0f}));
    EXPECT_EQ(running(), 0u);
}

TEST_F(TimedActionRules, StartValuesAreTakenWhenTheActionStarts) {
    node_->setOpacity(100);
    auto* fade = engine::FadeOut::create(1.0f);
    // Changed between create and runAction on purpose. Half way from 200 is 100; a start value
    // taken at creation would give 50.
    node_->setOpacity(200);
    node_->runAction(fade);
    testkit::stepFrames(3, 0.25f);
    EXPECT_EQ(node_->getOpacity(), 100);
}

TEST_F(TimedActionRules, ReversesPlayTheActionBackwards) {
    node_->setPosition(10.0f, 10.0f);
    node_->setScale(2.0f);
    node_->setSkewX(3.0f);
    // Three actions run side by side on one node because each drives another property. The
    // reverses move by (-30, 20), scale by 1/4 and 1/2, and skew by -6. From (10, 10), 2 and 3
    // that leads to (-20, 30), 0.5 and 1, and -3.
    node_->runAction(engine::MoveBy::create(0.5f, {30.0f, -20.0f})->reverse());
    node_->runAction(engine::ScaleBy::create(0.5f, 4.0f, 2.0f)->reverse());
    node_->runAction(engine::SkewBy::create(0.5f, 6.0f, 0.0f)->reverse());
    // Times 0, 0.25 and 0.5: the full length of these actions.
    testkit::stepFrames(3, 0.25f);
    EXPECT_EQ(node_->getPosition(), (engine::Vec2{-20.0f, 30.0f}));
    EXPECT_FLOAT_EQ(node_->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(node_->getScaleY(), 1.0f);
    EXPECT_FLOAT_EQ(node_->getSkewX(), -3.0f);
}

TEST_F(TimedActionRules, FadesReverseIntoEachOther) {
    // reverse() returns the common base FadeTo, so the casts are what tells the opposite fade from
    // a plain one.
    engine::FadeTo* out = engine::FadeIn::create(0.5f)->reverse();
    ASSERT_NE(dynamic_cast<engine::FadeOut*>(out), nullptr);
    EXPECT_NE(dynamic_cast<engine::FadeIn*>(engine::FadeOut::create(0.5f)->reverse()), nullptr);
    EXPECT_EQ(out->getDuration(), 0.5f);
    EXPECT_NE(engine::DelayTime::create(0.5f)->reverse(), nullptr);
}

TEST_F(TimedActionRules, ActionsWithoutAWayBackDoNotReverse) {
    // A "To" action knows its goal but not where it will start, so there is nothing to go back to.
    EXPECT_EQ(engine::MoveTo::create(1.0f, {})->reverse(), nullptr);
    EXPECT_EQ(engine::FadeTo::create(1.0f, 10)->reverse(), nullptr);
    EXPECT_EQ(engine::RotateTo::create(1.0f, 90.0f)->reverse(), nullptr);
    EXPECT_EQ(engine::ScaleTo::create(1.0f, 2.0f)->reverse(), nullptr);
    // The reverse would have to scale by 1/0.
    EXPECT_EQ(engine::ScaleBy::create(1.0f, 0.0f)->reverse(), nullptr);
}

TEST_F(TimedActionRules, AnOvershootingTimeKeepsOpacityInRange) {
    auto* fade = engine::FadeIn::create(1.0f);
    node_->setOpacity(200);
    fade->startWithTarget(node_.get());
    // Eases such as the back-out one pass times beyond 1. Here 200 + 1.1 × 55 = 260.5 has to stop
    // at 255, and time -5 gives 200 - 275 = -75, which has to stop at 0.
    fade->update(1.1f);
    EXPECT_EQ(node_->getOpacity(), 255);
    fade->update(-5.0f);
    EXPECT_EQ(node_->getOpacity(), 0);
}

TEST_F(TimedActionRules, WithoutATargetNothingHappens) {
    ActionInterval* actions[] = {engine::MoveBy::create(1.0f, {1.0f, 1.0f}),
                                 engine::MoveTo::create(1.0f, {}),
                                 engine::ScaleTo::create(1.0f, 2.0f),
                                 engine::ScaleBy::create(1.0f, 2.0f),
                                 engine::RotateTo::create(1.0f, 9.0f),
                                 engine::SkewBy::create(1.0f, 1.0f, 1.0f),
                                 engine::FadeIn::create(1.0f)};
    // Away from the origin, so that the move to (0, 0) would show if it reached this node.
    node_->setPosition(3.0f, 4.0f);
    for (ActionInterval* action : actions) {
        action->startWithTarget(nullptr);
        // Must do nothing to a null target, yet the action's state goes on: it is not done at half
        // time.
        action->update(0.5f);
        EXPECT_EQ(action->getTarget(), nullptr) << action->description();
        EXPECT_FALSE(action->isDone()) << action->description() << ": half way, not over";
    }
    // The one node around is not taken for the missing target.
    EXPECT_EQ(node_->getPosition(), engine::Vec2(3.0f, 4.0f));
    // The values of a fresh node; an action that found this node would have changed one of them.
    EXPECT_EQ(node_->getScaleX(), 1.0f);
    EXPECT_EQ(node_->getScaleY(), 1.0f);
    EXPECT_EQ(node_->getRotation(), 0.0f);
    EXPECT_EQ(node_->getSkewX(), 0.0f);
    EXPECT_EQ(node_->getOpacity(), 255);
}

TEST_F(TimedActionRules, ActionsStopWithTheirNode) {
    // Keeps the child alive once its parent lets go of it, so its position can still be read.
    engine::RefPtr<Node> child = Node::create();
    node_->addChild(child.get());
    child->runAction(engine::MoveBy::create(1.0f, {100.0f, 0.0f}));
    testkit::stepFrames(2, 0.25f);
    child->removeFromParent();
    // Enough frames to finish the move if it were still running; x stays at the 25 reached after
    // 0.25 seconds.
    testkit::stepFrames(4, 0.25f);
    EXPECT_FLOAT_EQ(child->getPositionX(), 25.0f);
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
}
