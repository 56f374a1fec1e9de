/*
 * Runs a finite action on its own clock, once or in a loop, turning elapsed seconds into the 0 to
 * 1 progress the action expects. The done flag is refreshed at construction and after each step.
 */
#include "actions/ActionWrapper.h"

#include "engine/actions/DelayTime.h"

ActionWrapper* ActionWrapper::create(engine::FiniteTimeAction* action, bool repeat) {
    if (!action)
        return nullptr;
    auto* wrapper = new ActionWrapper(action, repeat);
    wrapper->autorelease();
    return wrapper;
}

ActionWrapper::ActionWrapper(engine::FiniteTimeAction* action, bool repeat)
    : BaseAction(KeepsDoneFlag{}), action_(action), repeat_(repeat) {
    setTarget(action->getTarget());
    // A zero-length action that doesn't repeat is done at once, before any step.
    updateDoneFlag();
}

void ActionWrapper::updateDoneFlag() {
    setDoneFlag(!repeat_ && elapsed_ >= action_->getDuration());
}

void ActionWrapper::startWithTarget(engine::Node* target) {
    BaseAction::startWithTarget(target);
    // An action already started, as by `startedOn`, has a target and must not be started twice.
    if (!action_->getTarget())
        action_->startWithTarget(target);
}

void ActionWrapper::step(float dt) {
    elapsed_ += dt;
    const float duration = action_->getDuration();
    // With a zero duration and a nonnegative `dt` this branch is skipped, so the division never
    // sees zero.
    if (elapsed_ < duration) {
        // A wait's update changes nothing: only its clock runs.
        if (!waitOnly_)
            action_->update(elapsed_ / duration);
    } else if (repeat_) {
        // The round that ends here shows no last frame; the next one starts from the top.
        elapsed_ = 0.0f;
        // Overshoot is dropped: with duration 1, going from 0.9 by 0.3 restarts at 0, not 0.2.
        action_->startWithTarget(target_);
    } else {
        action_->update(1.0f);
    }
    setDoneFlag(!repeat_ && elapsed_ >= duration);
}

ActionWrapper* startedOn(engine::Node* node, engine::FiniteTimeAction* action) {
    if (!action)
        return nullptr;
    action->startWithTarget(node);
    return ActionWrapper::create(action, false);
}

ActionWrapper* getDelay(float seconds) {
    ActionWrapper* wrapper = ActionWrapper::create(engine::DelayTime::create(seconds), false);
    if (wrapper)
        wrapper->waitOnly_ = true;
    return wrapper;
}
