/*
 * Blends the node's rotation linearly between the angle read at the start and the stored end
 * angle.
 */
#include "engine/actions/RotateTo.h"

#include "engine/scene/Node.h"

namespace engine {

RotateTo* RotateTo::create(float duration, float degrees) {
    auto* action = new RotateTo();
    return autoreleasedIfInitialised(action, action->initWithDuration(duration, degrees));
}

bool RotateTo::initWithDuration(float duration, float degrees) {
    endAngle_ = degrees;
    return ActionInterval::initWithDuration(duration);
}

RotateTo* RotateTo::clone() const {
    return create(duration_, endAngle_);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target)
        startAngle_ = target->getRotation();
}

void RotateTo::update(float t) {
    // From 350 to 10, t = 0.5 gives 180, not 0. A t above 1 turns past the end angle.
    if (target_)
        target_->setRotation(startAngle_ + (endAngle_ - startAngle_) * t);
}

} // namespace engine
