#include "actions/StepActs.h"

namespace {

// Waits for ever: parked from the start, so nothing steps it.
class Forever final : public BaseAction {
public:
    Forever() : BaseAction(KeepsDoneFlag{}) { setParked(true); }
    bool isDone() const final { return false; }
    void step(float) override {}
};

} // namespace

namespace StepActs {

BaseAction* forever() {
    auto* action = new Forever();
    action->autorelease();
    return action;
}

} // namespace StepActs
