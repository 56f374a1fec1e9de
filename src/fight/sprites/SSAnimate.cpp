/*
 * Adds to the engine's frame animation a direct jump to a fraction of its length, keeping the
 * frame counters in step with what is shown.
 */
#include "fight/sprites/SSAnimate.h"

#include "engine/scene/AnimationFrame.h"
#include "engine/scene/Sprite.h"

SSAnimate* SSAnimate::create(engine::Animation* animation) {
    auto* animate = new SSAnimate();
    return engine::autoreleasedIfInitialised(animate, animate->initWithAnimation(animation));
}

void SSAnimate::setCurrentProgress(float fraction) {
    const auto& frames = animation_->getFrames();
    const std::size_t count = frames.size();
    std::size_t index = count - 1;
    if (fraction < 1.0f) {
        // With 10 frames, 0.35 gives 3.5 and so frame 3; negative fractions give frame 0, and 1.0
        // or more keeps frame 9.
        const float scaled = static_cast<float>(count) * fraction;
        index = scaled > 0.0f ? static_cast<std::size_t>(scaled) : 0;
    }
    nextFrame_ = index;
    engine::Sprite* sprite = getTargetSprite();
    if (!sprite)
        return;
    // Showing a frame must not change how the sprite blends.
    const engine::BlendFunc blend = sprite->getBlendFunc();
    sprite->setSpriteFrame(frames[index]->getSpriteFrame());
    sprite->setBlendFunc(blend);
    currentFrame_ = static_cast<int>(index);
    sendFrameDisplayed(*frames[index]);
}
