#pragma once

#include "actions/BaseAction.h"
#include "engine/base/RefPtr.h"

// The current action of a presenter (the world map, the turn machine, a game body) that
// changes only between frames. A new action is parked as pending and becomes current after
// the next step of the current one, so an action set during a frame, even from inside the
// running action, takes its first step in the following frame, and the action that set it
// is never released in the middle of its own step. The top-level action is never started
// on a target nor dropped when done: a finished action simply does nothing when stepped.
class DeferredSequenceHolder {
public:
    DeferredSequenceHolder() = default;
    DeferredSequenceHolder(const DeferredSequenceHolder&) = delete;
    DeferredSequenceHolder& operator=(const DeferredSequenceHolder&) = delete;

    // Keeps a reference on the action and parks it as pending; an earlier pending action
    // that never ran is released.
    void setGameplaySequence(BaseAction* action) { pending_.reset(action); }

    // Steps the current action (unless it waits for ever), then adopts the pending one if
    // there is one.
    void update(float dt) {
        if (current_ && !current_->isParked())
            current_->step(dt);
        if (pending_)
            current_ = std::move(pending_);
    }

    // Stepping would do something: the current action does not wait for ever, or one is pending.
    bool isBusy() const { return (current_ && !current_->isParked()) || pending_; }

    BaseAction* getCurrent() const { return current_.get(); }
    BaseAction* getPending() const { return pending_.get(); }

private:
    engine::RefPtr<BaseAction> current_;
    engine::RefPtr<BaseAction> pending_;
};
