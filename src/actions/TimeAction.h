#pragma once

#include "actions/LambdaAction.h"

// A step that follows the clock: each step adds the frame's time and calls the function
// with the progress, elapsed time ÷ duration. The progress is not clamped (it passes 1 once
// the duration is over); the function alone decides when the action is done.
class TimeAction : public LambdaAction {
public:
    // None for an empty function or a negative or non-finite duration. With a duration of
    // 0 the progress is 1 from the first step.
    static TimeAction* create(Function function, float duration);

    void step(float dt) override;

    float getDuration() const { return duration_; }
    float getElapsed() const { return elapsed_; }

protected:
    TimeAction(Function function, float duration) : function_(std::move(function)), duration_(duration) {}

    Function function_;
    float duration_;
    float elapsed_ = 0.0f;
};
