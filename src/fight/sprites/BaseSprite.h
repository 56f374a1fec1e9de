#pragma once

#include "fight/core/ABaseSprite.h"

#include "base/PictureProfile.h"
#include "data/BaseProgress.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Widget.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

class BaseSpriteDef;

namespace engine {
class Animation;
class Sprite;
class Texture2D;
} // namespace engine

// A picture drawn from a definition's art: one widget holding named parts, each a still
// picture or a frame animation (30 frames per second, played once) in its own container at
// the widget's origin. Game logic only shows, hides, fades, scales, skews and moves parts by
// name and plays or positions their animations. A fresh picture shows nothing.
//
// The timed operations set their starting value at once and return their action already
// started on the part, wrapped for the caller's own sequences. Asked for a part that does not
// exist, they return a wait of the same duration.
class BaseSprite : public engine::Widget, public virtual ABaseSprite {
public:
    // Seconds per frame of every part animation.
    static constexpr float kFrameDelay = 1.0f / 30.0f;

    // Screen units per physics unit and the screen offset of the physics origin, set by the
    // fight screen for the body sprites.
    static int32_t PTM_RATIO;
    static int32_t X_OFFSET;
    static int32_t Y_OFFSET;
    static void setSizes(int32_t ptmRatio, int32_t xOffset, int32_t yOffset);

    // The parts' pictures come from `pictures` (the display profile's own by default).
    BaseSprite(BaseSpriteDef* def, const BaseSpriteDef::ArtPack& pack, PictureProfile pictures = {});
    ~BaseSprite() override;

    ActionWrapper* fadeIn(const std::string& part, float duration) override;
    ActionWrapper* fadeOut(const std::string& part, float duration) override;
    ActionWrapper* skewTo(const std::string& part, float duration, float x, float y, Easing easing) override;
    ActionWrapper* scaleFromTo(const std::string& part, float duration, float from, float to,
                               Easing easing) override;
    ActionWrapper* translateTo(const std::string& part, float duration, float x, float y,
                               Easing easing) override;
    void visible(const std::string& part, bool visible) override;
    void opacity(const std::string& part, float opacity) override;
    // Nothing here: each user hides its own parts.
    void hideAll() override {}
    // Takes the widget off its parent and gives up one reference.
    void remove() override;
    void loadSSAnimations(const BaseSpriteDef::ArtPack& pack) override;
    void loadSSImages(const BaseSpriteDef::ArtPack& pack) override;
    // For the engine's runner: hides every part and registered widget, shows this one and
    // plays its animation (for ever with `loop`); a widget of that name is only shown.
    void runSSAnimation(const std::string& name, bool loop) override;
    // A new animation action started on the part (its other actions stopped), for the
    // caller to step or to set by fraction; none for a still picture or a missing part.
    SSAnimate* getSSAnimation(const std::string& name) override;
    SSAnimatedSprite getAniamtedSprite(const std::string& name) override;
    // Calls `function` on the node and on every node below it, parents first. The function may
    // add or remove nodes; a node it adds is not visited, nor one it takes out of the tree.
    void forEachNode(engine::Node* node, std::function<void(engine::Node*)> function) override;
    virtual BaseProgress getProgress() { return BaseProgress(); }
    void setName(const std::string& name) override { engine::Node::setName(name); }
    void setAnchor(engine::Vec2) {}

    // A pose the view lays over whatever the parts do (a breath, a lean towards something):
    // every part scaled and turned (degrees, clockwise) about the bottom middle of its own
    // picture, so that the picture keeps its feet where they are. (1, 1, 0) is no pose.
    void setPose(float scaleX, float scaleY, float lean);
    // Whether the part is a frame animation (a still picture or a missing part is not).
    bool isAnimated(const std::string& name) const;
    // The sprite of the first part shown now, by name; none while no part shows.
    engine::Sprite* shownPartSprite() const;
    // What that part shows now: its name, and the picture (the frame of an animation, as the
    // art names it); empty names while no part shows.
    struct Shown {
        std::string part;
        std::string picture;
        bool animated = false;
    };
    Shown shownPicture() const;
    // The picture file of a still part, or its first frame's for an animation; empty for a
    // missing part.
    std::string partFile(const std::string& name) const;
    // The picture halfway through an animation's pictures, each counted once however long it is
    // held (frame 9 of 16); empty for a still or a missing part.
    std::string middleFrame(const std::string& name) const;
    const PictureProfile& getPictureProfile() const { return pictures_; }

    using engine::Node::setContentSize;

protected:
    // One part: the sprite in its container (both children of this widget) and the frame
    // animation, of which the picture keeps a reference.
    struct Part {
        engine::Sprite* sprite = nullptr;
        engine::RefPtr<engine::Animation> animation;
        engine::Node* container = nullptr;
        // The still picture's file, or the first frame's.
        std::string file;
        // An animation's frames that could be read: each one's texture and its picture's name.
        std::vector<std::pair<const engine::Texture2D*, std::string>> frames;
    };

    engine::Sprite* partSprite(const std::string& name) const;
    // The part's sprite, else the widget registered under the name: what the named
    // operations (show, fade, scale, skew, move) act on. None for neither.
    engine::Node* namedNode(const std::string& name) const;
    // Moves every part's container to a point of the widget (the widget's origin at first).
    void placeParts(engine::Vec2 at);
    // Keeps a reference on the widget under the name; the named operations then act on it
    // when no part has that name.
    void addWidget(const std::string& name, engine::Widget* widget);
    engine::Widget* getWidget(const std::string& name) const;

private:
    // Puts a new part in its container; a taken name keeps its first part (none then).
    Part* addPart(const std::string& name, const ArtObject& art, engine::Sprite* sprite,
                  engine::Animation* animation, const std::string& file);
    // Where the containers stand without a pose (see placeParts).
    void placeContainer(Part& part);

    // A sprite of the picture, from the picture profile where it has a copy.
    engine::Sprite* makePartSprite(const std::string& file) const;
    // The picture profile for an animation's frames when it has them all (one animation, one
    // scale), else the display profile's own.
    const PictureProfile& profileOf(const std::vector<std::string>& frames) const;

    PictureProfile pictures_;
    std::map<std::string, Part> parts_;
    std::map<std::string, engine::RefPtr<engine::Widget>> widgets_;
    engine::Vec2 partsAt_;
    float poseScaleX_ = 1.0f;
    float poseScaleY_ = 1.0f;
    float poseLean_ = 0.0f;
};
