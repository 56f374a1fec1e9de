/*
 * Checks the scene graph from two sides. The first tests change a tree from outside and look at
 * child order, lookup, removal, coordinate conversion, cascading opacity and colour, and drawing
 * order. The later ones use HookNode to change the tree from inside a handler, while the parent is
 * still walking its children. Node lifetimes carry much of the meaning: a raw pointer is good only
 * while a parent, a RefPtr or a pending pool release holds the node, so tests hold whatever they
 * read after a removal and drain the pool where a removal has to destroy.
 */
#include "CountingForever.h"
#include "HookNode.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Action.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"
#include "support/HeadlessDirector.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace {

// Gives each test a scene that is already running, so a node added to it enters at once. The scene
// pointer takes no reference of its own.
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

// Lists the names in the order getChildren gives them, so a comparison checks the sorting as well
// as which children are present. A child without a name still takes a place in the list.
std::vector<std::string> names(const Node* parent) {
    std::vector<std::string> out;
    for (const Node* child : parent->getChildren())
        out.push_back(child->getName());
    return out;
}

// The tolerance is for rotation and skew, whose sines and tangents are rounded: a quarter turn
// does not give an exact 0 in floating point.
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
    // Neither the order of adding nor the names alone give this result: -1 comes first, then 0,
    // then the three at 1 as they arrived, although others were added between them.
    EXPECT_EQ(names(parent), (std::vector<std::string>{"a", "zero", "b1", "b2", "b3"}));

    // A change of z on a child already in place must re-sort too: "a" goes from the front (-1) to
    // the end (2), and the three equals keep their order.
    parent->getChildByName("a")->setLocalZOrder(2);
    EXPECT_EQ(names(parent), (std::vector<std::string>{"zero", "b1", "b2", "b3", "a"}));
}

TEST_F(NodeTest, ChildrenAreFoundByNameAndTag) {
    Node* parent = Node::create();
    Node* tagged = Node::create();
    // The type of the third argument picks the overload: a number is a tag, a string is a name.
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
    // Removal follows the same rule as lookup: INVALID_TAG selects nothing, so the untagged child
    // stays and the count is still 2.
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
    // Both this call and the next must change nothing: a child that has a parent is not moved to
    // another one, and a node cannot become its own child, which would close a cycle.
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

    // The frames above have drained the pool, so the scene is the parent's last owner. Without
    // keep the removal would destroy the parent and the child that is examined next.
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
    // Same key, different owner: removing the child's timer must go by owner and key together, or
    // this one would stop as well.
    scheduler.schedule([&](float) { ++sceneFirings; }, scene, 0.0f, -1, 0.0f, "tick");
    stepFrames(2);
    // The count is read rather than assumed to be 2, so the test does not depend on whether a new
    // timer already fires in its first frame.
    const int before = childFirings;
    EXPECT_GT(before, 0);

    parent->removeFromParent(); // frees the child too: its timer must not outlive it
    // The child is gone by now, so the pointer may serve only as a key for the lookup and must not
    // be followed.
    EXPECT_FALSE(scheduler.isScheduled("tick", child));
    stepFrames(2);
    EXPECT_EQ(childFirings, before);
    EXPECT_TRUE(scheduler.isScheduled("tick", scene));
    // Both timers were started alike and had fired equally often, so the scene's count is before
    // plus the two frames since.
    EXPECT_EQ(sceneFirings, before + 2);
}

TEST_F(NodeTest, RemovalWithoutCleanupPausesAndResumes) {
    Ticker* child = Ticker::create();
    RefPtr<Ticker> keep(child);
    scene->addChild(child);
    child->scheduleUpdate();
    stepFrames(1);
    // Without cleanup the update stays scheduled but waits. The frame outside the scene leaves the
    // count at 1, and adding the node back brings it to 2 with no new scheduleUpdate.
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
            // The removal may have been the victim's end, so the pointer is cleared before the
            // second frame could use it.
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
    // Two frames are needed: during the first, the pool still holds the victim's pending release,
    // so the node is only destroyed when that frame ends. The second would then reach a dead node.
    stepFrames(2); // would touch freed memory if the victim were updated
    EXPECT_EQ(scene->getChildrenCount(), 1u);
}

