/*
 * Scales both axes linearly from start values plus differences, which are fixed when the action
 * starts. The relative form shares the fields and `update` of the absolute one and replaces only
 * how the differences are derived.
 */
#include "engine/actions/ScaleTo.h"

#include "engine/scene/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    auto* action = new ScaleTo();
    return autoreleasedIfInitialised(action, action->initWithDuration(duration, scaleX, scaleY));
}

bool ScaleTo::initWithDuration(float duration, float scaleX, float scaleY) {
    endScaleX_ = scaleX;
    endScaleY_ = scaleY;
    return ActionInterval::initWithDuration(duration);
}

ScaleTo* ScaleTo::clone() const {
    return create(duration_, endScaleX_, endScaleY_);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target)
        return;
    startScaleX_ = target->getScaleX();
    startScaleY_ = target->getScaleY();
    // Kept as differences so that `update` need not know whether the end was given as a scale or a
    // factor.
    deltaX_ = endScaleX_ - startScaleX_;
    deltaY_ = endScaleY_ - startScaleY_;
}

void ScaleTo::update(float t) {
    if (target_)
        target_->setScale(startScaleX_ + deltaX_ * t, startScaleY_ + deltaY_ * t);
}

ScaleBy* ScaleBy::create(float duration, float factor) {
    return create(duration, factor, factor);
}

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    auto* action = new ScaleBy();
    return autoreleasedIfInitialised(action, action->initWithDuration(duration, factorX, factorY));
}

ScaleBy* ScaleBy::clone() const {
    return create(duration_, endScaleX_, endScaleY_);
}

ScaleBy* ScaleBy::reverse() const {
    // Either axis at 0 rules out the whole reverse, as its inverse would divide by zero.
    if (endScaleX_ == 0.0f || endScaleY_ == 0.0f)
        return nullptr;
    // A factor of 4 is undone by 0.25.
    return create(duration_, 1.0f / endScaleX_, 1.0f / endScaleY_);
}

void ScaleBy::startWithTarget(Node* target) {
    // Must run first to read the start scales; the differences it sets are replaced below.
    ScaleTo::startWithTarget(target);
    // The end scale fields hold the factors here.
    deltaX_ = startScaleX_ * endScaleX_ - startScaleX_;
    // A start of 2 with factor 3 gives a difference of 4, so the scale ends at 6.
    deltaY_ = startScaleY_ * endScaleY_ - startScaleY_;
}

} // namespace engine
