/*
 * Remaps normalised time through four half-sine arches and passes the result to the wrapped
 * action, keeping no state between updates.
 */
#include "actions/EaseBounce.h"

#include "engine/base/PortableMath.h"

#include <cmath>
#include <numbers>

EaseBounce* EaseBounce::create(engine::ActionInterval* action) {
    auto* ease = new EaseBounce();
    // The curve has no rate: `update` never reads the 1 given here.
    return engine::autoreleasedIfInitialised(ease, ease->initWithAction(action, 1.0f));
}

float EaseBounce::bounce(float t) {
    const double x = t;
    // This factor fits half a sine period into each quarter, so t = 0.125 gives 1 and t = 0.375
    // gives 0.8.
    const double pi4 = std::numbers::pi * 4.0;
    if (x < 0.25)
        return static_cast<float>(engine::portable::sin(x * pi4));
    if (x < 0.5)
        return static_cast<float>(0.8 * engine::portable::sin((x - 0.25) * pi4));
    if (x < 0.75)
        return static_cast<float>(0.6 * engine::portable::sin((x - 0.5) * pi4));
    return static_cast<float>(0.3 * engine::portable::sin((x - 0.75) * pi4));
}

EaseBounce* EaseBounce::clone() const {
    return create(inner_ ? inner_->clone() : nullptr);
}

void EaseBounce::update(float t) {
    inner_->update(bounce(t));
}
