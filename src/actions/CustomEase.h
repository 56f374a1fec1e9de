#pragma once

#include "engine/actions/EaseRateAction.h"

#include <functional>

// Plays an interval action along any curve of normalised time, given as a function (the
// curves of `Easings`, or the caller's own).
class CustomEase : public engine::EaseRateAction {
public:
    using Curve = std::function<float(float)>;

    // None without an action or with an empty curve.
    static CustomEase* create(engine::ActionInterval* action, Curve curve);

    CustomEase* clone() const override;
    void update(float t) override;

protected:
    explicit CustomEase(Curve curve) : curve_(std::move(curve)) {}

    Curve curve_;
};
