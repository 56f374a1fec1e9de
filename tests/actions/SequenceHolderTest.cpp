/*
 * Checks the two holders that own and step a game's top-level action, and above all what happens
 * when that action is replaced, even from inside its own step. The deferred holder keeps a new
 * sequence pending and takes it over in an update, whereas the immediate one swaps it in during
 * the call that sets it. Probes report their steps and their destruction, and reference counts
 * show who still holds them. Many tests call endFrame after handing a sequence over, so that the
 * autoreleased reference is gone and the holder's own is what keeps it alive.
 */
#include "BalancedTest.h"
#include "ProbeAction.h"

#include "actions/ActionWrapper.h"
#include "actions/DeferredSequenceHolder.h"
#include "actions/ImmediateSequenceHolder.h"
#include "actions/InfinitySequence.h"
#include "actions/LambdaAction.h"
#include "actions/StepActs.h"
#include "engine/base/RefPtr.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// A sequence whose one step runs `body` and never finishes; `gone` turns true when the
// sequence is destroyed (its never-reached second child goes with it).
InfinitySequence* watchedSequence(std::function<void()> body, bool* gone) {
    // The body is moved into the lambda because it runs long after this function has returned.
    // Returning false keeps the sequence on this child, so the probe behind it serves only to
    // report the destruction.
    return InfinitySequence::create({LambdaAction::create([body = std::move(body)](float) {
                                         body();
                                         return false;
                                     }),
                                     ProbeAction::create(-1, gone)});
}

} // namespace

using SequenceHolderTest = BalancedTest;

TEST_F(SequenceHolderTest, DeferredAdoptsASequenceSetFromInsideTheRunningOneAtTheNextFrame) {
    DeferredSequenceHolder holder;
    // Kept by a RefPtr because the holder is given it only later, after the endFrame below has
    // dropped the autoreleased reference.
    engine::RefPtr<ProbeAction> next = ProbeAction::create(-1);
    bool oldGone = false;
    bool oldGoneDuringItsStep = false;
    int oldSteps = 0;
    holder.setGameplaySequence(watchedSequence(
        [&] {
            ++oldSteps;
            holder.setGameplaySequence(next.get());
            // Read while the old sequence is still inside its step. If setting a new one released
            // the running one, the lambda would be destroyed under its own call.
            oldGoneDuringItsStep = oldGone;
        },
        &oldGone));
    endFrame();

    holder.update(0.1f); // adopts the first sequence without stepping it
    EXPECT_EQ(oldSteps, 0);
    holder.update(0.1f); // steps it; it sets the next one
    EXPECT_EQ(oldSteps, 1);
    EXPECT_FALSE(oldGoneDuringItsStep);
    EXPECT_TRUE(oldGone);
    EXPECT_TRUE(next->steps.empty());
    // The update steps the current sequence first and takes over the pending one afterwards, so
    // the newcomer is already current here. Its first step comes with the next update, as the
    // single 0.2 below shows.
    EXPECT_EQ(holder.getCurrent(), next.get());
    EXPECT_EQ(holder.getPending(), nullptr);

    holder.update(0.2f);
    EXPECT_EQ(oldSteps, 1);
    EXPECT_EQ(next->steps, (std::vector<float>{0.2f}));
}

TEST_F(SequenceHolderTest, DeferredReleasesAPendingSequenceThatNeverRan) {
    DeferredSequenceHolder holder;
    bool firstGone = false;
    holder.setGameplaySequence(ProbeAction::create(-1, &firstGone));
    ProbeAction* second = ProbeAction::create(-1);
    // The second sequence takes the pending place of the first, which loses the holder's reference
    // without a step. Only the autoreleased reference keeps the first one until endFrame.
    holder.setGameplaySequence(second);
    endFrame();

    EXPECT_TRUE(firstGone);
    EXPECT_EQ(holder.getPending(), second);
}

TEST_F(SequenceHolderTest, DeferredGivenTheSameSequenceTwiceHoldsItOnce) {
    DeferredSequenceHolder holder;
    ProbeAction* sequence = ProbeAction::create(-1);
    holder.setGameplaySequence(sequence);
    // Setting what is already pending must leave one reference from the holder. A second one would
    // stay behind and the sequence would leak.
    holder.setGameplaySequence(sequence);
    endFrame();
    EXPECT_EQ(sequence->getReferenceCount(), 1u);

    holder.update(0.1f);
    // Set again while it is current: adopted again at the next frame, still held once.
    holder.setGameplaySequence(sequence);
    // One reference as the current sequence and one as the pending one. The next update steps it,
    // then adopts it over itself and must drop one of the two, not both.
    EXPECT_EQ(sequence->getReferenceCount(), 2u);
    holder.update(0.1f);
    EXPECT_EQ(sequence->getReferenceCount(), 1u);
    EXPECT_EQ(holder.getCurrent(), sequence);
    EXPECT_EQ(sequence->steps.size(), 1u);
}

// The probe is done after one step, yet four updates give it three, as the first only adopts it.
// The holder does not call startWithTarget, so an action that needs a target has to get it
// elsewhere.
TEST_F(SequenceHolderTest, DeferredNeverStartsItsSequenceAndKeepsAFinishedOne) {
    DeferredSequenceHolder holder;
    ProbeAction* sequence = ProbeAction::create(1);
    holder.setGameplaySequence(sequence);
    for (int frame = 0; frame < 4; ++frame)
        holder.update(0.1f);

    EXPECT_TRUE(sequence->starts.empty());
    EXPECT_EQ(holder.getCurrent(), sequence);
    // A finished action is still stepped; a finished combinator does nothing then.
    EXPECT_EQ(sequence->steps.size(), 3u);
}

