#include "engine/actions/Animate.h"

#include "engine/scene/AnimationFrame.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {

Animate* Animate::create(Animation* animation) {
    auto* animate = new Animate();
    return autoreleasedIfInitialised(animate, animate->initWithAnimation(animation));
}

bool Animate::initWithAnimation(Animation* animation) {
    if (!animation || animation->getFrames().empty())
        return false;
    const float loopDuration = animation->getDuration();
    if (!initWithDuration(loopDuration * static_cast<float>(animation->getLoops())))
        return false;
    animation_.reset(animation);

    splitTimes_.clear();
    const float totalUnits = animation->getTotalDelayUnits();
    float units = 0.0f;
    for (const auto& frame : animation->getFrames()) {
        // With no delay at all every frame starts at once and the last one stays.
        splitTimes_.push_back(totalUnits > 0.0f ? units / totalUnits : 0.0f);
        units += frame->getDelayUnits();
    }
    nextFrame_ = 0;
    currentFrame_ = -1;
    executedLoops_ = 0;
    return true;
}

void Animate::setAnimation(Animation* animation) {
    if (animation && animation != animation_.get())
        initWithAnimation(animation);
}

Sprite* Animate::getTargetSprite() const {
    return dynamic_cast<Sprite*>(target_);
}

Animate* Animate::clone() const {
    return create(animation_.get());
}

Animate* Animate::reverse() const {
    std::vector<AnimationFrame*> frames;
    const auto& forward = animation_->getFrames();
    for (auto it = forward.rbegin(); it != forward.rend(); ++it)
        frames.push_back((*it)->clone());
    Animation* backwards = Animation::create(frames, animation_->getDelayPerUnit(), animation_->getLoops());
    backwards->setRestoreOriginalFrame(animation_->getRestoreOriginalFrame());
    return create(backwards);
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    Sprite* sprite = getTargetSprite();
    originalFrame_.reset(animation_->getRestoreOriginalFrame() && sprite ? sprite->getSpriteFrame()
                                                                         : nullptr);
    nextFrame_ = 0;
    currentFrame_ = -1;
    executedLoops_ = 0;
}

void Animate::stop() {
    if (Sprite* sprite = getTargetSprite(); sprite && originalFrame_)
        sprite->setSpriteFrame(originalFrame_.get());
    originalFrame_.reset();
    ActionInterval::stop();
}

void Animate::update(float t) {
    if (!getTargetSprite())
        return;
    const unsigned int loops = animation_->getLoops();
    float inLoop = 1.0f;
    unsigned int loop = loops - 1;
    if (t < 1.0f) {
        const float scaled = std::max(t, 0.0f) * static_cast<float>(loops);
        loop = static_cast<unsigned int>(scaled);
        inLoop = scaled - static_cast<float>(loop);
    }
    // A new loop starts again from the first frame.
    if (loop > executedLoops_) {
        executedLoops_ = loop;
        nextFrame_ = 0;
    }
    // Every frame whose time has come is shown in turn, so no notification is skipped
    // when a frame of the game is longer than a frame of the animation. Elapsed times summed
    // from frame steps land a rounding error short of a frame's start; the tolerance keeps
    // such a frame from showing one game frame late.
    constexpr float kTolerance = 1e-5f;
    while (nextFrame_ < splitTimes_.size() && splitTimes_[nextFrame_] <= inLoop + kTolerance) {
        const std::size_t index = nextFrame_++;
        showFrame(index);
    }
}

void Animate::showFrame(std::size_t index) {
    Sprite* sprite = getTargetSprite();
    const auto& frames = animation_->getFrames();
    if (!sprite || index >= frames.size())
        return;
    const RefPtr<AnimationFrame> frame = frames[index];
    sprite->setSpriteFrame(frame->getSpriteFrame());
    currentFrame_ = static_cast<int>(index);
    sendFrameDisplayed(*frame);
}

void Animate::sendFrameDisplayed(const AnimationFrame& frame) {
    if (frame.getUserInfo().empty() || !target_)
        return;
    Director::getInstance()->getEventDispatcher().dispatchFrameDisplayed(target_, frame.getUserInfo());
}

} // namespace engine
