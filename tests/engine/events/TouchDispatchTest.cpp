/*
 * Checks in which order touches reach listeners and which of them hear the later phases. The
 * fixture's helpers hang listeners on nodes of a running scene and have the callbacks write lines
 * to a shared log; a test then plays gestures and compares the log with the expected lines.
 * Claiming in onTouchBegan decides whether a one-by-one listener hears the moves and the end, and
 * swallowing a claimed touch hides it from listeners behind. Some tests also change the scene from
 * within a handler or mix in fixed priorities.
 */
#include "engine/base/AutoreleasePool.h"
#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Node.h"
#include "support/Gestures.h"
#include "support/HeadlessDirector.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace engine;

namespace {

using Log = std::vector<std::string>;

class TouchDispatchTest : public testkit::DirectorTest {
protected:
    void SetUp() override { scene = runScene(); }

    // A one-by-one listener on a new node of the scene, logging "name phase".
    EventListenerTouchOneByOne* oneByOne(const std::string& name, int z, bool claims, bool swallows) {
        Node* node = Node::create();
        scene->addChild(node, z);
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallows);
        // Captures name and claims by value, because the callbacks run after oneByOne has
        // returned. The returned claims decides whether the later phases come here.
        l->onTouchBegan = [this, name, claims](Touch*, Event*) {
            log.push_back(name + " began");
            return claims;
        };
        l->onTouchMoved = [this, name](Touch*, Event*) { log.push_back(name + " moved"); };
        l->onTouchEnded = [this, name](Touch* t, Event*) {
            log.push_back(name + " ended");
            lastEnd = t->getLocation();
        };
        l->onTouchCancelled = [this, name](Touch*, Event*) { log.push_back(name + " cancelled"); };
        director().getEventDispatcher().addEventListenerWithSceneGraphPriority(l, node);
        return l;
    }

    EventListenerTouchAllAtOnce* allAtOnce(const std::string& name) {
        auto* l = EventListenerTouchAllAtOnce::create();
        // Builds one callback per phase; each logs the number of touches in the batch, as in "all
        // moved 1". The listener hangs on the scene itself, so children with a z of 0 or more are
        // in front of it.
        auto logAs = [this, name](const char* phase) {
            return [this, name, phase](const std::vector<Touch*>& touches, Event*) {
                log.push_back(name + " " + phase + " " + std::to_string(touches.size()));
            };
        };
        l->onTouchesBegan = logAs("began");
        l->onTouchesMoved = logAs("moved");
        l->onTouchesEnded = logAs("ended");
        l->onTouchesCancelled = logAs("cancelled");
        director().getEventDispatcher().addEventListenerWithSceneGraphPriority(l, scene);
        return l;
    }

    Scene* scene = nullptr;
    Log log;
    Vec2 lastEnd;
};

TEST_F(TouchDispatchTest, FrontNodeIsServedFirst) {
    oneByOne("back", 0, false, false);
    oneByOne("front", 5, false, false);
    oneByOne("middle", 1, false, false);
    testkit::touchDown({10, 10});
    EXPECT_EQ(log, (Log{"front began", "middle began", "back began"}));
}

TEST_F(TouchDispatchTest, ListenersAreServedFrontToBackThroughTheWholeTree) {
    // A node's children with negative z are behind it, the others in front; a later sibling
    // (or a higher z) is in front of an earlier one and of all its descendants.
    std::map<std::string, Node*> nodes;
    auto add = [&](Node* parent, const std::string& name, int z) {
        Node* node = Node::create();
        parent->addChild(node, z, name);
        nodes[name] = node;
        auto* l = EventListenerTouchOneByOne::create();
        l->onTouchBegan = [this, name](Touch*, Event*) {
            log.push_back(name);
            return false;
        };
        director().getEventDispatcher().addEventListenerWithSceneGraphPriority(l, node);
        return node;
    };
    Node* a = add(scene, "a", 0);
    add(a, "a.front", 0);
    add(a, "a.back", -1);
    Node* b = add(scene, "b", 0);
    add(b, "b.child", 0);
    add(scene, "c", -2);

    struct Case {
        const char* what;
        std::function<void()> change;
        Log served;
    };
    // The changes add up: each case starts from the tree the one before left. After a gets z 1 and
    // a.front -5, a.front comes after a.back at -1, and c at 3 then passes a at 1 and b at 0.
    const std::vector<Case> cases{
        {"as built", [] {}, {"b.child", "b", "a.front", "a", "a.back", "c"}},
        {"a raised above b", [&] { nodes["a"]->setLocalZOrder(1); },
         {"a.front", "a", "a.back", "b.child", "b", "c"}},
        {"a child moved behind its parent", [&] { nodes["a.front"]->setLocalZOrder(-5); },
         {"a", "a.back", "a.front", "b.child", "b", "c"}},
        {"c brought to the front", [&] { nodes["c"]->setLocalZOrder(3); },
         {"c", "a", "a.back", "a.front", "b.child", "b"}},
    };
    int id = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        log.clear();
        testkit::touchDown({1, 1}, id);
        testkit::touchUp({1, 1}, id);
        ++id;
        EXPECT_EQ(log, c.served);
    }
}

