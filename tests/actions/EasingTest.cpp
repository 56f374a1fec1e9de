/*
 * Checks the easing curves first as plain functions, then inside the actions that apply them. The
 * action tests pick starts and offsets whose eased result is easy to work out, and feed in the
 * progress through update or by stepping an ActionWrapper. A curve may rise above 1 or end at 0,
 * so an inner action can overshoot its goal or finish back where it began. Cloning and refused
 * input are covered at the end.
 */
#include "BalancedTest.h"

#include "actions/ActionWrapper.h"
#include "actions/CustomEase.h"
#include "actions/EaseBounce.h"
#include "actions/Easings.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <ostream>

using engine::Node;
using engine::RefPtr;

namespace {

// One row of the curve table. The name travels with the function because a function pointer alone
// would not tell which curve failed.
struct CurvePoint {
    const char* curve;
    float (*f)(float);
    float t;
    float value;
};

// GoogleTest finds this function through the argument's namespace, so it must stay beside
// CurvePoint; without it a failing parameter would be printed as raw bytes.
void PrintTo(const CurvePoint& p, std::ostream* os) {
    *os << p.curve << "(" << p.t << ")";
}

class CurveTest : public ::testing::TestWithParam<CurvePoint> {};

} // namespace

TEST_P(CurveTest, Value) {
    const CurvePoint& p = GetParam();
    EXPECT_NEAR(p.f(p.t), p.value, 1e-5f) << p.curve << "(" << p.t << ")";
}

// The bounce rows take the edges and the middles of the quarters: the middles give 1, 0.8, 0.6 and
// 0.3, and the sampled edges give 0. The hops of kJumping are lower each time as well, with 1,
// 0.75 and 0.5 at 0.175, 0.525 and 0.85. kBackOut is already past 1 halfway through.
INSTANTIATE_TEST_SUITE_P(Curves, CurveTest,
                         ::testing::Values(CurvePoint{"kBackOut", Easings::kBackOut, 0.0f, 0.0f},
                                           CurvePoint{"kBackOut", Easings::kBackOut, 1.0f, 1.0f},
                                           CurvePoint{"kBackOut", Easings::kBackOut, 0.5f, 1.0876975f},
                                           CurvePoint{"kLinear", Easings::kLinear, 0.3f, 0.3f},
                                           CurvePoint{"kJumping", Easings::kJumping, 0.0f, 0.0f},
                                           CurvePoint{"kJumping", Easings::kJumping, 0.175f, 1.0f},
                                           CurvePoint{"kJumping", Easings::kJumping, 0.35f, 0.0f},
                                           CurvePoint{"kJumping", Easings::kJumping, 0.525f, 0.75f},
                                           CurvePoint{"kJumping", Easings::kJumping, 0.85f, 0.5f},
                                           CurvePoint{"kJumping", Easings::kJumping, 1.0f, 0.0f},
                                           CurvePoint{"bounce", EaseBounce::bounce, 0.0f, 0.0f},
                                           CurvePoint{"bounce", EaseBounce::bounce, 0.125f, 1.0f},
                                           CurvePoint{"bounce", EaseBounce::bounce, 0.25f, 0.0f},
                                           CurvePoint{"bounce", EaseBounce::bounce, 0.375f, 0.8f},
                                           CurvePoint{"bounce", EaseBounce::bounce, 0.625f, 0.6f},
                                           CurvePoint{"bounce", EaseBounce::bounce, 0.875f, 0.3f},
                                           CurvePoint{"bounce", EaseBounce::bounce, 1.0f, 0.0f}));

TEST(BackOutCurve, PeaksAboutATenthPastTheEndNearTwoThirdsOfTheWay) {
    float peak = 0.0f, peakAt = 0.0f;
    // Samples the curve every 0.001, which places the peak well within the tolerance of 0.01. The
    // expected top is about 1.1, at t near 0.58.
    for (int i = 0; i <= 1000; ++i) {
        float t = static_cast<float>(i) / 1000.0f;
        if (Easings::kBackOut(t) > peak) {
            peak = Easings::kBackOut(t);
            peakAt = t;
        }
    }
    EXPECT_NEAR(peak, 1.1f, 0.01f);
    EXPECT_NEAR(peakAt, 0.58f, 0.01f);
}

using EaseTest = BalancedTest;

