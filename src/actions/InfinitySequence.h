#pragma once

#include "actions/BaseAction.h"
#include "engine/base/RefPtr.h"

#include <vector>

// Runs its children one after another, each until its own `isDone`. A child that finishes
// hands over to the next in the same frame: the next one is started and stepped with the
// same dt, so a run of steps that finish at once all happen in one frame. A sequence whose
// child waits for ever is parked with it. Stepping allocates nothing.
class InfinitySequence final : public BaseAction {
public:
    // Keeps a reference on each child (none entries are left out) and rewinds them all.
    static InfinitySequence* create(const std::vector<BaseAction*>& actions);
    // As `create`, with each part that is a sequence not yet begun, whose first step has no
    // target of its own, laid out in place: its steps run exactly as they would nested (a
    // sequence starts and steps such a step at once either way), one level nearer the top.
    static InfinitySequence* createJoined(const std::vector<BaseAction*>& parts);

    // An empty sequence, or one whose children have all finished, is done.
    bool isDone() const final { return isDoneFlag(); }
    // Starts the current child on the node when it has no target of its own.
    void startWithTarget(engine::Node* target) override;
    void step(float dt) override;
    // Rewinds every child and goes back to the first one.
    void reset() override;

    std::size_t getCurrentIndex() const { return current_; }
    std::size_t size() const { return children_.size(); }

protected:
    explicit InfinitySequence(const std::vector<BaseAction*>& actions);

    // Moves the cursor; the done flag and the current child follow it.
    void moveTo(std::size_t index) {
        current_ = index;
        const bool atEnd = current_ == children_.size();
        setDoneFlag(atEnd);
        setParked(false);
        currentChild_ = atEnd ? nullptr : children_[current_].get();
    }

    // The child at the cursor, first so that a step reads it from the line that holds the
    // sequence's own header.
    BaseAction* currentChild_ = nullptr;
    std::vector<engine::RefPtr<BaseAction>> children_;
    std::size_t current_ = 0;
};
