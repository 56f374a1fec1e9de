#pragma once

#include "fight/core/B2Action.h"

#include <box2d/b2_math.h>

// Moves a body's physics body along a straight line by teleporting it frame by frame; the
// creatures step towards their finish line with it.
class B2MoveBy : public B2Action {
public:
    static B2MoveBy* create(float duration, b2Vec2 delta);
    bool initWithDuration(float duration, b2Vec2 delta);

    void startWithTarget(GameBody* body) override;
    using B2Action::startWithTarget;
    void step(float dt) override;
    void update(float t) override;
    bool isDone() const override { return duration_ <= elapsed_; }
    void stop() override { body_ = nullptr; }

private:
    float duration_ = 0.0f;
    float elapsed_ = 0.0f;
    b2Vec2 delta_{0.0f, 0.0f};
    b2Vec2 start_{0.0f, 0.0f};
};
