/*
 * Blends the target's opacity linearly from a value read at the start to one fixed at creation.
 * The two derived fades only fix that end at 255 or 0 and reverse into each other.
 */
#include "engine/actions/FadeTo.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) {
    auto* action = new FadeTo();
    return autoreleasedIfInitialised(action, action->initWithDuration(duration, opacity));
}

bool FadeTo::initWithDuration(float duration, std::uint8_t opacity) {
    toOpacity_ = opacity;
    return ActionInterval::initWithDuration(duration);
}

FadeTo* FadeTo::clone() const {
    return create(duration_, toOpacity_);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at the start, not at creation, so a rerun begins from the opacity the node then has.
    if (target)
        fromOpacity_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (!target_)
        return;
    float opacity = fromOpacity_ + (static_cast<float>(toOpacity_) - fromOpacity_) * t;
    // Clamped before narrowing: 0 to 255 at t = 1.1 rounds to 281, which would wrap to 25.
    target_->setOpacity(static_cast<std::uint8_t>(std::clamp(std::lround(opacity), 0L, 255L)));
}

FadeIn* FadeIn::create(float duration) {
    auto* action = new FadeIn();
    return autoreleasedIfInitialised(action, action->initWithDuration(duration, 255));
}

FadeIn* FadeIn::clone() const {
    return create(duration_);
}

FadeTo* FadeIn::reverse() const {
    // Ends at 0, not at the opacity held before the fade in.
    return FadeOut::create(duration_);
}

FadeOut* FadeOut::create(float duration) {
    auto* action = new FadeOut();
    return autoreleasedIfInitialised(action, action->initWithDuration(duration, 0));
}

FadeOut* FadeOut::clone() const {
    return create(duration_);
}

FadeTo* FadeOut::reverse() const {
    return FadeIn::create(duration_);
}

} // namespace engine
