// Random trees whose handlers add and remove children, siblings and parents while the engine
// walks them: entering, leaving, per-frame updates, timers, actions, touches and widget
// clicks. Run under AddressSanitizer, a walk that touches a node freed by a handler fails
// the run; in any build the tree must stay consistent after every operation.

#include "HookNode.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/events/EventListener.h"
#include "engine/scene/Action.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Scheduler.h"
#include "engine/ui/Widget.h"
#include "support/Gestures.h"
#include "support/HeadlessDirector.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr int kOperations = 10000;
constexpr unsigned kSeed = 20261224;
// Bounds that keep the random trees small enough to check after every operation.
constexpr std::size_t kMaxNodes = 160;
constexpr std::size_t kMaxKept = 12;
constexpr int kMaxNesting = 3;

// An action that changes the tree around its node on some of its steps.
class MutatingAction : public Action {
public:
    static MutatingAction* create(std::function<void(Node&)> mutate, int steps) {
        auto* action = new MutatingAction();
        action->mutate_ = std::move(mutate);
        action->stepsLeft_ = steps;
        action->autorelease();
        return action;
    }
    bool isDone() const override { return stepsLeft_ <= 0; }
    void step(float) override {
        --stepsLeft_;
        if (target_)
            mutate_(*target_);
    }

private:
    std::function<void(Node&)> mutate_;
    int stepsLeft_ = 0;
};

class SceneGraphStressTest : public testkit::DirectorTest {
protected:
    void SetUp() override {
        liveBefore_ = Ref::liveObjects();
        scene_ = runScene();
    }
    void TearDown() override {
        active_ = false; // the scene's last exit runs no more random handlers
        kept_.clear();
        testkit::DirectorTest::TearDown();
        AutoreleasePool::getInstance().drain();
        EXPECT_EQ(Ref::liveObjects(), liveBefore_) << "engine objects left alive";
    }

    unsigned pick(unsigned below) { return std::uniform_int_distribution<unsigned>(0, below - 1)(random_); }
    bool chance(unsigned percent) { return pick(100) < percent; }

    // Every node of the running scene, parents before their children.
    std::vector<Node*> sceneNodes() const {
        std::vector<Node*> nodes;
        collect(scene_, nodes);
        return nodes;
    }
    static void collect(Node* node, std::vector<Node*>& out) {
        out.push_back(node);
        for (Node* child : node->getChildren())
            collect(child, out);
    }
    static bool isInSubtree(const Node* node, const Node* root) {
        for (const Node* n = node; n; n = n->getParent())
            if (n == root)
                return true;
        return false;
    }
    RefPtr<Node> anySceneNode() {
        const std::vector<Node*> nodes = sceneNodes();
        return RefPtr<Node>(nodes[pick(static_cast<unsigned>(nodes.size()))]);
    }
    std::size_t nodeCount() const { return sceneNodes().size() + kept_.size(); }

    // A fresh node with random handlers: a hook node (life handlers, perhaps an update and a
    // touch listener) or a touch-enabled widget that covers the window.
    Node* freshNode() {
        if (chance(20)) {
            Widget* widget = Widget::create();
            widget->setContentSize({960.0f, 640.0f});
            widget->setPosition(480.0f, 320.0f);
            widget->setTouchEnabled(true);
            widget->setSwallowTouches(chance(30));
            widget->addClickEventListener([this](Ref* sender) { mutate(*static_cast<Node*>(sender)); });
            return widget;
        }
        HookNode* node = HookNode::create();
        auto hook = [this](HookNode& self) { mutate(self); };
        if (chance(50))
            node->enterHook = hook;
        if (chance(30))
            node->transitionHook = hook;
        if (chance(50))
            node->exitHook = hook;
        if (chance(20))
            node->cleanupHook = hook;
        if (chance(40)) {
            node->updateHook = hook;
            node->scheduleUpdate();
        }
        if (chance(30))
            listenForTouches(node);
        return node;
    }

