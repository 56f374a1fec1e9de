/*
 * Adds a growing share of two fixed angle changes to the skew read at the start, one per axis.
 */
#include "engine/actions/SkewBy.h"

#include "engine/scene/Node.h"

namespace engine {

SkewBy* SkewBy::create(float duration, float deltaSkewX, float deltaSkewY) {
    auto* action = new SkewBy();
    return autoreleasedIfInitialised(action, action->initWithDuration(duration, deltaSkewX, deltaSkewY));
}

bool SkewBy::initWithDuration(float duration, float deltaSkewX, float deltaSkewY) {
    deltaX_ = deltaSkewX;
    deltaY_ = deltaSkewY;
    return ActionInterval::initWithDuration(duration);
}

SkewBy* SkewBy::clone() const {
    return create(duration_, deltaX_, deltaY_);
}

SkewBy* SkewBy::reverse() const {
    // Undoes the change relative to the skew found when the reverse itself starts, so it returns
    // to the original only if run straight after.
    return create(duration_, -deltaX_, -deltaY_);
}

void SkewBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target)
        return;
    startSkewX_ = target->getSkewX();
    startSkewY_ = target->getSkewY();
}

void SkewBy::update(float t) {
    if (!target_)
        return;
    // A start of 10 with a change of -30 gives -5 at t = 0.5.
    target_->setSkewX(startSkewX_ + deltaX_ * t);
    target_->setSkewY(startSkewY_ + deltaY_ * t);
}

} // namespace engine
