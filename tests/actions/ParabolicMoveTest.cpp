/*
 * Pins the curve of a hop and how it is driven. With u as the time given to update divided by the
 * duration, the expected offsets follow x = delta.x * u and y = 4 * delta.y * u * (1 - u), added
 * to where the node stood when the hop started. A start must therefore come before an update that
 * is to move anything. Depth is left untouched, and a time beyond the duration carries the curve
 * on below its starting height.
 */
#include "BalancedTest.h"

#include "actions/ActionWrapper.h"
#include "actions/ParabolicMove.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

#include <limits>
#include <ostream>

using engine::Node;
using engine::RefPtr;
using engine::Vec3;

namespace {

// One row of the table: the hop's duration and delta, the time t handed to update, and the
// expected offset from the start. t is in the same unit as the duration and may exceed it.
struct HopCase {
    float duration;
    Vec3 delta;
    float t;
    float x, y;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// HopCase. Failing rows then print their inputs instead of raw bytes.
void PrintTo(const HopCase& c, std::ostream* os) {
    *os << "d " << c.duration << " delta (" << c.delta.x << ", " << c.delta.y << ", " << c.delta.z << ") t "
        << c.t;
}

// WithParamInterface adds only the parameter; TestWithParam would bring in a second
// ::testing::Test base beside the one from the fixture.
class ParabolicMoveTest : public BalancedTest, public ::testing::WithParamInterface<HopCase> {};

} // namespace

TEST_P(ParabolicMoveTest, OffsetFollowsTheParabola) {
    const HopCase& c = GetParam();
    RefPtr<Node> node = Node::create();
    // Starting away from the origin shows that the hop adds to the position instead of setting it.
    node->setPosition3D({100.0f, 200.0f, 7.0f});
    RefPtr<ParabolicMove> hop = ParabolicMove::create(c.duration, c.delta);
    hop->startWithTarget(node.get());

    hop->update(c.t);

    EXPECT_NEAR(node->getPositionX() - 100.0f, c.x, 1e-4f);
    EXPECT_NEAR(node->getPositionY() - 200.0f, c.y, 1e-4f);
    EXPECT_EQ(node->getPositionZ(), 7.0f);
}

// In the last two rows, u = 0.375 / 0.75 = 0.5 gives y = 4 * 9 * 0.25 = 9, and u = 1 / 0.75 = 4/3
// gives x = 40 and y = 4 * 9 * 4/3 * -1/3 = -16.
INSTANTIATE_TEST_SUITE_P(Hops, ParabolicMoveTest,
                         ::testing::Values(HopCase{1.0f, {10, 5, 0}, 0.0f, 0, 0},     //
                                           HopCase{1.0f, {10, 5, 0}, 0.5f, 5, 5},     // the peak
                                           HopCase{1.0f, {10, 5, 0}, 1.0f, 10, 0},    // lands level
                                           HopCase{1.0f, {10, 5, 9}, 1.0f, 10, 0},    // depth unused
                                           HopCase{0.75f, {30, 9, 0}, 0.375f, 15, 9}, // a drop's peak
                                           HopCase{0.75f, {30, 9, 0}, 1.0f, 40, -16}));

using ParabolicMoveActionTest = BalancedTest;

TEST_F(ParabolicMoveActionTest, ThePlaneFormLeavesDepthAlone) {
    RefPtr<Node> node = Node::create();
    node->setPositionZ(3.0f);
    RefPtr<ParabolicMove> hop = ParabolicMove::create(1.0f, engine::Vec2{10.0f, 5.0f});
    hop->startWithTarget(node.get());
    hop->update(0.5f);
    EXPECT_EQ(node->getPosition3D(), (Vec3{5.0f, 5.0f, 3.0f}));
}

TEST_F(ParabolicMoveActionTest, ReverseAndCloneKeepTheDuration) {
    RefPtr<ParabolicMove> hop = ParabolicMove::create(0.5f, engine::Vec2{10.0f, 5.0f});
    ParabolicMove* back = hop->reverse();
    ParabolicMove* copy = hop->clone();
    ASSERT_NE(back, nullptr);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(back->getDuration(), 0.5f);
    EXPECT_EQ(copy->getDuration(), 0.5f);
    EXPECT_TRUE(engine::AutoreleasePool::getInstance().contains(back));

    RefPtr<Node> node = Node::create();
    back->startWithTarget(node.get());
    back->update(0.25f);
    // Here u = 0.25 / 0.5 = 0.5, where the original hop would be at (5, 5). The reversed one
    // negates both parts, so it dips below its start.
    EXPECT_NEAR(node->getPositionX(), -5.0f, 1e-4f);
    EXPECT_NEAR(node->getPositionY(), -5.0f, 1e-4f);
}

TEST_F(ParabolicMoveActionTest, WithoutATargetItDoesNothing) {
    RefPtr<ParabolicMove> hop = ParabolicMove::create(1.0f, engine::Vec2{10.0f, 5.0f});
    hop->update(0.5f);
    EXPECT_EQ(hop->getTarget(), nullptr);
    // Nor does it keep anything of that for a node it runs on later: it moves that node as a
    // fresh hop does.
    RefPtr<Node> node = Node::create();
    hop->startWithTarget(node.get());
    hop->update(0.5f);
    RefPtr<Node> fresh = Node::create();
    RefPtr<ParabolicMove> freshHop = ParabolicMove::create(1.0f, engine::Vec2{10.0f, 5.0f});
    freshHop->startWithTarget(fresh.get());
    freshHop->update(0.5f);
    EXPECT_EQ(node->getPosition3D(), fresh->getPosition3D());
    // Guards the comparison above, which two nodes that had both stayed at the origin would pass
    // as well.
    EXPECT_NE(fresh->getPosition3D(), Vec3{}) << "the fresh hop moved its node";
}

TEST_F(ParabolicMoveActionTest, DurationsThatBreakTheCurveAreRefused) {
    for (float d :
         {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()})
        EXPECT_EQ(ParabolicMove::create(d, engine::Vec2{10.0f, 5.0f}), nullptr) << d;
}

TEST_F(ParabolicMoveActionTest, RunsThroughAWrapperWithItsOwnClock) {
    RefPtr<Node> node = Node::create();
    ParabolicMove* hop = ParabolicMove::create(1.0f, engine::Vec2{10.0f, 5.0f});
    // The hop is started by hand because the wrapper is stepped below without a start of its own.
    hop->startWithTarget(node.get());
    RefPtr<ActionWrapper> wrapper = ActionWrapper::create(hop, false);
    wrapper->step(0.5f);
    EXPECT_NEAR(node->getPositionY(), 5.0f, 1e-4f);
    wrapper->step(0.5f);
    EXPECT_TRUE(wrapper->isDone());
    EXPECT_NEAR(node->getPositionX(), 10.0f, 1e-4f);
    EXPECT_NEAR(node->getPositionY(), 0.0f, 1e-4f);
}
