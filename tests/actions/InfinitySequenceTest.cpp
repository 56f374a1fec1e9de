/*
 * Pins how a sequence hands a frame on from child to child. A step runs the current child and,
 * once that child is done, moves on within the same frame, starting each next child that has no
 * target yet, until it meets one that is unfinished. Probes record the steps, starts and resets
 * they receive, and their raw pointers stay usable because the sequence keeps its children.
 */
#include "BalancedTest.h"
#include "ProbeAction.h"

#include "actions/InfinitySequence.h"
#include "actions/LambdaAction.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

using engine::Node;
using engine::RefPtr;

using InfinitySequenceTest = BalancedTest;

TEST_F(InfinitySequenceTest, StepsThatFinishAtOnceAllRunInOneFrame) {
    ProbeAction* a = ProbeAction::create(1);
    ProbeAction* b = ProbeAction::create(1);
    ProbeAction* c = ProbeAction::create(1);
    RefPtr<InfinitySequence> sequence = InfinitySequence::create({a, b, c});

    sequence->step(0.1f);

    EXPECT_TRUE(sequence->isDone());
    for (ProbeAction* probe : {a, b, c})
        EXPECT_EQ(probe->steps, (std::vector<float>{0.1f}));
    // The first child is stepped as it is; the next ones are started first, on the
    // sequence's target, which a held sequence does not have.
    EXPECT_TRUE(a->starts.empty());
    // One null entry is not the same as an empty list: the start call was made, only with no node
    // to hand over.
    EXPECT_EQ(b->starts, (std::vector<Node*>{nullptr}));
    EXPECT_EQ(c->starts, (std::vector<Node*>{nullptr}));
}

TEST_F(InfinitySequenceTest, AChildStartsInTheFrameItsPredecessorFinishes) {
    std::string log;
    int calls = 0;
    RefPtr<InfinitySequence> sequence = InfinitySequence::create({
        LambdaAction::create([&](float) {
            log += 'a';
            return true;
        }),
        LambdaAction::create([&](float) {
            log += 'b';
            // True on the third call. Frame 1 runs a and then b, while frames 2 and 3 run b alone,
            // because a finished child is left behind.
            return ++calls == 3;
        }),
    });

    std::vector<bool> done;
    for (int frame = 0; frame < 3; ++frame) {
        sequence->step(1.0f / 60.0f);
        log += '|';
        done.push_back(sequence->isDone());
    }

    EXPECT_EQ(log, "ab|b|b|");
    EXPECT_EQ(done, (std::vector<bool>{false, false, true}));
}

TEST_F(InfinitySequenceTest, AnEmptySequenceIsDoneFromTheStart) {
    RefPtr<InfinitySequence> sequence = InfinitySequence::create({});
    EXPECT_TRUE(sequence->isDone());
    // A step with no child to run must return quietly and leave the sequence done.
    sequence->step(0.1f);
    EXPECT_TRUE(sequence->isDone());
}

TEST_F(InfinitySequenceTest, AFinishedSequenceStaysFinishedAndStepsNothing) {
    ProbeAction* only = ProbeAction::create(1);
    RefPtr<InfinitySequence> sequence = InfinitySequence::create({only});
    sequence->step(0.1f);
    sequence->step(0.1f);
    EXPECT_TRUE(sequence->isDone());
    // The second step finds no child left to run, so the probe keeps the one step it had recorded.
    EXPECT_EQ(only->steps.size(), 1u);
}

TEST_F(InfinitySequenceTest, AChildThatAlreadyHasATargetIsOnlyAskedWhetherItIsDone) {
    RefPtr<Node> part = Node::create();
    ProbeAction* first = ProbeAction::create(1);
    ProbeAction* prepared = ProbeAction::create(1);
    // Started by hand on another node, so the sequence finds a target in place and must not start
    // it again; the single entry in its starts checks that at the end.
    prepared->startWithTarget(part.get());
    ProbeAction* finishedAhead = ProbeAction::create(0);
    finishedAhead->startWithTarget(part.get());
    ProbeAction* last = ProbeAction::create(1);

    RefPtr<InfinitySequence> sequence = InfinitySequence::create({first, finishedAhead, prepared, last});
    sequence->step(0.1f);

    // The prepared child that is done already is passed over unstepped; the one that is not
    // done stops the frame and takes its first step in the next one.
    EXPECT_TRUE(finishedAhead->steps.empty());
    EXPECT_TRUE(prepared->steps.empty());
    // Index 2 is `prepared`: `first` used the frame's step, `finishedAhead` at index 1 was passed
    // over, and the sequence stopped here.
    EXPECT_EQ(sequence->getCurrentIndex(), 2u);

    // One step finishes `prepared`, so `last` is started and stepped in this same frame with the
    // same 0.2.
    sequence->step(0.2f);
    EXPECT_EQ(prepared->steps, (std::vector<float>{0.2f}));
    EXPECT_EQ(last->steps, (std::vector<float>{0.2f}));
    EXPECT_EQ(prepared->starts.size(), 1u);
    EXPECT_TRUE(sequence->isDone());
}

TEST_F(InfinitySequenceTest, ChildrenStartOnTheSequencesTargetWhenReached) {
    RefPtr<Node> node = Node::create();
    ProbeAction* first = ProbeAction::create(1);
    ProbeAction* second = ProbeAction::create(2);
    RefPtr<InfinitySequence> sequence = InfinitySequence::create({first, second});

    // Only the first child starts together with the sequence. The second one waits for the first
    // to finish, which its single step below brings about.
    sequence->startWithTarget(node.get());
    EXPECT_EQ(first->starts, (std::vector<Node*>{node.get()}));
    EXPECT_TRUE(second->starts.empty());

    sequence->step(0.1f);
    EXPECT_EQ(second->starts, (std::vector<Node*>{node.get()}));
}

TEST_F(InfinitySequenceTest, CreationRewindsEveryChildAndLeavesOutNone) {
    ProbeAction* a = ProbeAction::create(1);
    ProbeAction* b = ProbeAction::create(1);
    RefPtr<InfinitySequence> sequence = InfinitySequence::create({a, nullptr, b});

    EXPECT_EQ(sequence->size(), 2u);
    EXPECT_EQ(a->resets, 1);
    EXPECT_EQ(b->resets, 1);
    EXPECT_EQ(sequence->getCurrentIndex(), 0u);
    EXPECT_EQ(sequence->clone(), nullptr);
}

TEST_F(InfinitySequenceTest, ResetGoesBackToTheFirstChild) {
    ProbeAction* a = ProbeAction::create(1);
    RefPtr<InfinitySequence> sequence = InfinitySequence::create({a});
    sequence->step(0.1f);
    ASSERT_TRUE(sequence->isDone());

    sequence->reset();
    // The probe's reset only counts, so the probe itself still reports done; the sequence
    // therefore cannot be taking its answer from the child.
    EXPECT_FALSE(sequence->isDone());
    // One reset came from creation and one from the call above.
    EXPECT_EQ(a->resets, 2);
}

TEST_F(InfinitySequenceTest, KeepsItsChildrenUntilItGoes) {
    bool aGone = false, bGone = false;
    InfinitySequence* sequence =
        InfinitySequence::create({ProbeAction::create(1, &aGone), ProbeAction::create(1, &bGone)});
    sequence->retain();
    // Ending the frame drops the references the pool still held, so the children now live only
    // through the sequence, and the sequence only through the retain above.
    endFrame();
    EXPECT_FALSE(aGone || bGone);

    sequence->release();
    EXPECT_TRUE(aGone && bGone);
}
