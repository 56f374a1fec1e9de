/*
 * Adds a stored rate to the base ease, whose start, stop and update stay in force.
 */
#include "engine/actions/EaseRateAction.h"

namespace engine {

EaseRateAction* EaseRateAction::create(ActionInterval* action, float rate) {
    auto* ease = new EaseRateAction();
    return autoreleasedIfInitialised(ease, ease->initWithAction(action, rate));
}

bool EaseRateAction::initWithAction(ActionInterval* action, float rate) {
    rate_ = rate;
    return ActionEase::initWithAction(action);
}

EaseRateAction* EaseRateAction::clone() const {
    // Takes the current rate, including a later `setRate`.
    return create(inner_ ? inner_->clone() : nullptr, rate_);
}

} // namespace engine
