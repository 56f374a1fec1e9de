/*
 * Runs InfinitySpawnAnd and InfinitySpawnOr over small lists of children and checks which children
 * a step reaches, when the whole is done, and what starting, resetting and destroying the spawn do
 * to them. The children are mostly ProbeActions, whose public records of steps, starts and resets
 * are read back after the spawn has been driven by hand. A RefPtr or a holder owns the spawn and
 * the spawn holds its children, so the raw child pointers are good for as long as the spawn lives.
 */
#include "BalancedTest.h"
#include "ProbeAction.h"

#include "actions/ActionWrapper.h"
#include "actions/DeferredSequenceHolder.h"
#include "actions/InfinitySequence.h"
#include "actions/InfinitySpawn.h"
#include "actions/LambdaAction.h"
#include "actions/StepActs.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

#include <utility>
#include <vector>

using engine::Node;
using engine::RefPtr;

using InfinitySpawnTest = BalancedTest;

// The quick child is done after frame one, so frames two and three reach the slow one alone. That
// gives 1 and 3 steps, and the "and" turns done only with the slow child's third.
TEST_F(InfinitySpawnTest, AndStepsOnlyTheRunningChildrenUntilAllAreDone) {
    ProbeAction* quick = ProbeAction::create(1);
    ProbeAction* slow = ProbeAction::create(3);
    RefPtr<InfinitySpawnAnd> spawn = InfinitySpawnAnd::create({quick, slow});

    std::vector<bool> done;
    for (int frame = 0; frame < 3; ++frame) {
        spawn->step(0.1f);
        done.push_back(spawn->isDone());
    }

    EXPECT_EQ(done, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(quick->steps.size(), 1u);
    EXPECT_EQ(slow->steps.size(), 3u);
}

TEST_F(InfinitySpawnTest, OrIsDoneAsSoonAsOneChildIsAndLeavesTheOthersAsTheyAre) {
    ProbeAction* quick = ProbeAction::create(2);
    ProbeAction* endless = ProbeAction::create(-1);
    // The endless child comes first in the list, so an answer taken from the first child alone
    // would fail here.
    RefPtr<InfinitySpawnOr> spawn = InfinitySpawnOr::create({endless, quick});

    spawn->step(0.1f);
    EXPECT_FALSE(spawn->isDone());
    spawn->step(0.1f);
    EXPECT_TRUE(spawn->isDone());
    // The step in which the quick child finished reached this one as well, and the finished "or"
    // does not mark it as done.
    EXPECT_EQ(endless->steps.size(), 2u);
    EXPECT_FALSE(endless->isDone());
}

TEST_F(InfinitySpawnTest, AChildDoneFromTheStartCountsBeforeAnyStepAndIsNeverStepped) {
    ProbeAction* doneAhead = ProbeAction::create(0);
    ProbeAction* endless = ProbeAction::create(-1);
    RefPtr<InfinitySpawnOr> either = InfinitySpawnOr::create({endless, doneAhead});
    // A probe asked for 0 steps is done at once, as 0 >= 0. The empty sequence has to count as
    // done too, or this "and" would not be.
    RefPtr<InfinitySpawnAnd> both = InfinitySpawnAnd::create({ProbeAction::create(0), InfinitySequence::create({})});
    EXPECT_TRUE(either->isDone());
    EXPECT_TRUE(both->isDone());

    // The "or" is done already, yet the step is still passed on to the child that is running.
    either->step(0.1f);
    EXPECT_TRUE(doneAhead->steps.empty());
    EXPECT_EQ(endless->steps.size(), 1u);
}

TEST_F(InfinitySpawnTest, AFinishedOrSteppedAgainKeepsSteppingTheChildrenStillRunning) {
    // A holder keeps stepping its finished top-level action; an "or" then goes on running
    // the children that have not finished, since nothing stops them.
    ProbeAction* quick = ProbeAction::create(1);
    ProbeAction* endless = ProbeAction::create(-1);
    DeferredSequenceHolder holder;
    holder.setGameplaySequence(InfinitySpawnOr::create({quick, endless}));
    // Four updates make three steps of the spawn. The first of them finishes the quick child, so
    // the other two come to an "or" that is already done and reach the endless child alone.
    for (int frame = 0; frame < 4; ++frame)
        holder.update(0.1f);

    EXPECT_TRUE(holder.getCurrent()->isDone());
    EXPECT_EQ(quick->steps.size(), 1u);
    EXPECT_EQ(endless->steps.size(), 3u); // the first frame only adopts the spawn
}

TEST_F(InfinitySpawnTest, ChildrenAreSteppedInListOrderWithTheSameTimeStep) {
    std::vector<std::pair<char, float>> calls;
    auto child = [&](char name) {
        // The name is captured by copy because the parameter is gone by the time the action is
        // stepped. Returning false keeps the child unfinished.
        return LambdaAction::create([&calls, name](float dt) {
            calls.emplace_back(name, dt);
            return false;
        });
    };
    RefPtr<InfinitySpawnAnd> spawn = InfinitySpawnAnd::create({child('a'), child('b'), child('c')});
    // 0.25 is exact in binary, and the step is passed on unchanged, so the floats can be compared
    // with plain equality.
    spawn->step(0.25f);
    EXPECT_EQ(calls, (std::vector<std::pair<char, float>>{{'a', 0.25f}, {'b', 0.25f}, {'c', 0.25f}}));
}

TEST_F(InfinitySpawnTest, AChildSeenFinishedIsNotSteppedAgainEvenWhenRewound) {
    ActionWrapper* delay = getDelay(0.1f);
    ProbeAction* endless = ProbeAction::create(-1);
    RefPtr<InfinitySpawnAnd> spawn = InfinitySpawnAnd::create({delay, endless});

    spawn->step(0.1f); // the delay's time is up
    spawn->step(0.1f); // the delay is seen finished
    delay->reset();    // someone else rewinds it
    // Had this step reached the rewound delay, its elapsed time would no longer be zero. The spawn
    // goes by what it saw at the second step and does not ask the delay again.
    spawn->step(0.1f);

    EXPECT_FLOAT_EQ(delay->getElapsed(), 0.0f);
    EXPECT_EQ(endless->steps.size(), 3u);
}

TEST_F(InfinitySpawnTest, EmptySpawns) {
    // With no children nothing holds an "and" back, so it is done, while an "or" has no child that
    // could ever finish it. Stepping either one changes nothing.
    RefPtr<InfinitySpawnAnd> none = InfinitySpawnAnd::create({});
    RefPtr<InfinitySpawnOr> never = InfinitySpawnOr::create({});
    for (int frame = 0; frame < 3; ++frame) {
        none->step(0.1f);
        never->step(0.1f);
    }
    EXPECT_TRUE(none->isDone());
    EXPECT_FALSE(never->isDone());
}

TEST_F(InfinitySpawnTest, StartsEveryChildWithoutATargetOnItsNode) {
    RefPtr<Node> node = Node::create();
    RefPtr<Node> part = Node::create();
    ProbeAction* fresh = ProbeAction::create(1);
    ProbeAction* prepared = ProbeAction::create(1);
    // Started ahead of the spawn, this child already has a target when the spawn is started. Its
    // list of starts must then still hold `part` alone, while the fresh child is started on the
    // spawn's own node.
    prepared->startWithTarget(part.get());

    RefPtr<InfinitySpawnOr> spawn = InfinitySpawnOr::create({fresh, prepared});
    spawn->startWithTarget(node.get());

    EXPECT_EQ(fresh->starts, (std::vector<Node*>{node.get()}));
    EXPECT_EQ(prepared->starts, (std::vector<Node*>{part.get()}));
    EXPECT_EQ(spawn->getTarget(), node.get());
}

TEST_F(InfinitySpawnTest, ResetDoesNotRewindTheChildren) {
    ProbeAction* child = ProbeAction::create(1);
    RefPtr<InfinitySpawnAnd> spawn = InfinitySpawnAnd::create({child});
    // The probe counts calls to its reset, so a count of 0 shows that the spawn passes none on.
    // Whoever wants the children to run again has to rewind them separately.
    spawn->reset();
    EXPECT_EQ(child->resets, 0);
}

TEST_F(InfinitySpawnTest, KeepsItsChildrenUntilItGoesAndLeavesOutNone) {
    bool gone = false;
    // The null entry is dropped from the list, hence a size of 1. The spawn is held by a raw
    // pointer here so that the test decides the moment of its last release.
    InfinitySpawnAnd* spawn = InfinitySpawnAnd::create({ProbeAction::create(1, &gone), nullptr});
    EXPECT_EQ(spawn->size(), 1u);
    // Retained before the frame ends, since the end of the frame takes away the autoreleased
    // reference. After that the child lives through the spawn only and goes in the same release.
    spawn->retain();
    endFrame();
    EXPECT_FALSE(gone);
    spawn->release();
    EXPECT_TRUE(gone);
}

// Parked and done are separate answers: a parked spawn has nothing to step, but a parent must not
// take it for finished.
TEST_F(InfinitySpawnTest, ASpawnOfWaitsForEverIsParkedAndStepsNothing) {
    RefPtr<InfinitySpawnAnd> both = InfinitySpawnAnd::create({StepActs::forever(), StepActs::forever()});
    RefPtr<InfinitySpawnOr> either = InfinitySpawnOr::create({StepActs::forever()});
    both->step(0.1f);
    either->step(0.1f);
    EXPECT_TRUE(both->isParked());
    EXPECT_TRUE(either->isParked());
    EXPECT_FALSE(both->isDone());
    EXPECT_FALSE(either->isDone());

    ProbeAction* running = ProbeAction::create(-1);
    // One running child is enough to keep the whole spawn from being parked.
    RefPtr<InfinitySpawnAnd> mixed = InfinitySpawnAnd::create({StepActs::forever(), running});
    mixed->step(0.1f);
    mixed->step(0.1f);
    EXPECT_FALSE(mixed->isParked());
    EXPECT_EQ(running->steps.size(), 2u) << "the running child is stepped, the wait passed over";
}

// Children that keep their answer in a flag (waits, steps of work) give the spawn one too: what
// a parent reads without asking is what `isDone` answers, frame by frame.
TEST_F(InfinitySpawnTest, ASpawnOfFlaggedChildrenAnswersAsItsIsDone) {
    // `any` chooses the "or" spawn, and `waits` are the lengths of its two delays in seconds.
    struct Case {
        const char* name;
        bool any;
        float waits[2];
    };
    // Six frames of 0.1 make 0.6 seconds, more than the longest wait of 0.45, so each row must be
    // done by the end. The rows with a 0.0 wait have a child that is finished before any step.
    const Case cases[] = {
        {"and of two waits", false, {0.25f, 0.45f}},
        {"or of two waits", true, {0.45f, 0.25f}},
        {"and of a finished wait", false, {0.0f, 0.15f}},
        {"or of a finished wait", true, {0.35f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BaseAction* first = getDelay(c.waits[0]);
        BaseAction* second = getDelay(c.waits[1]);
        // The two create calls return different pointer types, so both are cast to the base to
        // give the conditional one type.
        RefPtr<BaseAction> spawn = c.any
                                       ? static_cast<BaseAction*>(InfinitySpawnOr::create({first, second}))
                                       : static_cast<BaseAction*>(InfinitySpawnAnd::create({first, second}));
        EXPECT_TRUE(spawn->keepsDoneFlag());
        // Compared before stepping because the "or" with a 0.0 wait is done already. A flag that
        // was brought up to date only by a step would still say no.
        EXPECT_EQ(spawn->checkDone(), spawn->isDone()) << "before any step";
        for (int frame = 0; frame < 6; ++frame) {
            spawn->step(0.1f);
            EXPECT_EQ(spawn->checkDone(), spawn->isDone()) << "frame " << frame;
        }
        EXPECT_TRUE(spawn->checkDone());
    }
    // A child that answers only when asked keeps the spawn asking.
    RefPtr<InfinitySpawnAnd> asking = InfinitySpawnAnd::create({ProbeAction::create(1)});
    EXPECT_FALSE(asking->keepsDoneFlag());
}
