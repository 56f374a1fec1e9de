#pragma once

#include "actions/BaseAction.h"

#include <functional>

// One step of game logic as a function: each step calls it with the frame's time step, and
// the action is done once it returns true. It keeps being called if stepped again after that.
class LambdaAction : public BaseAction {
public:
    using Function = std::function<bool(float)>;

    // None for an empty function.
    static LambdaAction* create(Function function);

    bool isDone() const override { return done_; }
    void step(float dt) override { done_ = function_(dt); }

protected:
    explicit LambdaAction(Function function) : function_(std::move(function)) {}

    Function function_;
    bool done_ = false;
};
