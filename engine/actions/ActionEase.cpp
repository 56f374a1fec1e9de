/*
 * Passes start, stop and time on to one held action, so a subclass only replaces `update` to bend
 * time.
 */
#include "engine/actions/ActionEase.h"

namespace engine {

ActionEase* ActionEase::create(ActionInterval* action) {
    auto* ease = new ActionEase();
    return autoreleasedIfInitialised(ease, ease->initWithAction(action));
}

bool ActionEase::initWithAction(ActionInterval* action) {
    if (!action || !initWithDuration(action->getDuration()))
        return false;
    inner_.reset(action);
    return true;
}

ActionEase* ActionEase::clone() const {
    return create(inner_ ? inner_->clone() : nullptr);
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The runner knows only the ease, so the inner action has to get its target from here.
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    inner_->update(t);
}

} // namespace engine
