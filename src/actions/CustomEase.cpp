/*
 * Passes the inner action the curve's value in place of plain time.
 */
#include "actions/CustomEase.h"

CustomEase* CustomEase::create(engine::ActionInterval* action, Curve curve) {
    if (!curve)
        return nullptr;
    auto* ease = new CustomEase(std::move(curve));
    return engine::autoreleasedIfInitialised(ease, ease->initWithAction(action, 1.0f));
}

CustomEase* CustomEase::clone() const {
    return create(inner_ ? inner_->clone() : nullptr, curve_);
}

void CustomEase::update(float t) {
    // The result is not clamped, so a curve may overshoot 0 or 1.
    inner_->update(curve_(t));
}
