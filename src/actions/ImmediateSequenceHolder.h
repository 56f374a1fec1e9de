#pragma once

#include "actions/BaseAction.h"
#include "engine/base/RefPtr.h"

// The current action of a presenter that replaces it at once (the splash screen: a tap
// cancels the timed departure). Setting the action that is already current does nothing.
// A replacement made while the current action is being stepped takes effect at once, but
// the replaced action stays alive until its step has returned.
class ImmediateSequenceHolder {
public:
    ImmediateSequenceHolder() = default;
    ImmediateSequenceHolder(const ImmediateSequenceHolder&) = delete;
    ImmediateSequenceHolder& operator=(const ImmediateSequenceHolder&) = delete;

    // Releases the current action and keeps a reference on the new one.
    void setGameplaySequence(BaseAction* action) { current_.reset(action); }

    void update(float dt) {
        if (!current_)
            return;
        engine::RefPtr<BaseAction> running = current_;
        running->step(dt);
    }

    BaseAction* getCurrent() const { return current_.get(); }

private:
    engine::RefPtr<BaseAction> current_;
};
