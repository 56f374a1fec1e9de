/*
 * Checks how a sequence hands a frame on from child to child: when the next one starts, when the
 * frame stops, and what finishing, resetting and parking do. Most tests use probe actions, made
 * with the number of steps they take to finish, which record their steps, starts and resets.
 * Sequences are stepped by hand, one `step` standing for one frame. The last test compares joined
 * and nested sequences through recorded traces.
 */
#include "BalancedTest.h"
#include "ProbeAction.h"

#include "actions/InfinitySequence.h"
#include "actions/LambdaAction.h"
#include "actions/StepActs.h"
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
    // The sequence keeps its children, so the bare probe pointers can be read for as long as it is
    // held here.
    RefPtr<InfinitySequence> sequence = InfinitySequence::create({a, b, c});

    sequence->step(0.1f);

    EXPECT_TRUE(sequence->isDone());
    for (ProbeAction* probe : {a, b, c})
        EXPECT_EQ(probe->steps, (std::vector<float>{0.1f}));
    // The first child is stepped as it is; the next ones are started first, on the
    // sequence's target, which a held sequence does not have.
    EXPECT_TRUE(a->starts.empty());
    EXPECT_EQ(b->starts, (std::vector<Node*>{nullptr}));
    EXPECT_EQ(c->starts, (std::vector<Node*>{nullptr}));
}

TEST_F(InfinitySequenceTest, AChildStartsInTheFrameItsPredecessorFinishes) {
    // Declared before the sequence, whose lambdas refer to both, so that they outlive it.
    std::string log;
    int calls = 0;
    RefPtr<InfinitySequence> sequence = InfinitySequence::create({
        LambdaAction::create([&](float) {
            log += 'a';
            return true;
        }),
        LambdaAction::create([&](float) {
            log += 'b';
            return ++calls == 3;
        }),
    });

    std::vector<bool> done;
    for (int frame = 0; frame < 3; ++frame) {
        sequence->step(1.0f / 60.0f);
        log += '|';
        done.push_back(sequence->isDone());
    }

    // The first action finishes on its first call and the second runs in the same frame, giving
    // "ab". The second then needs calls two and three, one a frame, so only the third frame ends
    // done.
    EXPECT_EQ(log, "ab|b|b|");
    EXPECT_EQ(done, (std::vector<bool>{false, false, true}));
}

TEST_F(InfinitySequenceTest, AnEmptySequenceIsDoneFromTheStart) {
    RefPtr<InfinitySequence> sequence = InfinitySequence::create({});
    EXPECT_TRUE(sequence->isDone());
    // With no current child, a step has nothing to run and must leave the sequence done.
    sequence->step(0.1f);
    EXPECT_TRUE(sequence->isDone());
}

TEST_F(InfinitySequenceTest, AFinishedSequenceStaysFinishedAndStepsNothing) {
    ProbeAction* only = ProbeAction::create(1);
    RefPtr<InfinitySequence> sequence = InfinitySequence::create({only});
    sequence->step(0.1f);
    sequence->step(0.1f);
    EXPECT_TRUE(sequence->isDone());
    EXPECT_EQ(only->steps.size(), 1u);
}

TEST_F(InfinitySequenceTest, AChildThatAlreadyHasATargetIsOnlyAskedWhetherItIsDone) {
    RefPtr<Node> part = Node::create();
    ProbeAction* first = ProbeAction::create(1);
    ProbeAction* prepared = ProbeAction::create(1);
    // Started by hand, so the sequence finds a target already set when it gets here.
    prepared->startWithTarget(part.get());
    // A length of 0 makes this probe done before it takes a step.
    ProbeAction* finishedAhead = ProbeAction::create(0);
    finishedAhead->startWithTarget(part.get());
    ProbeAction* last = ProbeAction::create(1);

    RefPtr<InfinitySequence> sequence = InfinitySequence::create({first, finishedAhead, prepared, last});
    sequence->step(0.1f);

    // The prepared child that is done already is passed over unstepped; the one that is not
    // done stops the frame and takes its first step in the next one.
    EXPECT_TRUE(finishedAhead->steps.empty());
    EXPECT_TRUE(prepared->steps.empty());
    // Index 0 took its step and finished, index 1 was passed over, and index 2 is the prepared
    // child now waiting.
    EXPECT_EQ(sequence->getCurrentIndex(), 2u);

    sequence->step(0.2f);
    // The prepared child needs one step, so it finishes in this frame and the last child is
    // started and stepped with the same 0.2.
    EXPECT_EQ(prepared->steps, (std::vector<float>{0.2f}));
    EXPECT_EQ(last->steps, (std::vector<float>{0.2f}));
    // The one start is the one made by hand above; the sequence does not start the child again.
    EXPECT_EQ(prepared->starts.size(), 1u);
    EXPECT_TRUE(sequence->isDone());
}

TEST_F(InfinitySequenceTest, ChildrenStartOnTheSequencesTargetWhenReached) {
    RefPtr<Node> node = Node::create();
    ProbeAction* first = ProbeAction::create(1);
    ProbeAction* second = ProbeAction::create(2);
    RefPtr<InfinitySequence> sequence = InfinitySequence::create({first, second});

    sequence->startWithTarget(node.get());
    // Starting the sequence starts only its first child; the second has to wait until the first is
    // finished.
    EXPECT_EQ(first->starts, (std::vector<Node*>{node.get()}));
    EXPECT_TRUE(second->starts.empty());

    sequence->step(0.1f);
    EXPECT_EQ(second->starts, (std::vector<Node*>{node.get()}));
}

