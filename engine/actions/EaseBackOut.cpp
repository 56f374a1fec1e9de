/*
 * Feeds the inner action a cubic of time that runs from 0 past 1 and back.
 */
#include "engine/actions/EaseBackOut.h"

namespace engine {

EaseBackOut* EaseBackOut::create(ActionInterval* action) {
    auto* ease = new EaseBackOut();
    return autoreleasedIfInitialised(ease, ease->initWithAction(action));
}

EaseBackOut* EaseBackOut::clone() const {
    return create(inner_ ? inner_->clone() : nullptr);
}

void EaseBackOut::update(float t) {
    constexpr float kOvershoot = 1.70158f;
    float u = t - 1.0f;
    // At t = 0.5, u is -0.5 and the result is about 1.088.
    inner_->update(u * u * ((kOvershoot + 1.0f) * u + kOvershoot) + 1.0f);
}

} // namespace engine
