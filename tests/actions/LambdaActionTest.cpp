/*
 * Checks the actions that are built from a callable. The plain one passes each time step to its
 * function and takes the returned bool as its done state, so a later call can turn it back to
 * unfinished. The timed one passes elapsed time divided by duration instead, and that value may go
 * beyond 1. Resetting rewinds neither of them, and an empty function or an unusable duration gives
 * null instead of an action.
 */
#include "BalancedTest.h"

#include "actions/LambdaAction.h"
#include "actions/TimeAction.h"
#include "engine/base/RefPtr.h"

#include <limits>
#include <memory>
#include <vector>

using engine::RefPtr;

using LambdaActionTest = BalancedTest;

TEST_F(LambdaActionTest, PassesEachTimeStepAndIsDoneWhenTheFunctionSaysSo) {
    std::vector<float> received;
    RefPtr<LambdaAction> action = LambdaAction::create([&](float dt) {
        received.push_back(dt);
        // True only while the list has exactly two entries, so the third call answers false again.
        return received.size() == 2;
    });

    EXPECT_FALSE(action->isDone());
    action->step(0.1f);
    EXPECT_FALSE(action->isDone());
    action->step(0.2f);
    EXPECT_TRUE(action->isDone());
    // Stepped again, the function runs again and decides again.
    action->step(0.3f);
    EXPECT_EQ(received, (std::vector<float>{0.1f, 0.2f, 0.3f}));
    EXPECT_FALSE(action->isDone());
}

TEST_F(LambdaActionTest, ResetKeepsTheDoneFlag) {
    RefPtr<LambdaAction> action = LambdaAction::create([](float) { return true; });
    action->step(0.0f);
    action->reset();
    EXPECT_TRUE(action->isDone());
}

TEST_F(LambdaActionTest, IsHandedOutWithOnePendingReleaseAndNoCopy) {
    LambdaAction* action = LambdaAction::create([](float) { return true; });
    EXPECT_TRUE(engine::AutoreleasePool::getInstance().contains(action));
    // The single reference is the one the pool will release, so a caller that needs the action
    // past the frame has to retain it.
    EXPECT_EQ(action->getReferenceCount(), 1u);
    EXPECT_EQ(action->clone(), nullptr);
    EXPECT_EQ(action->reverse(), nullptr);
}

TEST_F(LambdaActionTest, AnEmptyFunctionIsRefused) {
    EXPECT_EQ(LambdaAction::create(nullptr), nullptr);
    EXPECT_EQ(LambdaAction::create(LambdaAction::Function()), nullptr);
    // A null pointer of function type converts differently from a literal nullptr, but it must be
    // refused just the same.
    bool (*none)(float) = nullptr;
    EXPECT_EQ(LambdaAction::create(none), nullptr);
    EXPECT_EQ(TimeAction::create(nullptr, 1.0f), nullptr);
}

bool finishAtOnce(float) {
    return true;
}

TEST_F(LambdaActionTest, TakesAnyKindOfCallable) {
    int calls = 0;
    // The counter is captured by reference, so `calls` rises whichever function object the action
    // ends up running.
    LambdaAction::Function counted = [&calls](float) { return ++calls == 1; };
    RefPtr<LambdaAction> fromFunction = LambdaAction::create(counted);
    RefPtr<LambdaAction> fromPointer = LambdaAction::create(&finishAtOnce);
    fromFunction->step(0.1f);
    fromPointer->step(0.1f);
    EXPECT_TRUE(fromFunction->isDone());
    EXPECT_TRUE(fromPointer->isDone());
    EXPECT_EQ(calls, 1);
}

TEST_F(LambdaActionTest, KeepsAMoveOnlyCallableUntilTheActionGoes) {
    struct Tracker {
        bool* gone;
        ~Tracker() { *gone = true; }
    };
    // Declared before the tracker so that it outlives it, because the tracker's destructor writes
    // to it.
    bool gone = false;
    std::unique_ptr<Tracker> tracker(new Tracker{&gone});
    // The captured unique_ptr makes this lambda move-only, which a std::function could not hold.
    LambdaAction* action =
        LambdaAction::create([owned = std::move(tracker)](float) { return owned != nullptr; });
    action->retain();
    endFrame();
    action->step(0.0f);
    EXPECT_TRUE(action->isDone());
    EXPECT_FALSE(gone);
    action->release();
    EXPECT_TRUE(gone);
}

TEST_F(LambdaActionTest, TimeActionPassesUnclampedProgressUntilTheFunctionIsDone) {
    std::vector<float> progress;
    RefPtr<TimeAction> action = TimeAction::create(
        [&](float p) {
            progress.push_back(p);
            // Each step adds 0.5 / 2 = 0.25 of progress. Finishing only at 1.25 means that the
            // loop below would never end if progress were clamped to 1.
            return p >= 1.25f;
        },
        2.0f);

    while (!action->isDone())
        action->step(0.5f);

    EXPECT_EQ(progress, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f, 1.25f}));
}

TEST_F(LambdaActionTest, TimeActionResetDoesNotRewindTheClock) {
    float last = 0.0f;
    RefPtr<TimeAction> action = TimeAction::create([&](float p) { return (last = p) >= 1.0f; }, 1.0f);
    action->step(0.5f);
    action->reset();
    // The total is 0.5 + 0.25 = 0.75; a rewound clock would report 0.25.
    action->step(0.25f);
    EXPECT_FLOAT_EQ(last, 0.75f);
}

TEST_F(LambdaActionTest, TimeActionDurations) {
    float last = -1.0f;
    auto record = [&](float p) { return (last = p) >= 1.0f; };

    EXPECT_EQ(TimeAction::create(record, -1.0f), nullptr);
    EXPECT_EQ(TimeAction::create(record, std::numeric_limits<float>::infinity()), nullptr);
    EXPECT_EQ(TimeAction::create(record, std::numeric_limits<float>::quiet_NaN()), nullptr);

    // A zero duration is over at once instead of dividing by zero.
    RefPtr<TimeAction> instant = TimeAction::create(record, 0.0f);
    instant->step(0.0f);
    // `last` began at -1, so a value of 1 shows that the function did run and was given full
    // progress.
    EXPECT_EQ(last, 1.0f);
    EXPECT_TRUE(instant->isDone());
}
