/*
 * Places the target at a start point plus a share of an offset, worked out from the start each
 * time so that rounding errors do not build up. The absolute move reuses this by measuring its
 * offset once the start is known.
 */
#include "engine/actions/MoveBy.h"

#include "engine/scene/Node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    auto* action = new MoveBy();
    return autoreleasedIfInitialised(action, action->initWithDuration(duration, delta));
}

bool MoveBy::initWithDuration(float duration, const Vec2& delta) {
    delta_ = delta;
    return ActionInterval::initWithDuration(duration);
}

MoveBy* MoveBy::clone() const {
    return create(duration_, delta_);
}

MoveBy* MoveBy::reverse() const {
    return create(duration_, -delta_);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target)
        startPosition_ = target->getPosition();
}

void MoveBy::update(float t) {
    // Overwrites whatever else moved the node since the last update.
    if (target_)
        target_->setPosition(startPosition_ + delta_ * t);
}

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    auto* action = new MoveTo();
    return autoreleasedIfInitialised(action, action->initWithDuration(duration, position));
}

bool MoveTo::initWithDuration(float duration, const Vec2& position) {
    endPosition_ = position;
    // The zero offset only holds the place until the start.
    return MoveBy::initWithDuration(duration, Vec2::ZERO);
}

MoveTo* MoveTo::clone() const {
    return create(duration_, endPosition_);
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // Needs the start position the base has just read: from (10, 0) to (30, 40) gives (20, 40).
    delta_ = endPosition_ - startPosition_;
}

} // namespace engine
