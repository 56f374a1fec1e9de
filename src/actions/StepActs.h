#pragma once

#include "actions/BaseAction.h"

#include <functional>

// The plainest steps of a scripted sequence: a piece of work, a hold, a per-frame task. Each
// returns an autoreleased action for a combinator to adopt.
namespace StepActs {

// Runs `work` and is finished at once.
BaseAction* once(std::function<void()> work);
// Never finishes: it holds a sequence at its end.
BaseAction* forever();
// Runs `work` with the frame's time step at every step and never finishes.
BaseAction* everyStep(std::function<void(float)> work);

} // namespace StepActs
