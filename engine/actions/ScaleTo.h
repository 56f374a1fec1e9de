#pragma once

#include "engine/scene/Action.h"

namespace engine {

// Scales the target from the scale it has when the action starts to a given one.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);

    bool initWithDuration(float duration, float scaleX, float scaleY);
    ScaleTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    ScaleTo() = default;

    float endScaleX_ = 1.0f;
    float endScaleY_ = 1.0f;
    float startScaleX_ = 1.0f;
    float startScaleY_ = 1.0f;
    float deltaX_ = 0.0f;
    float deltaY_ = 0.0f;
};

// Multiplies the target's scale, as it is when the action starts, by a factor.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);

    ScaleBy* clone() const override;
    // The inverse factors; none for a factor of 0, which cannot be undone.
    ScaleBy* reverse() const override;
    void startWithTarget(Node* target) override;

protected:
    ScaleBy() = default;
};

} // namespace engine
