#pragma once

#include "engine/actions/EaseRateAction.h"

// A decaying bounce: four arches of height 1, 0.8, 0.6 and 0.3 over the duration, back at 0
// between them and at the end, so the wrapped action ends where it began.
class EaseBounce : public engine::EaseRateAction {
public:
    // None without an action.
    static EaseBounce* create(engine::ActionInterval* action);

    // The curve's value at normalised time t.
    static float bounce(float t);

    EaseBounce* clone() const override;
    void update(float t) override;

protected:
    EaseBounce() = default;
};
