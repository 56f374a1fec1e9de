#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/AnimationFrame.h"
#include "engine/scene/SpriteFrame.h"

#include <string>
#include <vector>

namespace engine {

// A frame animation: frames shown one after another, each for its delay units times the
// delay per unit, played `loops` times. `Animate` plays it on a sprite; one animation can be
// played by many actions at once.
class Animation : public Ref {
public:
    static Animation* create();
    // Frames of one delay unit each. None entries are skipped.
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames,
                                             float delayPerUnit = 0.0f, unsigned int loops = 1);
    static Animation* create(const std::vector<AnimationFrame*>& frames, float delayPerUnit,
                             unsigned int loops = 1);

    // Appends a frame of one delay unit; none is ignored.
    void addSpriteFrame(SpriteFrame* frame);
    // Appends the whole picture file as a frame; false (nothing added) when it cannot be read.
    bool addSpriteFrameWithFile(const std::string& filename);
    void addSpriteFrameWithTexture(Texture2D* texture, const Rect& rect);

    const std::vector<RefPtr<AnimationFrame>>& getFrames() const { return frames_; }
    void setFrames(const std::vector<AnimationFrame*>& frames);
    float getTotalDelayUnits() const;

    // Seconds per delay unit; negative or non-finite values count as zero.
    void setDelayPerUnit(float seconds);
    float getDelayPerUnit() const { return delayPerUnit_; }
    // Seconds of one loop.
    float getDuration() const { return getTotalDelayUnits() * delayPerUnit_; }

    // How many times the frames are played; at least once.
    void setLoops(unsigned int loops) { loops_ = loops > 0 ? loops : 1; }
    unsigned int getLoops() const { return loops_; }
    // Whether the sprite shows again what it showed before, once the animation has finished.
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }

    // A copy with copies of the frames, autoreleased.
    Animation* clone() const;

private:
    Animation() = default;

    std::vector<RefPtr<AnimationFrame>> frames_;
    float delayPerUnit_ = 0.0f;
    unsigned int loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

} // namespace engine
