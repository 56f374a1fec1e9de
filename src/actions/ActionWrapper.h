#pragma once

#include "actions/BaseAction.h"
#include "engine/base/RefPtr.h"

namespace engine {
class FiniteTimeAction;
class Node;
} // namespace engine

// Lets an engine timed action take part in the game's sequences. The wrapper drives the
// wrapped action through its normalised-time `update` with a clock of its own (the wrapped
// action's own step and isDone are never used), so an action prepared and started on a
// node ahead of time plays exactly when the sequence reaches the wrapper. A repeating
// wrapper starts its action again each time a round is over and never ends.
class ActionWrapper : public BaseAction {
public:
    // None when there is no action to wrap. The wrapper takes over the action's target.
    static ActionWrapper* create(engine::FiniteTimeAction* action, bool repeat);

    // Not repeating, and the clock has reached the wrapped action's duration.
    bool isDone() const final { return isDoneFlag(); }
    // Starts the wrapped action only when it has no target yet.
    void startWithTarget(engine::Node* target) override;
    void step(float dt) override;
    // Rewinds the clock; the wrapped action is not started again.
    void reset() override {
        elapsed_ = 0.0f;
        updateDoneFlag();
    }

    engine::FiniteTimeAction* getAction() const { return action_.get(); }
    bool isRepeat() const { return repeat_; }
    float getElapsed() const { return elapsed_; }

protected:
    ActionWrapper(engine::FiniteTimeAction* action, bool repeat);

    // The answer of `isDone`, kept in the flag whenever the clock moves.
    void updateDoneFlag();

    engine::RefPtr<engine::FiniteTimeAction> action_;
    bool repeat_;
    // The wrapped action is a delay (`getDelay`): its updates are left out until the last.
    bool waitOnly_ = false;
    float elapsed_ = 0.0f;

    friend ActionWrapper* getDelay(float seconds);
};

// Starts the engine action on the node at once (so it shows its starting value now) and
// wraps it, not repeating, for the caller's sequences; none without an action.
ActionWrapper* startedOn(engine::Node* node, engine::FiniteTimeAction* action);

// A wait of that many seconds for the game's sequences: a wrapped engine delay that does
// not repeat. None for a negative or non-finite time.
ActionWrapper* getDelay(float seconds);
