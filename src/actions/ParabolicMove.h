#pragma once

#include "engine/base/Vec2.h"
#include "engine/base/Vec3.h"
#include "engine/scene/Action.h"

// A hop: the target moves along a parabola from where it stands when the action starts.
// Over normalised time t the offset is x = (delta.x ÷ d) t, y = (−4 delta.y ÷ d²) t² +
// (4 delta.y ÷ d) t, so with d = 1 it lands at (delta.x, 0) after peaking at delta.y.
// The depth of the target is left as it is.
class ParabolicMove : public engine::ActionInterval {
public:
    // Moves in the plane; the depth of the delta is 0.
    static ParabolicMove* create(float duration, const engine::Vec2& delta);
    // None for a duration that is not positive: the curve divides by it.
    static ParabolicMove* create(float duration, const engine::Vec3& delta);

    bool initWithDuration(float duration, const engine::Vec2& delta);
    bool initWithDuration(float duration, const engine::Vec3& delta);

    ParabolicMove* clone() const override;
    ParabolicMove* reverse() const override;
    void startWithTarget(engine::Node* target) override;
    void update(float t) override;

protected:
    ParabolicMove() = default;

    engine::Vec3 startPosition_;
    engine::Vec3 delta_;
    float vx_ = 0.0f;
    float vy_ = 0.0f;
    float a_ = 0.0f;
};
