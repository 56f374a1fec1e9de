#include "RunnerFixture.h"
#include "engine/scene/Action.h"
#include "engine/scene/ActionManager.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// An action whose one step takes its node out of the scene and then still moves it, as a
// "remove myself, then settle" step of a game's action does.
class LeaveAndMove : public Action {
public:
    static LeaveAndMove* create() {
        auto* action = new LeaveAndMove();
        action->autorelease();
        return action;
    }
    bool isDone() const override { return stepped_; }
    void step(float) override {
        stepped_ = true;
        target_->removeFromParent();
        target_->setPosition(1.0f, 2.0f);
    }

private:
    bool stepped_ = false;
};

using ActionManagerTest = RunnerFixture;

TEST_F(ActionManagerTest, AStepMayTakeItsNodeOutOfTheSceneAndGoOnWithIt) {
    Node* node = Node::create();
    scene_->addChild(node);
    node->runAction(LeaveAndMove::create());
    AutoreleasePool::getInstance().drain(); // the scene is the node's one owner
    testkit::stepFrames(2);
    EXPECT_EQ(scene_->getChildrenCount(), 1u); // only the fixture's own node is left
}

} // namespace
