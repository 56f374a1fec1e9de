/*
 * Moves a body by setting its position as a fraction of `delta_` from where it stood at the start,
 * so rounding does not build up over the frames.
 */
#include "fight/core/B2MoveBy.h"

#include "fight/core/GameBody.h"

#include <algorithm>

B2MoveBy* B2MoveBy::create(float duration, b2Vec2 delta) {
    auto* action = new B2MoveBy();
    action->initWithDuration(duration, delta);
    action->autorelease();
    return action;
}

bool B2MoveBy::initWithDuration(float duration, b2Vec2 delta) {
    duration_ = duration;
    delta_ = delta;
    return true;
}

void B2MoveBy::startWithTarget(GameBody* body) {
    body_ = body;
    if (body)
        start_ = body->getBox2DPosition();
}

void B2MoveBy::step(float dt) {
    elapsed_ = std::min(duration_, elapsed_ + dt);
    // A zero duration jumps straight to the end.
    update(duration_ > 0.0f ? elapsed_ / duration_ : 1.0f);
}

void B2MoveBy::update(float t) {
    if (body_)
        body_->setBox2DPosition(start_ + t * delta_);
}