TEST_F(TouchDispatchTest, ClaimingSwallowerHidesTheTouchFromListenersBehind) {
    oneByOne("back", 0, true, false);
    allAtOnce("all");
    oneByOne("front", 1, true, true);
    // The third argument is the number of moves: 1 gives one "moved" line here, 2 gives two in
    // AllAtOnceListenerHearsEveryPhase.
    testkit::drag({10, 10}, {10, 50}, 1, 0, 0);
    EXPECT_EQ(log, (Log{"front began", "front moved", "front ended"}));
}

TEST_F(TouchDispatchTest, ListenerThatDoesNotClaimGetsNoMovesOrEnd) {
    // Swallowing counts only together with a claim: front swallows but returns false, so the touch
    // goes on to back.
    oneByOne("front", 1, false, true);
    oneByOne("back", 0, true, false);
    testkit::drag({10, 10}, {10, 50}, 1, 0, 0);
    EXPECT_EQ(log, (Log{"front began", "back began", "back moved", "back ended"}));
}

TEST_F(TouchDispatchTest, AllAtOnceListenerHearsEveryPhase) {
    allAtOnce("all");
    testkit::drag({10, 10}, {30, 10}, 2, 0, 0);
    testkit::touchDown({5, 5}, 1);
    testkit::touchCancel({5, 5}, 1);
    EXPECT_EQ(log, (Log{"all began 1", "all moved 1", "all moved 1", "all ended 1", "all began 1",
                        "all cancelled 1"}));
}

TEST_F(TouchDispatchTest, TouchesArriveInSceneCoordinates) {
    Vec2 began;
    auto* l = oneByOne("only", 0, true, true);
    // Replaces only the helper's began callback; its ended callback stays and fills lastEnd.
    l->onTouchBegan = [&](Touch* t, Event*) {
        began = t->getLocation();
        return true;
    };
    // View y runs down and scene y runs up over a height of 640: 40 becomes 640 - 40 = 600, and
    // 600 becomes 40, while x stays.
    director().handleTouch(TouchPhase::Began, 0, {100, 40}); // view point: 40 below the top
    director().handleTouch(TouchPhase::Ended, 0, {120, 600});
    EXPECT_EQ(began, Vec2(100, 600));
    EXPECT_EQ(lastEnd, Vec2(120, 40));
}

TEST_F(TouchDispatchTest, ATouchKnowsWhereItStartedAndWhereItWasBefore) {
    auto* l = oneByOne("finger", 0, true, true);
    std::vector<std::array<Vec2, 3>> seen; // start, previous, current
    auto record = [&](Touch* t, Event*) {
        seen.push_back({t->getStartLocation(), t->getPreviousLocation(), t->getLocation()});
    };
    l->onTouchBegan = [&](Touch* t, Event* e) {
        record(t, e);
        return true;
    };
    l->onTouchMoved = record;
    l->onTouchEnded = record;
    testkit::touchDown({10, 20});
    testkit::touchMove({30, 40});
    testkit::touchMove({35, 60});
    testkit::touchUp({35, 60});
    // Each event moves the current point into the previous one. At the start all three are equal,
    // and the release has previous equal to current because the last move already ended at {35,
    // 60}.
    const std::vector<std::array<Vec2, 3>> expected{
        {Vec2{10, 20}, Vec2{10, 20}, Vec2{10, 20}},
        {Vec2{10, 20}, Vec2{10, 20}, Vec2{30, 40}},
        {Vec2{10, 20}, Vec2{30, 40}, Vec2{35, 60}},
        {Vec2{10, 20}, Vec2{35, 60}, Vec2{35, 60}},
    };
    EXPECT_EQ(seen, expected);
}

TEST_F(TouchDispatchTest, FingersAreToldApartById) {
    oneByOne("claimer", 0, true, false);
    testkit::touchDown({1, 1}, 1);
    testkit::touchDown({2, 2}, 2);
    // Finger 1 goes up first; the move logged after its end shows that the listener still holds
    // its claim on finger 2.
    testkit::touchUp({1, 1}, 1);
    testkit::touchMove({3, 3}, 2);
    testkit::touchUp({3, 3}, 2);
    EXPECT_EQ(log,
              (Log{"claimer began", "claimer began", "claimer ended", "claimer moved", "claimer ended"}));
    EXPECT_EQ(director().getEventDispatcher().activeTouchCount(), 0u);
}

