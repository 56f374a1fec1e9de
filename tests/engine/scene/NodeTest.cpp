#include "engine/scene/Node.h"
#include "CountingForever.h"
#include "engine/actions/Action.h"
#include "engine/scene/Scheduler.h"
#include "support/HeadlessDirector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

class NodeTest : public testkit::DirectorTest {
protected:
    void SetUp() override { scene = runScene(); }
    Scene* scene = nullptr;
};

// Counts its updates.
class Ticker : public Node {
public:
    static Ticker* create() {
        auto* node = new Ticker();
        node->autorelease();
        return node;
    }
    void update(float) override { ++updates; }
    int updates = 0;
};

std::vector<std::string> names(const Node* parent) {
    std::vector<std::string> out;
    for (const Node* child : parent->getChildren())
        out.push_back(child->getName());
    return out;
}

void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST_F(NodeTest, ChildrenAreOrderedByZWithArrivalOrderAmongEquals) {
    Node* parent = Node::create();
    parent->addChild(Node::create(), 1, "b1");
    parent->addChild(Node::create(), -1, "a");
    parent->addChild(Node::create(), 1, "b2");
    parent->addChild(Node::create(), 0, "zero");
    parent->addChild(Node::create(), 1, "b3");
    EXPECT_EQ(names(parent), (std::vector<std::string>{"a", "zero", "b1", "b2", "b3"}));

    parent->getChildByName("a")->setLocalZOrder(2);
    EXPECT_EQ(names(parent), (std::vector<std::string>{"zero", "b1", "b2", "b3", "a"}));
}

TEST_F(NodeTest, ChildrenAreFoundByNameAndTag) {
    Node* parent = Node::create();
    Node* tagged = Node::create();
    parent->addChild(tagged, 0, 7);
    parent->addChild(Node::create(), 0, "named");
    EXPECT_EQ(parent->getChildByTag(7), tagged);
    EXPECT_EQ(parent->getChildByName("named")->getParent(), parent);
    EXPECT_EQ(parent->getChildByTag(8), nullptr);
    EXPECT_EQ(parent->getChildByName("other"), nullptr);
    // The named child has no tag and the tagged one no name: neither is found by those.
    EXPECT_EQ(parent->getChildByTag(Node::INVALID_TAG), nullptr);
    EXPECT_EQ(parent->getChildByName(""), nullptr);
    parent->removeChildByName("");
    parent->removeChildByTag(Node::INVALID_TAG);
    EXPECT_EQ(parent->getChildrenCount(), 2u);
    parent->removeChildByTag(7);
    EXPECT_EQ(parent->getChildByTag(7), nullptr);
    parent->removeChildByName("named");
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST_F(NodeTest, ANodeHasOneParent) {
    Node* first = Node::create();
    Node* second = Node::create();
    Node* child = Node::create();
    first->addChild(child);
    second->addChild(child);
    first->addChild(first);
    EXPECT_EQ(child->getParent(), first);
    EXPECT_EQ(second->getChildrenCount(), 0u);
    EXPECT_EQ(first->getChildrenCount(), 1u);
}

TEST_F(NodeTest, RemovalWithCleanupStopsActionsAndUpdatesOfTheSubtree) {
    Node* parent = Node::create();
    Ticker* child = Ticker::create();
    parent->addChild(child);
    scene->addChild(parent);
    CountingForever* action = CountingForever::create();
    RefPtr<CountingForever> keepAction(action);
    child->runAction(action);
    child->scheduleUpdate();
    stepFrames(2);
    EXPECT_EQ(child->updates, 2);
    EXPECT_EQ(action->steps, 2);

    RefPtr<Node> keep(parent);
    parent->removeFromParent();
    EXPECT_FALSE(child->isRunning());
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(child->isUpdateScheduled());
    scene->addChild(parent); // back in the scene: nothing resumes
    stepFrames(2);
    EXPECT_EQ(child->updates, 2);
    EXPECT_EQ(action->steps, 2);
}

TEST_F(NodeTest, RemovalWithCleanupDropsTheTimersTheSubtreeOwns) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    scene->addChild(parent);
    int childFirings = 0, sceneFirings = 0;
    auto& scheduler = director().getScheduler();
    scheduler.schedule([&](float) { ++childFirings; }, child, 0.0f, -1, 0.0f, "tick");
    scheduler.schedule([&](float) { ++sceneFirings; }, scene, 0.0f, -1, 0.0f, "tick");
    stepFrames(2);
    const int before = childFirings;
    EXPECT_GT(before, 0);

    parent->removeFromParent(); // frees the child too: its timer must not outlive it
    EXPECT_FALSE(scheduler.isScheduled("tick", child));
    stepFrames(2);
    EXPECT_EQ(childFirings, before);
    EXPECT_TRUE(scheduler.isScheduled("tick", scene));
    EXPECT_EQ(sceneFirings, before + 2);
}

