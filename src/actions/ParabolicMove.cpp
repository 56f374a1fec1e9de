/*
 * Moves a node along a parabola whose coefficients are worked out once, at initialisation.
 * Starting records where the node stands, and each update sets the position from that point and
 * the normalised time, so rounding errors do not add up from frame to frame.
 */
#include "actions/ParabolicMove.h"

#include "engine/scene/Node.h"

ParabolicMove* ParabolicMove::create(float duration, const engine::Vec2& delta) {
    return create(duration, engine::Vec3{delta.x, delta.y, 0.0f});
}

ParabolicMove* ParabolicMove::create(float duration, const engine::Vec3& delta) {
    auto* action = new ParabolicMove();
    return engine::autoreleasedIfInitialised(action, action->initWithDuration(duration, delta));
}

bool ParabolicMove::initWithDuration(float duration, const engine::Vec2& delta) {
    return initWithDuration(duration, engine::Vec3{delta.x, delta.y, 0.0f});
}

bool ParabolicMove::initWithDuration(float duration, const engine::Vec3& delta) {
    // Written as a negated test so that a NaN duration is refused too.
    if (!(duration > 0.0f) || !ActionInterval::initWithDuration(duration))
        return false;
    delta_ = delta;
    // For delta.y = 50 and a duration of 1, `a_` is −400 and `vy_` is 200: t = 0.5 gives −50 + 100
    // = 50, the peak, and t = 1 gives −200 + 200 = 0.
    a_ = -8.0f * delta.y / (duration * duration);
    vy_ = a_ * duration * -0.5f;
    vx_ = delta.x / duration;
    return true;
}

ParabolicMove* ParabolicMove::clone() const {
    return create(duration_, delta_);
}

ParabolicMove* ParabolicMove::reverse() const {
    return create(duration_, -delta_);
}

void ParabolicMove::startWithTarget(engine::Node* target) {
    ActionInterval::startWithTarget(target);
    if (target)
        startPosition_ = target->getPosition3D();
}

void ParabolicMove::update(float t) {
    if (target_)
        target_->setPosition3D(startPosition_ + engine::Vec3{vx_ * t, a_ * t * t / 2.0f + vy_ * t, 0.0f});
}