// One node setup and a pair of points that must map onto each other. nodePoint is measured from
// the node's bottom left corner, anchor is a fraction of the content size, and angles are in
// degrees with a positive rotation clockwise.
struct ConversionCase {
    const char* what;
    Vec2 anchor;
    // When set, the position places the bottom left corner instead of the anchor, but scale and
    // rotation still pivot about the anchor.
    bool ignoreAnchor;
    Vec2 scale;
    float rotation;
    Vec2 skew;
    Vec2 nodePoint;
    Vec2 worldPoint;
};

// Worked row, rotation and scale about the anchor: the anchor (50, 25) lies at world (210, 120).
// Point (60, 25) is (10, 0) from it, scaled to (20, 0), turned clockwise to (0, -20), and so lands
// on (210, 100). Turning before scaling would give (210, 110), so the row also fixes the order.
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
    // The parent only shifts, so each expected world point is the point in the parent's space plus
    // (10, 20).
    parent->setPosition(10, 20);
    scene->addChild(parent);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new node for each row, so no transform setting carries over from the row before.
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
    // Traced: (1, 0) is (6, 0) in the parent, doubled to (12, 0), turned clockwise to (0, -12),
    // and moved by (10, 20) to (10, 8).
    expectNear(child->convertToWorldSpace({1, 0}), {10, 8});
    // Likewise (5, 1) becomes (10, 2), then (2, -10), then (12, 10).
    expectNear(child->convertToWorldSpace({0, 1}), {12, 10});
    expectNear(child->convertToNodeSpace({10, 8}), {1, 0});

    // Every kind of transform on three levels: world and node space stay inverse.
    Node* grandchild = Node::create();
    // The anchor is a fraction of this size, so with an empty size it would have no effect on the
    // conversions below.
    grandchild->setContentSize({40, 30});
    grandchild->setAnchorPoint({0.25f, 0.75f});
    grandchild->setPosition(-7, 13);
    grandchild->setRotation(-33);
    grandchild->setScale(0.5f, 1.5f);
    grandchild->setSkewX(20);
    grandchild->setSkewY(-10);
    child->setSkewX(15);
    child->addChild(grandchild);
    // The origin, the far corner and a point outside the node: conversions are not limited to the
    // node's own rectangle.
    for (const Vec2 p : {Vec2{0, 0}, Vec2{40, 30}, Vec2{-12.5f, 7}}) {
        // Going there and back needs no expected world point, which would be hard to work out by
        // hand for these combined transforms. It shows only that the two directions are inverse;
        // the fixed values above check the direction itself.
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
    // The AR forms measure from the anchor, which sits at the node's position: world x 220 is 20
    // to the right of it, and the scale of 2 makes that 10 in the node.
    expectNear(node->convertToNodeSpaceAR({220, 100}), {10, 0});
    // The box is in the parent's space: 100 × 50 doubled is 200 × 100, and centred on (200, 100)
    // it starts at (100, 50).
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
    // Switching the cascade on must reach existing children at once, with no frame stepped in
    // between.
    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    // 128 × 128 / 255 is about 64.25, kept as 64. The child's own colour is white, so the parent's
    // colour comes through unchanged.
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
    // The parent's own opacity is 128 and shows as 64 when the grandparent cascades. The child's
    // own is 255, so it shows whatever the parent shows if the parent cascades, and 255 if not,
    // even below a cascading grandparent.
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
        // The same three nodes serve all rows, so switching off is tested too: from the second row
        // to the third the child must go back from 128 to 255.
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
        // Writes down the name at the moment of drawing, so the list gives the drawing order; out
        // must be set before the first frame.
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
    // This node is visible itself but must not be drawn, because a hidden node hides its whole
    // subtree.
    hidden->addChild(make("under hidden"));
    root->addChild(hidden);
    scene->addChild(root);
    stepFrames(1);
    EXPECT_EQ(drawn, (std::vector<std::string>{"back", "root", "front"}));
}

} // namespace

// --- handlers that change the tree while a walk is under way ------------------------------