TEST_F(NodeTest, RemovalWithoutCleanupPausesAndResumes) {
    Ticker* child = Ticker::create();
    RefPtr<Ticker> keep(child);
    scene->addChild(child);
    child->scheduleUpdate();
    stepFrames(1);
    child->removeFromParentAndCleanup(false);
    stepFrames(1);
    EXPECT_EQ(child->updates, 1);
    scene->addChild(child);
    stepFrames(1);
    EXPECT_EQ(child->updates, 2);
}

TEST_F(NodeTest, ANodeDestroyedDuringUpdatesIsNotUpdatedAgain) {
    // The first ticker's update removes (and so destroys) the second one.
    struct Remover : Ticker {
        Node* victim = nullptr;
        void update(float) override {
            if (victim)
                victim->removeFromParent();
            victim = nullptr;
        }
    };
    auto* remover = new Remover();
    remover->autorelease();
    Ticker* victim = Ticker::create();
    remover->victim = victim;
    scene->addChild(remover);
    scene->addChild(victim);
    remover->scheduleUpdate();
    victim->scheduleUpdate();
    stepFrames(2); // would touch freed memory if the victim were updated
    EXPECT_EQ(scene->getChildrenCount(), 1u);
}

struct ConversionCase {
    const char* what;
    Vec2 anchor;
    bool ignoreAnchor;
    Vec2 scale;
    float rotation;
    Vec2 skew;
    Vec2 nodePoint;
    Vec2 worldPoint;
};

TEST_F(NodeTest, NodeAndWorldConversions) {
    // A 100 × 50 node at (200, 100) in a parent at (10, 20).
    const std::vector<ConversionCase> cases{
        {"anchor bottom left", {0, 0}, false, {1, 1}, 0, {0, 0}, {10, 5}, {220, 125}},
        {"anchor middle", {0.5f, 0.5f}, false, {1, 1}, 0, {0, 0}, {0, 0}, {160, 95}},
        {"ignore anchor", {0.5f, 0.5f}, true, {1, 1}, 0, {0, 0}, {0, 0}, {210, 120}},
        {"ignore anchor, scaled about the anchor", {0.5f, 0.5f}, true, {2, 2}, 0, {0, 0}, {50, 25}, {260, 145}},
        {"ignore anchor, scaled corner", {0.5f, 0.5f}, true, {2, 2}, 0, {0, 0}, {0, 0}, {160, 95}},
        {"ignore anchor, turned", {0.5f, 0.5f}, true, {1, 1}, 90, {0, 0}, {100, 25}, {260, 95}},
        {"rotation and scale about the anchor", {0.5f, 0.5f}, false, {2, 1}, 90, {0, 0}, {60, 25}, {210, 100}},
        {"scale about the anchor", {0.5f, 0.5f}, false, {2, 3}, 0, {0, 0}, {50, 25}, {210, 120}},
        {"scaled corner", {0.5f, 0.5f}, false, {2, 3}, 0, {0, 0}, {0, 0}, {110, 45}},
        {"quarter turn clockwise", {0, 0}, false, {1, 1}, 90, {0, 0}, {10, 0}, {210, 110}},
        {"skew x", {0, 0}, false, {1, 1}, 0, {45, 0}, {0, 10}, {220, 130}},
        {"skew y", {0, 0}, false, {1, 1}, 0, {0, 45}, {10, 0}, {220, 130}},
    };
    Node* parent = Node::create();
    parent->setPosition(10, 20);
    scene->addChild(parent);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Node* node = Node::create();
        node->setContentSize({100, 50});
        node->setPosition(200, 100);
        node->setAnchorPoint(c.anchor);
        node->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
        node->setScale(c.scale.x, c.scale.y);
        node->setRotation(c.rotation);
        node->setSkewX(c.skew.x);
        node->setSkewY(c.skew.y);
        parent->addChild(node);
        expectNear(node->convertToWorldSpace(c.nodePoint), c.worldPoint);
        expectNear(node->convertToNodeSpace(c.worldPoint), c.nodePoint);
        parent->removeChild(node);
    }
}

