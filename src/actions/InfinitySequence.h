#pragma once

#include "actions/BaseAction.h"
#include "engine/base/RefPtr.h"

#include <vector>

// Runs its children one after another, each until its own `isDone`. A child that finishes
// hands over to the next in the same frame: the next one is started and stepped with the
// same dt, so a run of steps that finish at once all happen in one frame. Stepping
// allocates nothing.
class InfinitySequence : public BaseAction {
public:
    // Keeps a reference on each child (none entries are left out) and rewinds them all.
    static InfinitySequence* create(const std::vector<BaseAction*>& actions);

    // An empty sequence, or one whose children have all finished, is done.
    bool isDone() const override { return current_ == children_.size(); }
    // Starts the current child on the node when it has no target of its own.
    void startWithTarget(engine::Node* target) override;
    void step(float dt) override;
    // Rewinds every child and goes back to the first one.
    void reset() override;

    std::size_t getCurrentIndex() const { return current_; }
    std::size_t size() const { return children_.size(); }

protected:
    explicit InfinitySequence(const std::vector<BaseAction*>& actions);

    std::vector<engine::RefPtr<BaseAction>> children_;
    std::size_t current_ = 0;
};