TEST_F(EaseTest, CustomEaseFeedsTheCurveToTheInnerAction) {
    RefPtr<Node> node = Node::create();
    node->setScale(0.1f);
    RefPtr<CustomEase> ease = CustomEase::create(engine::ScaleTo::create(0.5f, 1.0f), Easings::kBackOut);
    EXPECT_EQ(ease->getDuration(), 0.5f);
    ease->startWithTarget(node.get());

    ease->update(0.5f);
    // The scale spans 0.9 from its start at 0.1. With the curve at about 1.0877, that gives 0.1 +
    // 0.979 = 1.079, beyond the goal of 1.
    EXPECT_NEAR(node->getScale(), 0.1f + 0.9f * Easings::kBackOut(0.5f), 1e-5f);
    ease->update(1.0f);
    EXPECT_NEAR(node->getScale(), 1.0f, 1e-5f);
}

TEST_F(EaseTest, CustomEaseTakesAnyFunction) {
    RefPtr<Node> node = Node::create();
    RefPtr<CustomEase> ease =
        CustomEase::create(engine::MoveBy::create(1.0f, {100.0f, 0.0f}), [](float t) { return t * t; });
    ease->startWithTarget(node.get());
    ease->update(0.5f);
    // The curve turns 0.5 into 0.25, so the node has covered a quarter of the 100 units.
    EXPECT_FLOAT_EQ(node->getPositionX(), 25.0f);
}

TEST_F(EaseTest, AJumpingMoveEndsWhereItBegan) {
    RefPtr<Node> node = Node::create();
    node->setPosition(5.0f, 5.0f);
    auto* ease = CustomEase::create(engine::MoveBy::create(1.0f, {0.0f, 100.0f}), Easings::kJumping);
    ease->startWithTarget(node.get());
    RefPtr<ActionWrapper> wrapper = ActionWrapper::create(ease, false);

    float highest = 0.0f;
    while (!wrapper->isDone()) {
        // About 40 such steps cover the 1 s move. The seventh lands on 0.175, where the curve is
        // 1, so the highest point comes to 5 + 100 = 105.
        wrapper->step(0.025f);
        highest = std::max(highest, node->getPositionY());
    }
    EXPECT_NEAR(highest, 105.0f, 0.5f);
    // The curve returns to 0 at the end, which leaves the node at its starting height of 5.
    EXPECT_NEAR(node->getPositionY(), 5.0f, 1e-3f);
}

TEST_F(EaseTest, EaseBounceBouncesTheInnerActionBackToItsStart) {
    RefPtr<Node> node = Node::create();
    RefPtr<EaseBounce> ease = EaseBounce::create(engine::MoveBy::create(2.0f, {0.0f, 50.0f}));
    EXPECT_EQ(ease->getDuration(), 2.0f);
    ease->startWithTarget(node.get());
    ease->update(0.375f);
    // The bounce curve gives 0.8 at 0.375, and 0.8 of 50 is 40. update takes a share of the
    // duration, so the 2 s play no part here.
    EXPECT_NEAR(node->getPositionY(), 40.0f, 1e-4f);
    ease->update(1.0f);
    EXPECT_NEAR(node->getPositionY(), 0.0f, 1e-4f);
}

TEST_F(EaseTest, ClonesCopyTheInnerActionAndTheCurve) {
    RefPtr<CustomEase> ease =
        CustomEase::create(engine::MoveBy::create(1.0f, {100.0f, 0.0f}), [](float t) { return t * t; });
    RefPtr<CustomEase> copy = ease->clone();
    ASSERT_NE(copy.get(), nullptr);
    // The copy needs an inner action of its own; with a shared one, starting the copy would also
    // move the original's action to the new node.
    EXPECT_NE(copy->getInnerAction(), ease->getInnerAction());

    RefPtr<Node> node = Node::create();
    copy->startWithTarget(node.get());
    copy->update(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 25.0f);

    RefPtr<EaseBounce> bounce = EaseBounce::create(engine::MoveBy::create(1.0f, {0.0f, 10.0f}));
    EXPECT_NE(bounce->clone(), nullptr);
}

TEST_F(EaseTest, RefusesNothingToEaseAndAnEmptyCurve) {
    EXPECT_EQ(CustomEase::create(nullptr, Easings::kLinear), nullptr);
    // The move is created before the ease is refused, and the fixture still counts live objects
    // afterwards, so the refusal must not leave the move held.
    EXPECT_EQ(CustomEase::create(engine::MoveBy::create(1.0f, {}), nullptr), nullptr);
    EXPECT_EQ(EaseBounce::create(nullptr), nullptr);
}
