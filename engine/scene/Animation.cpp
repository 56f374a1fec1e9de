/*
 * Builds and copies lists of timed frames. The methods that add a picture all end in
 * addSpriteFrame, which wraps it in a step of one unit, while setFrames takes ready-made steps.
 * Both skip null, so the loops over frames_ dereference without a check. The factories return
 * autoreleased objects, which a caller must retain to keep beyond the next drain of the pool.
 */
#include "engine/scene/Animation.h"

#include <cmath>

namespace engine {

Animation* Animation::create() {
    auto* animation = new Animation();
    animation->autorelease();
    return animation;
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned int loops) {
    Animation* animation = create();
    for (SpriteFrame* frame : frames)
        animation->addSpriteFrame(frame);
    animation->setDelayPerUnit(delayPerUnit);
    animation->setLoops(loops);
    return animation;
}

Animation* Animation::create(const std::vector<AnimationFrame*>& frames, float delayPerUnit,
                             unsigned int loops) {
    Animation* animation = create();
    animation->setFrames(frames);
    animation->setDelayPerUnit(delayPerUnit);
    animation->setLoops(loops);
    return animation;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (AnimationFrame* step = AnimationFrame::create(frame, 1.0f))
        frames_.emplace_back(step);
}

bool Animation::addSpriteFrameWithFile(const std::string& filename) {
    SpriteFrame* frame = SpriteFrame::create(filename);
    addSpriteFrame(frame);
    return frame != nullptr;
}

void Animation::addSpriteFrameWithTexture(Texture2D* texture, const Rect& rect) {
    addSpriteFrame(SpriteFrame::createWithTexture(texture, rect));
}

// Holds references to the given steps rather than copies, so a later change to a step shows in
// every animation sharing it; clone() gives separate steps.
void Animation::setFrames(const std::vector<AnimationFrame*>& frames) {
    frames_.clear();
    for (AnimationFrame* frame : frames)
        if (frame)
            frames_.emplace_back(frame);
}

float Animation::getTotalDelayUnits() const {
    float total = 0.0f;
    for (const auto& frame : frames_)
        total += frame->getDelayUnits();
    return total;
}

void Animation::setDelayPerUnit(float seconds) {
    // A NaN or infinity let in here would spread into getDuration(), which multiplies by this
    // value.
    delayPerUnit_ = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
}

Animation* Animation::clone() const {
    Animation* copy = create();
    for (const auto& frame : frames_)
        copy->frames_.emplace_back(frame->clone());
    // Copied without the setters, since the source values have already passed their checks.
    copy->delayPerUnit_ = delayPerUnit_;
    copy->loops_ = loops_;
    copy->restoreOriginalFrame_ = restoreOriginalFrame_;
    return copy;
}

} // namespace engine