class NodeWalkTest : public NodeTest {
protected:
    // A detached parent with children "a", "b" and "c", which live by the parent alone (their
    // pending automatic releases are gone): a child removed is a child destroyed.
    void SetUp() override {
        // The family is built after the base has made the scene, but stays outside it: each test
        // decides when the parent enters.
        NodeTest::SetUp();
        makeFamily();
    }
    // Replaces any earlier family, so a test can call it again for a fresh start.
    void makeFamily() {
        parent.reset(HookNode::create());
        for (const char* name : {"a", "b", "c"})
            parent->addChild(HookNode::create(), 0, name);
        // Without the drain a removed child would live on through its pending release, and a walk
        // that wrongly touched it would go unnoticed.
        AutoreleasePool::getInstance().drain();
    }
    // The cast holds because makeFamily fills the parent with HookNodes only. parent must be set,
    // and the result is null once the child has been removed.
    HookNode* child(const char* name) { return static_cast<HookNode*>(parent->getChildByName(name)); }
    static void removeSibling(HookNode& node, const char* name) {
        node.getParent()->removeChildByName(name);
    }

    // The family's one owner until a test adds the parent to another node; tests reset it to leave
    // that node as the only owner.
    RefPtr<HookNode> parent;
};

TEST_F(NodeWalkTest, AChildRemovedByAnEarlierSiblingsHandlerIsSkippedByTheWalk) {
    // Each life walk of the parent, with "a"'s handler of that walk removing "c".
    struct Case {
        const char* walk;
        HookNode::Hook HookNode::*hook;
        // The transition and exit walks start from a running parent, so it is entered first.
        bool enterFirst;
        // A pointer to a virtual method still dispatches, so this runs HookNode's override and
        // with it the hook.
        void (Node::*run)();
    };
    const Case cases[] = {
        {"enter", &HookNode::enterHook, false, &Node::onEnter},
        {"transition", &HookNode::transitionHook, true, &Node::onEnterTransitionDidFinish},
        {"exit", &HookNode::exitHook, true, &Node::onExit},
        {"cleanup", &HookNode::cleanupHook, false, &Node::cleanup},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.walk);
        makeFamily();
        if (c.enterFirst)
            parent->onEnter();
        // "a" comes first, so "c" is destroyed after the walk has begun and before its turn. "b"
        // stands between them and must still be reached.
        child("a")->*c.hook = [](HookNode& a) { removeSibling(a, "c"); };
        (parent.get()->*c.run)();
        EXPECT_EQ(names(parent.get()), (std::vector<std::string>{"a", "b"}));
        const bool running = c.run == &Node::onEnter || c.run == &Node::onEnterTransitionDidFinish;
        EXPECT_EQ(child("b")->isRunning(), running);
        // The parent was entered by hand and not through a scene, so it is also taken out by hand
        // before the next family replaces it.
        parent->onExit();
        parent->removeAllChildren();
    }
}

TEST_F(NodeWalkTest, AChildThatTakesItsParentOutOfTheSceneStopsTheParentsEntry) {
    // "a" takes the parent away as soon as it has entered: "b" and "c" are not in the scene
    // and must not be running.
    child("a")->enterHook = [this](HookNode&) { parent->removeFromParent(); };
    // The scene is running, so the parent's entry, the hook and the removal all happen inside this
    // call. The fixture's reference keeps the family alive for the checks.
    scene->addChild(parent.get());
    EXPECT_EQ(parent->getParent(), nullptr);
    for (const Node* node : {static_cast<Node*>(parent.get()), static_cast<Node*>(child("a")),
                             static_cast<Node*>(child("b")), static_cast<Node*>(child("c"))})
        EXPECT_FALSE(node->isRunning()) << node->getName();
}

TEST_F(NodeWalkTest, AParentDestroyedByItsChildsEntryIsNotTouchedAgain) {
    // The parent lives by its holder alone; when "a" takes it out, it goes.
    RefPtr<Node> holder(Node::create());
    holder->addChild(parent.get());
    child("a")->enterHook = [](HookNode& a) { a.getParent()->removeFromParent(); };
    // The hook had to be set first, since child() goes through parent. From here the holder is the
    // only owner, so the removal lets go of the whole family, "a" included, in the middle of its
    // own entry.
    parent.reset();
    scene->addChild(holder.get());
    EXPECT_EQ(holder->getChildrenCount(), 0u);
    EXPECT_TRUE(holder->isRunning());
}

