#pragma once

#include "engine/scene/Action.h"

namespace engine {

// Turns the target from its rotation when the action starts straight to a given angle in
// degrees. There is no wrap to the shorter way round: a turn to -720 from 0 spins twice.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);

    bool initWithDuration(float duration, float degrees);
    RotateTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    RotateTo() = default;

    float endAngle_ = 0.0f;
    float startAngle_ = 0.0f;
};

} // namespace engine
