/*
 * Builds the basic steps as lambda actions; the bool each lambda returns decides whether the step
 * is done.
 */
#include "actions/StepActs.h"

#include "actions/LambdaAction.h"

namespace StepActs {

BaseAction* once(std::function<void()> work) {
    return LambdaAction::create([work = std::move(work)](float) {
        // `work` must hold a function: calling an empty one throws.
        work();
        return true;
    });
}

BaseAction* forever() {
    return LambdaAction::create([](float) { return false; });
}

BaseAction* everyStep(std::function<void(float)> work) {
    return LambdaAction::create([work = std::move(work)](float dt) {
        work(dt);
        return false;
    });
}

} // namespace StepActs
