#pragma once

#include "engine/scene/Action.h"

namespace engine {

// Adds to the target's skew angles (degrees), from their values when the action starts.
class SkewBy : public ActionInterval {
public:
    static SkewBy* create(float duration, float deltaSkewX, float deltaSkewY);

    bool initWithDuration(float duration, float deltaSkewX, float deltaSkewY);
    SkewBy* clone() const override;
    SkewBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    SkewBy() = default;

    float deltaX_ = 0.0f;
    float deltaY_ = 0.0f;
    float startSkewX_ = 0.0f;
    float startSkewY_ = 0.0f;
};

} // namespace engine
