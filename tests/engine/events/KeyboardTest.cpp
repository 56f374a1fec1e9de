/*
 * Sends key presses through the event dispatcher to keyboard listeners tied to scene nodes, and
 * checks the codes and phases they hear and that a listener in front can keep an event from those
 * behind it.
 */
#include "engine/events/EventListener.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Node.h"
#include "support/Gestures.h"
#include "support/HeadlessDirector.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace engine;

namespace {

class KeyboardTest : public testkit::DirectorTest {};

TEST_F(KeyboardTest, BackKeyIsReleasedWithCodeSix) {
    Scene* scene = runScene();
    std::vector<std::pair<bool, int>> heard;
    auto* l = EventListenerKeyboard::create();
    l->onKeyPressed = [&](KeyCode code, Event*) { heard.emplace_back(true, static_cast<int>(code)); };
    l->onKeyReleased = [&](KeyCode code, Event*) { heard.emplace_back(false, static_cast<int>(code)); };
    director().getEventDispatcher().addEventListenerWithSceneGraphPriority(l, scene);
    testkit::pressKey(KeyCode::KEY_BACK);
    // One pressKey gives both a press and a release, in that order.
    EXPECT_EQ(heard, (std::vector<std::pair<bool, int>>{{true, 6}, {false, 6}}));
    EXPECT_EQ(KeyCode::KEY_ESCAPE, KeyCode::KEY_BACK);
}

TEST_F(KeyboardTest, StoppingTheEventHidesItFromListenersBehind) {
    Scene* scene = runScene();
    Node* front = Node::create();
    scene->addChild(front, 1);
    int backHeard = 0;
    auto* frontListener = EventListenerKeyboard::create();
    frontListener->onKeyReleased = [](KeyCode, Event* e) { e->stopPropagation(); };
    auto* backListener = EventListenerKeyboard::create();
    backListener->onKeyReleased = [&](KeyCode, Event*) { ++backHeard; };
    // The back listener is registered first, so the order of registration cannot be what puts the
    // front one ahead.
    director().getEventDispatcher().addEventListenerWithSceneGraphPriority(backListener, scene);
    director().getEventDispatcher().addEventListenerWithSceneGraphPriority(frontListener, front);
    testkit::pressKey(KeyCode::KEY_BACK);
    EXPECT_EQ(backHeard, 0);
    // Once its node has left the scene, the front listener no longer stops the event, and the
    // second release gets through.
    front->removeFromParent();
    testkit::pressKey(KeyCode::KEY_BACK);
    EXPECT_EQ(backHeard, 1);
}

} // namespace