TEST_F(TouchDispatchTest, AFingerDownAgainCancelsTheStaleTouch) {
    oneByOne("claimer", 0, true, true);
    testkit::touchDown({1, 1});
    // Both presses use the same default id. The old touch is cancelled before the new one begins,
    // so a handler never sees a second begin while the first is still open.
    testkit::touchDown({5, 5}); // the release of the first was lost
    testkit::touchUp({5, 5});
    EXPECT_EQ(log, (Log{"claimer began", "claimer cancelled", "claimer began", "claimer ended"}));
}

TEST_F(TouchDispatchTest, ListenersOfNodesOutsideTheRunningSceneAreSkipped) {
    Node* loose = Node::create();
    // The reference keeps the node alive, so its listener is skipped for being outside the scene
    // and not because the node is gone.
    RefPtr<Node> keep(loose);
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch*, Event*) {
        log.push_back("loose began");
        return true;
    };
    director().getEventDispatcher().addEventListenerWithSceneGraphPriority(l, loose);
    auto* disabled = oneByOne("disabled", 0, true, true);
    disabled->setEnabled(false);
    testkit::touchDown({1, 1});
    EXPECT_TRUE(log.empty());
}

TEST_F(TouchDispatchTest, AHandlerMayRemoveListenersAndNodes) {
    auto* back = oneByOne("back", 0, true, false);
    auto* front = oneByOne("front", 1, true, false);
    Node* frontNode = front->getAssociatedNode();
    front->onTouchBegan = [&](Touch*, Event*) {
        log.push_back("front began");
        // Both listeners go while the touch is being dispatched: back must not hear its start, and
        // front, although it claimed, hears no end.
        director().getEventDispatcher().removeEventListener(back);
        frontNode->removeFromParent(); // destroys the node and drops its listener
        return true;
    };
    testkit::touchDown({1, 1});
    testkit::touchUp({1, 1});
    EXPECT_EQ(log, (Log{"front began"}));
}

TEST_F(TouchDispatchTest, ANodeTakenOutOfTheSceneByAHandlerHearsNoMoreOfTheTouch) {
    // A popup closed by the front button's touch is kept by its screen for the next showing;
    // the buttons behind it must not take the same touch.
    oneByOne("back", 0, true, false);
    auto* popup = oneByOne("popup", 1, true, false);
    // Holding the popup keeps it alive, so leaving the scene is what must keep the touch from it.
    // Nothing swallows here, so back still gets the touch.
    RefPtr<Node> popupNode(popup->getAssociatedNode());
    auto* front = oneByOne("front", 2, true, false);
    front->onTouchBegan = [&](Touch*, Event*) {
        log.push_back("front began");
        popupNode->removeFromParent();
        return true;
    };
    testkit::touchDown({1, 1});
    testkit::touchUp({1, 1});
    EXPECT_EQ(log, (Log{"front began", "back began", "front ended", "back ended"}));
}

TEST_F(TouchDispatchTest, AHandlerMayTakeItsOwnNodeOutOfTheSceneAndGoOn) {
    auto* listener = oneByOne("self", 0, true, false);
    Node* node = listener->getAssociatedNode();
    listener->onTouchBegan = [&](Touch*, Event*) {
        node->removeFromParent();
        node->setName("gone"); // still the handler of that node
        log.push_back("self began");
        return true;
    };
    // A reference left in the pool would hide a node destroyed too early. After the drain,
    // removeFromParent drops the scene's reference, and the node and the running callback must
    // still last until the handler returns.
    AutoreleasePool::getInstance().drain(); // the scene is the node's one owner
    testkit::touchDown({1, 1});
    EXPECT_EQ(log, (Log{"self began"}));
}

TEST_F(TouchDispatchTest, FixedPrioritiesSurroundTheSceneGraph) {
    oneByOne("node", 0, false, false);
    auto fixed = [&](const std::string& name, int priority) {
        auto* l = EventListenerTouchOneByOne::create();
        l->onTouchBegan = [this, name](Touch*, Event*) {
            log.push_back(name);
            return false;
        };
        director().getEventDispatcher().addEventListenerWithFixedPriority(l, priority);
    };
    // Lower numbers come first, negative ones before the scene graph and positive ones after it:
    // -5, -1, the node, then 3. None claims, so all four hear the touch.
    fixed("after", 3);
    fixed("before", -1);
    fixed("first", -5);
    testkit::touchDown({1, 1});
    EXPECT_EQ(log, (Log{"first", "before", "node began", "after"}));
}

} // namespace