TEST_F(SequenceHolderTest, DeferredReleasesBothWhenItGoes) {
    bool currentGone = false, pendingGone = false;
    {
        // The inner scope ends the holder before the last check. The update makes the first
        // sequence current, so the second fills the pending place and the destructor has both to
        // release.
        DeferredSequenceHolder holder;
        holder.setGameplaySequence(ProbeAction::create(-1, &currentGone));
        holder.update(0.1f);
        holder.setGameplaySequence(ProbeAction::create(-1, &pendingGone));
        endFrame();
        EXPECT_FALSE(currentGone || pendingGone);
    }
    EXPECT_TRUE(currentGone && pendingGone);
}

TEST_F(SequenceHolderTest, ImmediateReplacesAtOnceAndIgnoresTheSameAction) {
    ImmediateSequenceHolder holder;
    bool firstGone = false;
    ProbeAction* first = ProbeAction::create(-1, &firstGone);
    holder.setGameplaySequence(first);
    endFrame();
    // There is no adopting frame here: the first update after the set already makes a step.
    holder.update(0.1f);
    EXPECT_EQ(first->steps.size(), 1u);

    // Setting the current action again must neither add a reference nor release the only one,
    // which would destroy it.
    holder.setGameplaySequence(first);
    EXPECT_EQ(first->getReferenceCount(), 1u);

    ProbeAction* second = ProbeAction::create(-1);
    holder.setGameplaySequence(second);
    // No step is running at this moment, so the replaced action can go within the call itself.
    EXPECT_TRUE(firstGone);
    holder.update(0.2f);
    EXPECT_EQ(second->steps, (std::vector<float>{0.2f}));
}

TEST_F(SequenceHolderTest, ImmediateKeepsAReplacedSequenceAliveUntilItsStepReturns) {
    ImmediateSequenceHolder holder;
    engine::RefPtr<ProbeAction> next = ProbeAction::create(-1);
    bool oldGone = false;
    bool oldGoneDuringItsStep = false;
    holder.setGameplaySequence(watchedSequence(
        [&] {
            holder.setGameplaySequence(next.get());
            // The swap is immediate even from inside a step, so the update has to keep the old
            // sequence alive by itself until the step returns. The newcomer must wait for the next
            // update, although it is current at once.
            oldGoneDuringItsStep = oldGone;
        },
        &oldGone));
    endFrame();

    holder.update(0.1f);
    EXPECT_FALSE(oldGoneDuringItsStep);
    EXPECT_TRUE(oldGone);
    EXPECT_EQ(holder.getCurrent(), next.get());
    EXPECT_TRUE(next->steps.empty());
}

TEST_F(SequenceHolderTest, ImmediateReplacementCancelsATimedStep) {
    ImmediateSequenceHolder holder;
    int departures = 0;
    holder.setGameplaySequence(InfinitySequence::create({getDelay(2.0f), LambdaAction::create([&](float) {
                                                             ++departures;
                                                             return true;
                                                         })}));
    for (int frame = 0; frame < 30; ++frame) // half a second
        holder.update(1.0f / 60.0f);
    // Replaced after 0.5 of the 2 seconds. The 300 frames that follow are 5 seconds, well past the
    // moment the old sequence would have reached its second child, so a departure would show up.
    holder.setGameplaySequence(LambdaAction::create([](float) { return true; }));
    for (int frame = 0; frame < 300; ++frame)
        holder.update(1.0f / 60.0f);
    EXPECT_EQ(departures, 0);
}

TEST_F(SequenceHolderTest, ATimedStepFiresInTheFrameItsTimeIsReached) {
    ImmediateSequenceHolder holder;
    // `frame` is declared outside the loop so that the lambda can note the frame in which it runs.
    int frame = 0, departedAt = -1;
    holder.setGameplaySequence(InfinitySequence::create({getDelay(2.0f), LambdaAction::create([&](float) {
                                                             departedAt = frame;
                                                             return true;
                                                         })}));
    for (frame = 1; frame <= 10; ++frame)
        holder.update(0.25f);
    // 8 x 0.25 is exactly 2.0 with no rounding. The lambda runs in frame 8 and not 9, so the
    // sequence goes on to its next child within the step that ends the delay.
    EXPECT_EQ(departedAt, 8);
}

TEST_F(SequenceHolderTest, DeferredPassesOverAParkedActionAndStillAdoptsTheNextOne) {
    ProbeAction* before = ProbeAction::create(1);
    DeferredSequenceHolder holder;
    holder.setGameplaySequence(InfinitySequence::create({before, StepActs::forever()}));
    // A pending sequence makes the holder busy even when there is no current one to step, since an
    // update is still needed to adopt it.
    EXPECT_TRUE(holder.isBusy()) << "pending";
    holder.update(0.1f);
    // This step finishes `before`, and the sequence moves on to the endless wait in the same
    // update, which makes it parked.
    holder.update(0.1f);
    EXPECT_TRUE(holder.getCurrent()->isParked());
    EXPECT_FALSE(holder.isBusy()) << "nothing left to step";

    ProbeAction* next = ProbeAction::create(-1);
    holder.setGameplaySequence(next);
    EXPECT_TRUE(holder.isBusy());
    // The parked action must not keep the holder from looking at what is pending. This update only
    // adopts `next`, and the one after it gives the single step counted below.
    holder.update(0.1f);
    EXPECT_EQ(holder.getCurrent(), next);
    holder.update(0.1f);
    EXPECT_EQ(next->steps.size(), 1u);
    EXPECT_EQ(before->steps.size(), 1u);
}
