#pragma once

#include "actions/BaseAction.h"
#include "actions/LambdaAction.h"

#include <utility>

// The plainest steps of a scripted sequence: a piece of work, a hold, a per-frame task. Each
// returns an autoreleased action for a combinator to adopt; the work is kept in the action
// itself (no std::function), so a step is one call.
namespace StepActs {

// Runs `work` and is finished at once.
template <class Work> BaseAction* once(Work&& work) {
    return LambdaAction::create([work = std::forward<Work>(work)](float) mutable {
        work();
        return true;
    });
}
// Never finishes: it holds a sequence at its end. It is parked, so nothing steps it.
BaseAction* forever();
// Runs `work` with the frame's time step at every step and never finishes.
template <class Work> BaseAction* everyStep(Work&& work) {
    return LambdaAction::create([work = std::forward<Work>(work)](float dt) mutable {
        work(dt);
        return false;
    });
}

} // namespace StepActs