    void listenForTouches(Node* node) {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(chance(20));
        const bool claims = chance(70);
        listener->onTouchBegan = [this, node, claims](Touch*, Event*) {
            mutate(*node);
            return claims;
        };
        listener->onTouchMoved = [this, node](Touch*, Event*) { mutate(*node); };
        listener->onTouchEnded = [this, node](Touch*, Event*) { mutate(*node); };
        listener->onTouchCancelled = [this, node](Touch*, Event*) { mutate(*node); };
        director().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, node);
    }

    // Adds `child` (which has no parent) under `parent`, unless that would make a cycle.
    void adopt(Node& parent, Node& child) {
        if (child.getParent() || isInSubtree(&parent, &child))
            return;
        parent.addChild(&child, static_cast<int>(pick(5)) - 2);
    }

    // What a handler of `self` does: nothing, or one change of the tree near it or anywhere.
    // Handlers keep what they work on alive for as long as they use it.
    void mutate(Node& node) {
        if (!active_ || nesting_ >= kMaxNesting || !chance(35))
            return;
        ++nesting_;
        const RefPtr<Node> self(&node);
        const RefPtr<Node> parent(self->getParent());
        switch (pick(11)) {
        case 0: // a child
        case 9:
        case 10:
            if (nodeCount() < kMaxNodes)
                adopt(*self, *freshNode());
            break;
        case 1: // a sibling
            if (parent && nodeCount() < kMaxNodes)
                adopt(*parent, *freshNode());
            break;
        case 2: // a sibling goes
            if (parent && parent->getChildrenCount() > 0) {
                const RefPtr<Node> sibling(
                    parent->getChildren()[pick(static_cast<unsigned>(parent->getChildrenCount()))]);
                sibling->removeFromParentAndCleanup(chance(70));
            }
            break;
        case 3: // the node itself goes
            self->removeFromParentAndCleanup(chance(70));
            break;
        case 4: // its parent goes
            if (parent)
                parent->removeFromParentAndCleanup(chance(70));
            break;
        case 5: // its children go
            self->removeAllChildrenWithCleanup(chance(70));
            break;
        case 6: // any node of the scene goes
            if (RefPtr<Node> victim = anySceneNode(); victim.get() != scene_)
                victim->removeFromParentAndCleanup(chance(70));
            break;
        case 7: // the node moves elsewhere in the scene
            if (RefPtr<Node> target = anySceneNode(); !isInSubtree(target.get(), self.get())) {
                self->removeFromParentAndCleanup(false);
                adopt(*target, *self);
            }
            break;
        case 8: // a sibling changes its place in the drawing order
            if (parent && parent->getChildrenCount() > 0)
                parent->getChildren()[pick(static_cast<unsigned>(parent->getChildrenCount()))]->setLocalZOrder(
                    static_cast<int>(pick(5)) - 2);
            break;
        }
        --nesting_;
    }

    // One operation of the driver: what a screen, the director or a finger does between or
    // during frames.
    void operate() {
        switch (pick(15)) {
        case 0:
        case 1:
        case 12:
        case 13:
        case 14: // a new node somewhere
            if (nodeCount() < kMaxNodes) {
                const RefPtr<Node> parent = anySceneNode();
                adopt(*parent, *freshNode());
            }
            break;
        case 2: { // a node leaves, with or without cleanup
            const RefPtr<Node> node = anySceneNode();
            if (node.get() != scene_)
                node->removeFromParentAndCleanup(chance(60));
            break;
        }
        case 3: // a screen keeps a node aside for later, or lets one go
            if (kept_.size() < kMaxKept && chance(60)) {
                if (RefPtr<Node> node = anySceneNode(); node.get() != scene_) {
                    kept_.push_back(node);
                    node->removeFromParentAndCleanup(false);
                }
            } else if (!kept_.empty()) {
                kept_.erase(kept_.begin() + pick(static_cast<unsigned>(kept_.size())));
            }
            break;
        case 4: // a kept node comes back
            if (!kept_.empty()) {
                const RefPtr<Node> node = kept_[pick(static_cast<unsigned>(kept_.size()))];
                const RefPtr<Node> parent = anySceneNode();
                adopt(*parent, *node);
            }
            break;
        case 5: { // a node's children are cleared
            const RefPtr<Node> node = anySceneNode();
            if (node.get() != scene_ || chance(10))
                node->removeAllChildrenWithCleanup(chance(70));
            break;
        }
        case 6: { // an action that changes the tree as it runs
            const RefPtr<Node> node = anySceneNode();
            node->runAction(MutatingAction::create([this](Node& target) { mutate(target); },
                                                   1 + static_cast<int>(pick(4))));
            break;
        }
        case 7: { // a timer owned by a node that changes the tree when it fires
            Node* owner = anySceneNode().get();
            director().getScheduler().schedule(
                [this, owner](float) { mutate(*owner); }, owner, 0.0f, static_cast<int>(pick(3)), 0.0f,
                "stress");
            break;
        }
        case 8:
        case 9: // frames: updates, timers, actions, drawing, the end of the frame
            stepFrames(1 + static_cast<int>(pick(2)));
            break;
        case 10: // a finger
            touch();
            break;
        case 11: { // the whole subtree of a kept node runs its life without the scene
            if (!kept_.empty()) {
                const RefPtr<Node> node = kept_[pick(static_cast<unsigned>(kept_.size()))];
                if (!node->getParent())
                    node->cleanup();
            }
            break;
        }
        }
    }

    void touch() {
        const Vec2 at{static_cast<float>(pick(960)), static_cast<float>(pick(640))};
        const int id = static_cast<int>(pick(2));
        switch (pick(4)) {
        case 0:
            testkit::touchDown(at, id);
            break;
        case 1:
            testkit::touchMove(at, id);
            break;
        case 2:
            testkit::touchUp(at, id);
            break;
        default:
            testkit::touchCancel(at, id);
            break;
        }
    }

    // The tree of the running scene is running throughout and every parent link matches; the
    // nodes kept aside out of the scene, and their subtrees, are not running.
    void expectConsistent(int operation) {
        std::set<const Node*> seen;
        for (Node* node : sceneNodes()) {
            ASSERT_TRUE(seen.insert(node).second) << "a node twice in the tree, operation " << operation;
            ASSERT_TRUE(node->isRunning()) << "a node of the scene not running, operation " << operation;
            for (Node* child : node->getChildren())
                ASSERT_EQ(child->getParent(), node) << "operation " << operation;
        }
        for (const RefPtr<Node>& kept : kept_) {
            if (isInSubtree(kept.get(), scene_))
                continue;
            std::vector<Node*> subtree;
            collect(kept.get(), subtree);
            for (const Node* node : subtree)
                ASSERT_FALSE(node->isRunning()) << "a node out of the scene running, operation " << operation;
        }
    }

    std::mt19937 random_{kSeed};
    Scene* scene_ = nullptr;
    std::vector<RefPtr<Node>> kept_;
    bool active_ = true;
    int nesting_ = 0;
    long liveBefore_ = 0;
};

TEST_F(SceneGraphStressTest, HandlersChangingTheTreeDuringEveryWalkLeaveItConsistent) {
    for (int operation = 0; operation < kOperations; ++operation) {
        operate();
        expectConsistent(operation);
        if (HasFatalFailure())
            return;
    }
    // The run did build and tear down trees rather than idle on an empty scene.
    EXPECT_GT(nodeCount(), 1u);
}

} // namespace
