/*
 * Adds up frame times and passes the elapsed share of the duration to a function.
 */
#include "actions/TimeAction.h"

#include <cmath>

TimeAction* TimeAction::create(Function function, float duration) {
    if (!function || !std::isfinite(duration) || duration < 0.0f)
        return nullptr;
    auto* action = new TimeAction(std::move(function), duration);
    action->autorelease();
    return action;
}

void TimeAction::step(float dt) {
    // Added before the call, so with a duration of 2 and dt = 0.5 the first progress is 0.25, not
    // 0.
    elapsed_ += dt;
    setDoneFlag(function_(duration_ > 0.0f ? elapsed_ / duration_ : 1.0f));
}
