#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Action.h"
#include "engine/scene/Animation.h"
#include "engine/scene/SpriteFrame.h"

#include <cstddef>
#include <vector>

namespace engine {

class AnimationFrame;
class Sprite;

// Plays a frame animation on a sprite: over its duration (one loop's duration × loops) it
// shows each frame when the normalised time reaches the frame's start. Every frame shown
// that carries user information sends the frame-displayed notification (see
// `EventListenerFrameDisplayed`). With the animation's restore flag, the sprite shows its
// original picture again when the action stops. A target that is not a sprite is left alone.
class Animate : public ActionInterval {
public:
    // None without an animation or when it has no frames.
    static Animate* create(Animation* animation);
    bool initWithAnimation(Animation* animation);

    // Plays another animation from its start; none or a frameless one is ignored.
    void setAnimation(Animation* animation);
    Animation* getAnimation() const { return animation_.get(); }

    // The frame shown last, or -1 before the first.
    int getCurrentFrameIndex() const { return currentFrame_; }
    // The frame that the next update shows first (if its time has come).
    std::size_t getNextFrame() const { return nextFrame_; }

    Animate* clone() const override;
    // The frames in the opposite order, with their own delays and information.
    Animate* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

protected:
    Animate() = default;

    Sprite* getTargetSprite() const;
    // Shows frame `index` on the target sprite and sends the notification if the frame
    // carries user information.
    void showFrame(std::size_t index);
    // Sends the frame-displayed notification for the target and this frame, if it has information.
    void sendFrameDisplayed(const AnimationFrame& frame);

    RefPtr<Animation> animation_;
    // Start of every frame within one loop, as a fraction of the loop.
    std::vector<float> splitTimes_;
    std::size_t nextFrame_ = 0;
    int currentFrame_ = -1;
    unsigned int executedLoops_ = 0;
    RefPtr<SpriteFrame> originalFrame_;
};

} // namespace engine