TEST_F(NodeTest, ConversionsComposeThroughTransformedAncestors) {
    // A parent turned a quarter clockwise and doubled: a child's x axis points down the world.
    Node* parent = Node::create();
    parent->setPosition(10, 20);
    parent->setRotation(90);
    parent->setScale(2.0f);
    Node* child = Node::create();
    child->setPosition(5, 0);
    parent->addChild(child);
    scene->addChild(parent);
    expectNear(child->convertToWorldSpace({1, 0}), {10, 8});
    expectNear(child->convertToWorldSpace({0, 1}), {12, 10});
    expectNear(child->convertToNodeSpace({10, 8}), {1, 0});

    // Every kind of transform on three levels: world and node space stay inverse.
    Node* grandchild = Node::create();
    grandchild->setContentSize({40, 30});
    grandchild->setAnchorPoint({0.25f, 0.75f});
    grandchild->setPosition(-7, 13);
    grandchild->setRotation(-33);
    grandchild->setScale(0.5f, 1.5f);
    grandchild->setSkewX(20);
    grandchild->setSkewY(-10);
    child->setSkewX(15);
    child->addChild(grandchild);
    for (const Vec2 p : {Vec2{0, 0}, Vec2{40, 30}, Vec2{-12.5f, 7}}) {
        expectNear(grandchild->convertToNodeSpace(grandchild->convertToWorldSpace(p)), p);
        expectNear(grandchild->convertToNodeSpaceAR(grandchild->convertToWorldSpaceAR(p)), p);
    }
}

TEST_F(NodeTest, ConversionsFromTheAnchorAndTheBoundingBox) {
    Node* node = Node::create();
    node->setContentSize({100, 50});
    node->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    node->setPosition(200, 100);
    node->setScale(2.0f);
    scene->addChild(node);
    expectNear(node->convertToWorldSpaceAR({0, 0}), {200, 100});
    expectNear(node->convertToNodeSpaceAR({220, 100}), {10, 0});
    EXPECT_EQ(node->getBoundingBox(), Rect(100, 50, 200, 100));
}

TEST_F(NodeTest, OpacityAndColourCascadeOnlyWhereEnabled) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    parent->setColor({255, 0, 128});
    child->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    EXPECT_EQ(child->getDisplayedColor(), Color3B::WHITE);
    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(child->getDisplayedColor(), (Color3B{255, 0, 128}));
    EXPECT_EQ(child->getOpacity(), 128); // its own value is unchanged
}

TEST_F(NodeTest, OpacityCascadesLevelByLevel) {
    // Each node passes its displayed opacity on only when it cascades itself.
    struct Case {
        bool grandparentCascades, parentCascades;
        std::uint8_t parentShows, childShows;
    };
    const std::vector<Case> cases{
        {false, false, 128, 255},
        {false, true, 128, 128},
        {true, false, 64, 255},
        {true, true, 64, 64},
    };
    Node* grandparent = Node::create();
    Node* parent = Node::create();
    Node* child = Node::create();
    grandparent->addChild(parent);
    parent->addChild(child);
    scene->addChild(grandparent);
    grandparent->setOpacity(128);
    parent->setOpacity(128);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.grandparentCascades << c.parentCascades);
        grandparent->setCascadeOpacityEnabled(c.grandparentCascades);
        parent->setCascadeOpacityEnabled(c.parentCascades);
        EXPECT_EQ(parent->getDisplayedOpacity(), c.parentShows);
        EXPECT_EQ(child->getDisplayedOpacity(), c.childShows);
    }
    // A top faded out hides the whole cascading chain.
    grandparent->setCascadeOpacityEnabled(true);
    parent->setCascadeOpacityEnabled(true);
    grandparent->setOpacity(0);
    EXPECT_EQ(child->getDisplayedOpacity(), 0);
}

TEST_F(NodeTest, NegativeZChildrenDrawBeforeTheirParent) {
    Node* parent = Node::create();
    parent->setName("parent");
    std::vector<std::string> drawn;
    struct Recorder : Node {
        std::vector<std::string>* out = nullptr;
        void draw(Renderer&, const AffineTransform&) override { out->push_back(getName()); }
    };
    auto make = [&](const std::string& name) {
        auto* r = new Recorder();
        r->autorelease();
        r->out = &drawn;
        r->setName(name);
        return r;
    };
    Recorder* root = make("root");
    root->addChild(make("front"), 1);
    root->addChild(make("back"), -1);
    Recorder* hidden = make("hidden");
    hidden->setVisible(false);
    hidden->addChild(make("under hidden"));
    root->addChild(hidden);
    scene->addChild(root);
    stepFrames(1);
    EXPECT_EQ(drawn, (std::vector<std::string>{"back", "root", "front"}));
}

} // namespace
