/*
 * Checks when named timers and node updates run, by stepping frames of known length and noting
 * what was called. A timer is addressed by an owner pointer together with a name, and both are
 * needed again to remove it or ask about it. The timing table watches a flag in the fixture after
 * each frame, while the other tests count calls or collect ids inside the callbacks themselves.
 */
#include "engine/scene/Scheduler.h"
#include "engine/scene/Node.h"
#include "support/HeadlessDirector.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

class SchedulerTest : public testkit::DirectorTest {
protected:
    Scheduler& scheduler() { return director().getScheduler(); }
    // Steps `frames` frames of 0.25 s and returns the frames (1-based) in which the timer fired.
    std::vector<int> firings(int frames) {
        // The flag is read and cleared after each single frame, so two firings within one frame
        // would show as one entry.
        std::vector<int> out;
        for (int i = 1; i <= frames; ++i) {
            stepFrames(1, 0.25f);
            if (fired) {
                out.push_back(i);
                fired = false;
            }
        }
        return out;
    }
    bool fired = false;
    // Only its address matters, as the owner key of the timers; the value is not read.
    int owner = 0;
};

TEST_F(SchedulerTest, TimersFollowDelayIntervalAndRepeat) {
    struct Case {
        const char* what;
        float interval;
        int repeat;
        float delay;
        std::vector<int> frames;
    };
    // Repeat counts the firings after the first: 2 gives three in all, 0 gives one, -1 has no end.
    // A delay takes the place of the first interval: 1.0 s is reached in frame 4, then each 0.5 s
    // adds two frames, giving 6 and 8.
    const std::vector<Case> cases{
        {"every frame for ever", 0.0f, -1, 0.0f, {1, 2, 3, 4, 5, 6, 7, 8}},
        {"every half second", 0.5f, -1, 0.0f, {2, 4, 6, 8}},
        {"after a delay, then every half second", 0.5f, -1, 1.0f, {4, 6, 8}},
        {"three times in all", 0.5f, 2, 0.0f, {2, 4, 6}},
        {"once after a delay", 0.0f, 0, 0.75f, {3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        scheduler().schedule([this](float) { fired = true; }, &owner, c.interval, c.repeat, c.delay, "timer");
        EXPECT_EQ(firings(8), c.frames);
        scheduler().unschedule("timer", &owner);
    }
}

TEST_F(SchedulerTest, ATimerCanUnscheduleItself) {
    int calls = 0;
    scheduler().schedule(
        [&](float) {
            ++calls;
            // The timer is removed while its own callback is running; the two later frames must
            // not call it again.
            scheduler().unschedule("self", &owner);
        },
        &owner, 0.0f, -1, 0.0f, "self");
    stepFrames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(scheduler().isScheduled("self", &owner));
}

TEST_F(SchedulerTest, SchedulingTheSameNameReplacesIt) {
    int first = 0, second = 0;
    scheduler().schedule([&](float) { ++first; }, &owner, 0.0f, -1, 0.0f, "t");
    scheduler().schedule([&](float) { ++second; }, &owner, 0.0f, -1, 0.0f, "t");
    stepFrames(2);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 2);
    // Removal by owner needs no timer name.
    scheduler().unscheduleAllForOwner(&owner);
    stepFrames(1);
    EXPECT_EQ(second, 2);
}

TEST_F(SchedulerTest, UpdatesRunInScheduleOrderAndNewOnesWaitForTheNextFrame) {
    Scene* scene = runScene();
    std::vector<int> order;
    struct Updater : Node {
        int id = 0;
        std::vector<int>* order = nullptr;
        Node* toSchedule = nullptr;
        void update(float) override {
            order->push_back(id);
            if (toSchedule)
                toSchedule->scheduleUpdate();
            // Cleared so that the other node is scheduled just once, from the first update.
            toSchedule = nullptr;
        }
    };
    std::vector<Updater*> nodes;
    for (int id : {1, 2, 3}) {
        auto* node = new Updater();
        node->autorelease();
        node->id = id;
        node->order = &order;
        scene->addChild(node);
        nodes.push_back(node);
    }
    // Node 2 is scheduled before node 1, against the order in which they were added as children,
    // so {2, 1} can come only from the order of scheduling. Node 3 is scheduled from inside the
    // first frame and joins at the end in the second.
    nodes[1]->scheduleUpdate();
    nodes[0]->scheduleUpdate();
    nodes[1]->toSchedule = nodes[2];
    stepFrames(1);
    EXPECT_EQ(order, (std::vector<int>{2, 1}));
    order.clear();
    stepFrames(1);
    EXPECT_EQ(order, (std::vector<int>{2, 1, 3}));
}

} // namespace
