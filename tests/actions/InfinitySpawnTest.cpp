/*
 * Covers the two ways of running children side by side: the "and" form is done when all its
 * children are, the "or" form as soon as one is. A step goes through the children in list order
 * and gives the same time step to those still running. Starting a spawn starts the children that
 * have no target yet, while resetting it leaves them alone. The number given to a probe sets its
 * role: 0 is done ahead, -1 is endless.
 */
#include "BalancedTest.h"
#include "ProbeAction.h"

#include "actions/ActionWrapper.h"
#include "actions/DeferredSequenceHolder.h"
#include "actions/InfinitySequence.h"
#include "actions/InfinitySpawn.h"
#include "actions/LambdaAction.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

#include <utility>
#include <vector>

using engine::Node;
using engine::RefPtr;

using InfinitySpawnTest = BalancedTest;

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
    // `quick` is done after frame 1 and is skipped in frames 2 and 3, so it has 1 step against 3
    // for `slow`.
    EXPECT_EQ(quick->steps.size(), 1u);
    EXPECT_EQ(slow->steps.size(), 3u);
}

TEST_F(InfinitySpawnTest, OrIsDoneAsSoonAsOneChildIsAndLeavesTheOthersAsTheyAre) {
    ProbeAction* quick = ProbeAction::create(2);
    ProbeAction* endless = ProbeAction::create(-1);
    RefPtr<InfinitySpawnOr> spawn = InfinitySpawnOr::create({endless, quick});

    spawn->step(0.1f);
    EXPECT_FALSE(spawn->isDone());
    spawn->step(0.1f);
    EXPECT_TRUE(spawn->isDone());
    // `endless` comes first in the list, so it still gets its second step in the frame in which
    // `quick` finishes.
    EXPECT_EQ(endless->steps.size(), 2u);
    EXPECT_FALSE(endless->isDone());
}

TEST_F(InfinitySpawnTest, AChildDoneFromTheStartCountsBeforeAnyStepAndIsNeverStepped) {
    ProbeAction* doneAhead = ProbeAction::create(0);
    ProbeAction* endless = ProbeAction::create(-1);
    RefPtr<InfinitySpawnOr> either = InfinitySpawnOr::create({endless, doneAhead});
    // An empty sequence is done from the start as well, so both children count as finished without
    // a step.
    RefPtr<InfinitySpawnAnd> both = InfinitySpawnAnd::create({ProbeAction::create(0), InfinitySequence::create({})});
    EXPECT_TRUE(either->isDone());
    EXPECT_TRUE(both->isDone());

    // The spawn is done already, yet a step still reaches the child that is not.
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
    for (int frame = 0; frame < 4; ++frame)
        holder.update(0.1f);

    EXPECT_TRUE(holder.getCurrent()->isDone());
    // `quick` finishes in frame 2, the first one that steps the spawn; frames 3 and 4 reach only
    // `endless`.
    EXPECT_EQ(quick->steps.size(), 1u);
    EXPECT_EQ(endless->steps.size(), 3u); // the first frame only adopts the spawn
}

TEST_F(InfinitySpawnTest, ChildrenAreSteppedInListOrderWithTheSameTimeStep) {
    std::vector<std::pair<char, float>> calls;
    // Each child keeps its own copy of the name but writes to the one shared list, so the list
    // shows the order across children. Returning false keeps them all running.
    auto child = [&](char name) {
        return LambdaAction::create([&calls, name](float dt) {
            calls.emplace_back(name, dt);
            return false;
        });
    };
    RefPtr<InfinitySpawnAnd> spawn = InfinitySpawnAnd::create({child('a'), child('b'), child('c')});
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
    spawn->step(0.1f);

    // Had the third step reached the rewound delay, its elapsed time would be 0.1 again. Zero
    // shows that the spawn goes by what it saw earlier and not by the child's present state.
    EXPECT_FLOAT_EQ(delay->getElapsed(), 0.0f);
    EXPECT_EQ(endless->steps.size(), 3u);
}

TEST_F(InfinitySpawnTest, EmptySpawns) {
    // With no children, "and" has nothing left to wait for and "or" has nothing that could finish,
    // so the two give opposite answers, before and after stepping.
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
    prepared->startWithTarget(part.get());

    RefPtr<InfinitySpawnOr> spawn = InfinitySpawnOr::create({fresh, prepared});
    spawn->startWithTarget(node.get());

    EXPECT_EQ(fresh->starts, (std::vector<Node*>{node.get()}));
    // `prepared` keeps the node it was started on: the only entry is the test's own call, and the
    // spawn added none.
    EXPECT_EQ(prepared->starts, (std::vector<Node*>{part.get()}));
    EXPECT_EQ(spawn->getTarget(), node.get());
}

TEST_F(InfinitySpawnTest, ResetDoesNotRewindTheChildren) {
    ProbeAction* child = ProbeAction::create(1);
    RefPtr<InfinitySpawnAnd> spawn = InfinitySpawnAnd::create({child});
    spawn->reset();
    // Zero covers creation too: unlike a sequence, a spawn does not reset the children it takes.
    EXPECT_EQ(child->resets, 0);
}

TEST_F(InfinitySpawnTest, KeepsItsChildrenUntilItGoesAndLeavesOutNone) {
    bool gone = false;
    // The null entry is skipped and not counted. The test keeps no pointer to the probe, so `gone`
    // is its only view of the probe's end.
    InfinitySpawnAnd* spawn = InfinitySpawnAnd::create({ProbeAction::create(1, &gone), nullptr});
    EXPECT_EQ(spawn->size(), 1u);
    spawn->retain();
    endFrame();
    EXPECT_FALSE(gone);
    spawn->release();
    EXPECT_TRUE(gone);
}
