/*
 * Checks how queued touches reach a listener: a gesture becomes single touch events, each frame
 * step delivers one queued frame of them, and the node's update follows. The fixture puts one node
 * with an all-at-once touch listener into a running scene, and both callbacks write to the same
 * log. The tests queue touches, step frames and compare the log with the expected lines, so order
 * and position are checked together.
 */
#include "engine/scene/TouchQueue.h"
#include "HookNode.h"
#include "engine/events/EventListener.h"
#include "engine/events/Gesture.h"
#include "engine/events/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "support/HeadlessDirector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// The phase's numeric value picks the name, so the table must keep the enum's order.
// std::to_string writes six decimals: Began at (10, 20) gives "began 10.000000,20.000000".
std::string describe(TouchPhase phase, Vec2 at) {
    static const char* const kNames[] = {"began", "moved", "ended", "cancelled"};
    return std::string(kNames[static_cast<int>(phase)]) + " " + std::to_string(at.x) + "," +
           std::to_string(at.y);
}

std::vector<std::string> describe(const Gesture& gesture) {
    std::vector<std::string> lines;
    for (const GestureTouch& touch : gesture.touches)
        lines.push_back(describe(touch.phase, touch.location));
    return lines;
}

TEST(GestureTest, TapsAndDragsAreOneEventAFrame) {
    struct Case {
        const char* name;
        Gesture gesture;
        std::vector<std::string> expected;
    };
    // The moves split the path evenly and the last one lands on the end point, where the touch
    // then ends. From (100, 100) to (100, 20) in four moves is 20 down each time, six events in
    // all.
    const Case cases[] = {
        {"a tap",
         Gesture::tap({10, 20}),
         {describe(TouchPhase::Began, {10, 20}), describe(TouchPhase::Ended, {10, 20})}},
        {"a drag of one move",
         Gesture::drag({0, 0}, {8, -4}, 1),
         {describe(TouchPhase::Began, {0, 0}), describe(TouchPhase::Moved, {8, -4}),
          describe(TouchPhase::Ended, {8, -4})}},
        {"a drag of four moves",
         Gesture::drag({100, 100}, {100, 20}, 4),
         {describe(TouchPhase::Began, {100, 100}), describe(TouchPhase::Moved, {100, 80}),
          describe(TouchPhase::Moved, {100, 60}), describe(TouchPhase::Moved, {100, 40}),
          describe(TouchPhase::Moved, {100, 20}), describe(TouchPhase::Ended, {100, 20})}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(describe(c.gesture), c.expected) << c.name;
}

// A node that logs, when it updates, every touch the dispatcher has handed its listener since.
class TouchQueueTest : public testkit::DirectorTest {
protected:
    void SetUp() override {
        Scene* scene = runScene();
        node = HookNode::create();
        node->updateHook = [this](HookNode&) { log.push_back("update"); };
        scene->addChild(node);
        node->scheduleUpdate();
        auto* listener = EventListenerTouchAllAtOnce::create();
        const auto logPhase = [this](TouchPhase phase) {
            // The phase is copied because the callback outlives the call that made it. Only the
            // first touch of a batch is logged, which suffices while a frame holds at most one
            // touch of each phase.
            return [this, phase](const std::vector<Touch*>& touches, Event*) {
                log.push_back(describe(phase, touches.front()->getLocation()));
            };
        };
        listener->onTouchesBegan = logPhase(TouchPhase::Began);
        listener->onTouchesMoved = logPhase(TouchPhase::Moved);
        listener->onTouchesEnded = logPhase(TouchPhase::Ended);
        listener->onTouchesCancelled = logPhase(TouchPhase::Cancelled);
        director().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, node);
        stepFrames(1);
        // The step above already ran the node's update; without the clear, the expected lists
        // would need one more "update" at the front.
        log.clear();
    }

    HookNode* node = nullptr;
    std::vector<std::string> log;
};

// Touches made by code arrive as a window's do: between frames, before the updates of the next.
TEST_F(TouchQueueTest, EachFrameFirstDeliversTheNextQueuedFrameOfTouches) {
    director().getTouchQueue().pushGesture(Gesture::drag({100, 100}, {100, 60}, 2));
    EXPECT_TRUE(log.empty()) << "nothing arrives before a frame";
    // Two moves make four frames of touches, so the fifth step finds the queue empty and logs just
    // the update.
    stepFrames(5);
    const std::vector<std::string> expected{describe(TouchPhase::Began, {100, 100}),
                                            "update",
                                            describe(TouchPhase::Moved, {100, 80}),
                                            "update",
                                            describe(TouchPhase::Moved, {100, 60}),
                                            "update",
                                            describe(TouchPhase::Ended, {100, 60}),
                                            "update",
                                            "update"};
    EXPECT_EQ(log, expected);
    EXPECT_TRUE(director().getTouchQueue().isEmpty());
    EXPECT_EQ(director().getEventDispatcher().activeTouchCount(), 0u);
}

TEST_F(TouchQueueTest, AFrameOfSeveralTouchesArrivesTogetherAndAnEmptyOneWaitsAFrame) {
    TouchQueue& queue = director().getTouchQueue();
    // An empty frame still takes a place in the queue and uses up one step, hence the lone
    // "update" at the front of the log.
    queue.pushFrame({});
    queue.pushFrame({{TouchPhase::Began, 1, {5, 5}}, {TouchPhase::Ended, 1, {5, 5}}});
    EXPECT_EQ(queue.getFrameCount(), 2u);
    stepFrames(2);
    const std::vector<std::string> expected{"update", describe(TouchPhase::Began, {5, 5}),
                                            describe(TouchPhase::Ended, {5, 5}), "update"};
    EXPECT_EQ(log, expected);
}

// A gesture on the window goes through the view coordinates a window hands over, as a finger's.
TEST_F(TouchQueueTest, AGestureOnTheWindowLandsWhereAFingersWould) {
    const Vec2 at{100.0f, 400.123456f};
    director().queueGesture(Gesture::tap(at));
    stepFrames(1);
    // The expected point takes the same round trip, since the conversions may change a float's
    // last bits. Near 400 neighbouring floats lie about 0.00003 apart, which the log's six
    // decimals would show.
    const Vec2 fingers = director().convertToGL(director().convertToView(at));
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), describe(TouchPhase::Began, fingers));
}

TEST_F(TouchQueueTest, TheDirectorsEndDropsTouchesStillQueued) {
    director().getTouchQueue().pushGesture(Gesture::tap({1, 1}));
    director().end();
    stepFrames(1);
    // The node's update would log too, so an empty log means that neither touches nor updates came
    // after end().
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(director().getTouchQueue().isEmpty());
}

} // namespace
