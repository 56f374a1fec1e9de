#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/base/ValueMap.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

// One step of a frame animation: the picture, how many delay units it stays, and user
// information. A frame with user information makes the animation send the frame-displayed
// notification when it is shown.
class AnimationFrame : public Ref {
public:
    // None without a sprite frame. A negative delay counts as zero units.
    static AnimationFrame* create(SpriteFrame* spriteFrame, float delayUnits, const ValueMap& userInfo = {});

    SpriteFrame* getSpriteFrame() const { return spriteFrame_.get(); }
    // None is ignored: a frame always has a picture.
    void setSpriteFrame(SpriteFrame* spriteFrame);
    float getDelayUnits() const { return delayUnits_; }
    void setDelayUnits(float delayUnits);
    const ValueMap& getUserInfo() const { return userInfo_; }
    void setUserInfo(const ValueMap& userInfo) { userInfo_ = userInfo; }

    // Another frame of the same picture, delay and information, autoreleased.
    AnimationFrame* clone() const;

private:
    AnimationFrame(SpriteFrame* spriteFrame, float delayUnits, const ValueMap& userInfo);

    RefPtr<SpriteFrame> spriteFrame_;
    float delayUnits_ = 1.0f;
    ValueMap userInfo_;
};

} // namespace engine