TEST_F(NodeWalkTest, ANodeDroppedByItsOwnerWhileItEntersIsNotTouchedAgain) {
    // A screen keeps its popup in a RefPtr; a handler inside the popup closes and drops it as
    // soon as it enters. Its entry must not go on to finish.
    scene->addChild(parent.get());
    // The hook captures this RefPtr itself, not the node, so it can drop the owner while addChild
    // below is still working with the raw pointer.
    RefPtr<HookNode> popup(HookNode::create());
    auto* button = HookNode::create();
    popup->addChild(button);
    int transitions = 0;
    popup->transitionHook = [&transitions](HookNode&) { ++transitions; };
    button->enterHook = [&popup](HookNode&) {
        popup->removeFromParent();
        popup.reset();
    };
    // Takes away the pool's references, so that after the hook's removal and reset nothing outside
    // the engine's own walk holds the popup.
    AutoreleasePool::getInstance().drain();
    parent->addChild(popup.get());
    EXPECT_FALSE(popup);
    EXPECT_EQ(parent->getChildrenCount(), 3u);
    EXPECT_EQ(transitions, 0);
}

TEST_F(NodeWalkTest, AnUpdateMayTakeItsOwnNodeOutOfTheSceneAndGoOn) {
    scene->addChild(parent.get());
    HookNode* a = child("a");
    // The parent is the node's only owner, so the node must be kept alive until its update
    // returns, or setName would write to freed memory.
    a->updateHook = [](HookNode& node) {
        node.removeFromParent();
        node.setName("gone"); // the update is still running on the node
    };
    a->scheduleUpdate();
    parent.reset(); // the scene holds the parent, the parent holds "a"
    stepFrames(2);
    // Only the scene still leads to the parent, which must have kept "b" and "c"; the second frame
    // has shown that "a" is not updated again.
    EXPECT_EQ(scene->getChildren().front()->getChildrenCount(), 2u);
}

TEST_F(NodeWalkTest, AChildsExitMayTakeItsParentAwayWhileItStillSeesIt) {
    // "b" leaves; while it does, its exit handler takes the parent out of the scene (the
    // scene was its one owner). Its cleanup still sees the parent it is leaving.
    scene->addChild(parent.get());
    RefPtr<HookNode> b(child("b"));
    parent.reset();
    std::string parentSeen;
    // The temporary RefPtr holds the parent until removeFromParent has returned, since the scene
    // was its last owner.
    b->exitHook = [](HookNode& node) { RefPtr<Node>(node.getParent())->removeFromParent(); };
    b->cleanupHook = [&parentSeen](HookNode& node) {
        if (node.getParent())
            parentSeen = node.getParent()->getName();
    };
    scene->getChildren().front()->setName("parent");
    b->removeFromParent();
    EXPECT_EQ(parentSeen, "parent");
    EXPECT_EQ(b->getParent(), nullptr);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(NodeWalkTest, ANodeCannotBeAddedAgainWhileItIsLeaving) {
    // "a" leaves with its parent; its exit handler tries to move it into the scene before it
    // has left. It would sit in the running scene without running.
    scene->addChild(parent.get());
    HookNode* a = child("a");
    // The removal inside the hook can bring the exit handler round again; the flag lets it act
    // once and also proves that it ran.
    bool moved = false;
    a->exitHook = [this, &moved](HookNode& node) {
        if (std::exchange(moved, true))
            return;
        const RefPtr<Node> keep(&node);
        node.removeFromParent();
        scene->addChild(&node);
    };
    // Holds "a" for the checks below, because the hook takes it away from the parent that owned
    // it.
    const RefPtr<Node> keepA(a);
    parent->removeFromParent();
    EXPECT_TRUE(moved);
    // The add was refused while "a" was leaving, so it ends with no parent instead of sitting in
    // the scene without running.
    EXPECT_EQ(a->getParent(), nullptr);
    EXPECT_FALSE(a->isRunning());
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}
