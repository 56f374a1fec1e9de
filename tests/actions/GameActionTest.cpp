/*
 * Checks a homing move step by step: an action gets a destination node and a node to move, and
 * position and done state are read after chosen time steps. The tests never set a speed or radius,
 * so the distances rest on the defaults of 1000 units per second and 10 units, which the last test
 * pins.
 */
#include "BalancedTest.h"

#include "actions/GameAction.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

using engine::Node;
using engine::RefPtr;
using engine::Vec2;

using GameActionTest = BalancedTest;

TEST_F(GameActionTest, HomesInAtItsSpeedUntilWithinTheArrivalRadius) {
    RefPtr<Node> mover = Node::create();
    RefPtr<Node> goal = Node::create();
    goal->setPosition(300.0f, 400.0f); // 500 away
    RefPtr<GameAction> action = GameAction::create();
    action->setDestNode(goal.get());
    action->startWithTarget(mover.get());

    action->step(0.1f); // 100 units along (0.6, 0.8)
    EXPECT_FLOAT_EQ(mover->getPositionX(), 60.0f);
    EXPECT_FLOAT_EQ(mover->getPositionY(), 80.0f);
    EXPECT_FALSE(action->isDone());

    action->step(0.395f); // 495 in all: 5 short of the goal
    EXPECT_NEAR(mover->getPosition().distance(goal->getPosition()), 5.0f, 1e-3f);
    // The 5 units left are within the default radius of 10, so the action is done without reaching
    // the goal itself.
    EXPECT_TRUE(action->isDone());
}

TEST_F(GameActionTest, OvershootsWithoutClamping) {
    RefPtr<Node> mover = Node::create();
    RefPtr<Node> goal = Node::create();
    goal->setPosition(50.0f, 0.0f);
    RefPtr<GameAction> action = GameAction::create();
    action->setDestNode(goal.get());
    action->startWithTarget(mover.get());

    // The step covers its full 100 units although the goal is only 50 away, which leaves the mover
    // 50 past it and outside the radius.
    action->step(0.1f);
    EXPECT_FLOAT_EQ(mover->getPositionX(), 100.0f);
    EXPECT_FALSE(action->isDone());
}

TEST_F(GameActionTest, IsNeverDoneWithoutATargetOrADestination) {
    RefPtr<Node> node = Node::create();
    RefPtr<GameAction> noDestination = GameAction::create();
    noDestination->startWithTarget(node.get());
    noDestination->step(1.0f);
    EXPECT_FALSE(noDestination->isDone());
    EXPECT_EQ(node->getPosition(), Vec2::ZERO);

    RefPtr<GameAction> noTarget = GameAction::create();
    noTarget->setDestNode(node.get());
    noTarget->step(1.0f);
    EXPECT_FALSE(noTarget->isDone());

    EXPECT_FLOAT_EQ(noTarget->getSpeed(), 1000.0f);
    EXPECT_FLOAT_EQ(noTarget->getArrivalRadius(), 10.0f);
}