TEST_F(InfinitySequenceTest, CreationRewindsEveryChildAndLeavesOutNone) {
    ProbeAction* a = ProbeAction::create(1);
    ProbeAction* b = ProbeAction::create(1);
    RefPtr<InfinitySequence> sequence = InfinitySequence::create({a, nullptr, b});

    // The null entry is dropped: three arguments make two children, each reset once by the
    // creation.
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
    EXPECT_FALSE(sequence->isDone());
    // One reset came from the creation and one from the call above.
    EXPECT_EQ(a->resets, 2);
}

TEST_F(InfinitySequenceTest, KeepsItsChildrenUntilItGoes) {
    bool aGone = false, bGone = false;
    InfinitySequence* sequence =
        InfinitySequence::create({ProbeAction::create(1, &aGone), ProbeAction::create(1, &bGone)});
    // Without this reference the pool would hold the only one, and draining it would destroy the
    // sequence and its children.
    sequence->retain();
    endFrame();
    EXPECT_FALSE(aGone || bGone);

    // The last reference goes here, and the children go with it without another drain.
    sequence->release();
    EXPECT_TRUE(aGone && bGone);
}

TEST_F(InfinitySequenceTest, ASequenceHeldByAWaitForEverIsParkedUntilRewound) {
    ProbeAction* first = ProbeAction::create(1);
    RefPtr<InfinitySequence> sequence = InfinitySequence::create({first, StepActs::forever()});
    EXPECT_FALSE(sequence->isParked()) << "not before it reaches the wait";
    // The first child finishes in this step and the sequence moves on to the wait in the same
    // frame, so one step is enough to park it.
    sequence->step(0.1f);
    EXPECT_TRUE(sequence->isParked());
    EXPECT_FALSE(sequence->isDone());
    sequence->step(0.1f);
    EXPECT_EQ(first->steps.size(), 1u) << "a parked sequence steps nothing";
    sequence->reset();
    EXPECT_FALSE(sequence->isParked());
    sequence->step(0.1f);
    // One step from before the rewind and one after it; the parked frame between added none.
    EXPECT_EQ(first->steps.size(), 2u);
}

TEST_F(InfinitySequenceTest, ASequenceWithAnyOtherChildIsNotParked) {
    // The probe with length -1 stays unfinished through these frames, so the wait behind it is
    // never reached.
    RefPtr<InfinitySequence> sequence =
        InfinitySequence::create({ProbeAction::create(-1), StepActs::forever()});
    for (int frame = 0; frame < 3; ++frame) {
        sequence->step(0.1f);
        EXPECT_FALSE(sequence->isParked());
    }
}

namespace {

// What a run of steps does to a tree: each probe's steps and starts, frame by frame.
struct Trace {
    // Running counts, not steps per frame: each frame adds one entry for each probe, in probe
    // order. With four probes, the count of probe 2 after the second frame is at index 1 * 4 + 2 =
    // 6.
    std::vector<std::size_t> steps;
    std::vector<std::size_t> starts;
    std::vector<bool> done;
    // Compares the three lists member by member, which the `EXPECT_EQ` on two traces relies on.
    bool operator==(const Trace&) const = default;
};

Trace run(BaseAction* tree, const std::vector<ProbeAction*>& probes, int frames) {
    Trace trace;
    // Keeps stepping after the tree is done, so the trace also shows that a finished tree leaves
    // its probes alone.
    for (int frame = 0; frame < frames; ++frame) {
        tree->step(0.1f);
        trace.done.push_back(tree->checkDone());
        for (ProbeAction* probe : probes) {
            trace.steps.push_back(probe->steps.size());
            trace.starts.push_back(probe->starts.size());
        }
    }
    return trace;
}

} // namespace

// A joined sequence runs its parts' steps exactly as the nested one does, frame by frame, and
// a part whose first step has a target is kept whole (joined, that step would wait a frame).
TEST_F(InfinitySequenceTest, AJoinedSequenceRunsAsTheNestedOne) {
    struct Case {
        const char* name;
        bool targetFirst;
        int lengths[4];
    };
    const Case cases[] = {
        {"quick steps", false, {1, 1, 1, 1}},
        {"longer steps", false, {2, 3, 1, 2}},
        {"a first step with a target", true, {1, 2, 2, 1}},
    };
    RefPtr<Node> node = Node::create();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Trace traces[2];
        for (int joined = 0; joined < 2; ++joined) {
            // Fresh probes for each form of the tree, since they carry their counts and progress
            // with them.
            std::vector<ProbeAction*> probes;
            for (int length : c.lengths)
                probes.push_back(ProbeAction::create(length));
            // Probe 2 is the first step of `later`, so this target is what keeps that part whole
            // when joined.
            if (c.targetFirst)
                probes[2]->startWithTarget(node.get());
            BaseAction* head = ProbeAction::create(1);
            InfinitySequence* inner = InfinitySequence::create({probes[0], probes[1]});
            InfinitySequence* later = InfinitySequence::create({probes[2], probes[3]});
            RefPtr<InfinitySequence> tree = joined ? InfinitySequence::createJoined({head, inner, later})
                                                   : InfinitySequence::create({head, inner, later});
            if (joined) {
                // Taken apart, both inner sequences give 1 + 2 + 2 = 5 children; with `later` kept
                // whole it is 1 + 2 + 1 = 4.
                EXPECT_EQ(tree->size(), c.targetFirst ? 4u : 5u);
            }
            // Eight frames reach past the end of the longest case: with lengths 2, 3, 1 and 2,
            // each step beginning in the frame where the one before ends, the last finishes in
            // frame five.
            traces[joined] = run(tree.get(), probes, 8);
        }
        EXPECT_EQ(traces[0], traces[1]);
    }
}
