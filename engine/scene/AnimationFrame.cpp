/*
 * Keeps an animation step valid from creation on: create and setSpriteFrame refuse a null picture,
 * and the constructor and setDelayUnits pass the delay through validDelay.
 */
#include "engine/scene/AnimationFrame.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
float validDelay(float units) {
    // Tested for finiteness first because std::max(NaN, 0.0f) would hand the NaN back. So -2 and
    // NaN give 0, and 1.5 stays 1.5.
    return std::isfinite(units) ? std::max(units, 0.0f) : 0.0f;
}
} // namespace

AnimationFrame* AnimationFrame::create(SpriteFrame* spriteFrame, float delayUnits, const ValueMap& userInfo) {
    if (!spriteFrame)
        return nullptr;
    auto* frame = new AnimationFrame(spriteFrame, delayUnits, userInfo);
    frame->autorelease();
    return frame;
}

AnimationFrame::AnimationFrame(SpriteFrame* spriteFrame, float delayUnits, const ValueMap& userInfo)
    : spriteFrame_(spriteFrame), delayUnits_(validDelay(delayUnits)), userInfo_(userInfo) {}

void AnimationFrame::setSpriteFrame(SpriteFrame* spriteFrame) {
    if (spriteFrame)
        spriteFrame_.reset(spriteFrame);
}

void AnimationFrame::setDelayUnits(float delayUnits) {
    delayUnits_ = validDelay(delayUnits);
}

AnimationFrame* AnimationFrame::clone() const {
    return create(spriteFrame_.get(), delayUnits_, userInfo_);
}

} // namespace engine
