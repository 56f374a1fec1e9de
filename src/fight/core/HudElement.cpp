/*
 * Steps an element's action and treats a missing one as finished.
 */
#include "fight/core/HudElement.h"

void HudElement::update(float dt) {
    if (action_)
        action_->step(dt);
}

bool HudElement::isDone() const {
    return !action_ || action_->isDone();
}
