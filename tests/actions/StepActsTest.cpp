/*
 * Checks the small actions made by StepActs: work done once, a wait without end, and work repeated
 * at every step. Each is kept by a RefPtr, stepped by hand and then asked whether it is done or
 * parked.
 */
#include "BalancedTest.h"

#include "actions/StepActs.h"
#include "engine/base/RefPtr.h"

#include <vector>

using engine::RefPtr;

using StepActsTest = BalancedTest;

TEST_F(StepActsTest, OnceRunsItsWorkAtItsFirstStepAndIsFinished) {
    int runs = 0;
    RefPtr<BaseAction> action = StepActs::once([&] { ++runs; });
    EXPECT_EQ(runs, 0) << "made, not run";
    action->step(0.1f);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(action->checkDone());
}

TEST_F(StepActsTest, ForeverAndEveryStepNeverFinish) {
    std::vector<float> received;
    RefPtr<BaseAction> hold = StepActs::forever();
    RefPtr<BaseAction> task = StepActs::everyStep([&](float dt) { received.push_back(dt); });
    for (float dt : {0.1f, 0.2f, 0.3f}) {
        hold->step(dt);
        task->step(dt);
        EXPECT_FALSE(hold->checkDone());
        EXPECT_FALSE(task->checkDone());
    }
    EXPECT_EQ(received, (std::vector<float>{0.1f, 0.2f, 0.3f}));
}

// The repeated work does not finish either, but it is not parked, because a parent that passed
// over it would stop the work. Parked is for an action with nothing to do in a step.
TEST_F(StepActsTest, OnlyForeverIsParked) {
    RefPtr<BaseAction> hold = StepActs::forever();
    RefPtr<BaseAction> task = StepActs::everyStep([](float) {});
    RefPtr<BaseAction> work = StepActs::once([] {});
    EXPECT_TRUE(hold->isParked());
    EXPECT_FALSE(task->isParked());
    EXPECT_FALSE(work->isParked());
}
