#pragma once

#include "fight/core/AB2BaseSprite.h"
#include "fight/sprites/BaseSprite.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Sprite.h"

#include <array>
#include <string>

class BaseDef;

namespace engine {
class ImageView;
class Text;
} // namespace engine

// The picture of a fight body: the definition's "gameplay" art placed from the body's physics
// position, with the overlays the creatures use: floating points that rise and fade, a health
// label above the body, and four drops that burst out when it is defeated.
//
// Lifecycle: made by the fight screen (with `new`) for each body and put in a layer; the body
// drives it through `AB2BaseSprite` and takes it off the screen with `remove`, which gives up
// the reference the sprite was made with.
class B2BaseSprite : public BaseSprite, public virtual AB2BaseSprite {
public:
    static constexpr const char* kGameplayKey = "gameplay";
    static constexpr const char* kFont = "circe_extrabold.ttf";
    static constexpr const char* kDropImage = "creatures/out.png";

    // The pictures come from `pictures` (the display profile's own by default).
    explicit B2BaseSprite(BaseDef* def, PictureProfile pictures = {});

    // Places the picture at the physics position and draws lower bodies over higher ones.
    void setPosition(const b2Vec2& position, float angle) override;
    using engine::Node::setPosition;
    engine::Vec2 getPosition() override { return engine::Node::getPosition(); }
    // In physics half sizes.
    b2Vec2 getContentSize() override;
    // Restarts the one points label with the number at the body's middle: it rises 130 screen
    // units in 2 s while fading in for 1 s, holding 0.5 s and fading out in 0.5 s.
    // The number over a hit body, for 2 s: it fades in, holds, fades out while rising; with the
    // view's effects on it pops in at full opacity instead (see popPoints).
    BaseAction* showPoints(int points) override;
    static constexpr float kPointsTime = 2.0f;
    // The labels' outline with the view's effects on, in design units, and in pixels of the
    // present profile (at least one).
    static constexpr float kOutlineDesign = 14.0f;
    static int outlineWidth();
    static constexpr float kPopScale = 1.6f;
    static constexpr float kPopTime = 0.18f;
    static constexpr float kPopHold = 0.5f;
    // Two drops (count 2) or four burst out of the body's middle over 0.75 s, `spread` screen
    // units wide.
    BaseAction* jellyDrop(int count, float spread) override;
    BaseAction* jellyDropInternal(engine::ImageView* drop, float delay, float scale, float dx, float dy,
                                  float flightTime, float fadeTime);
    void showHp(bool visible) override;
    void setHp(int hp) override;
    // Hides the floating points; the bodies hide their own parts.
    void hideAll() override;

    // The next move of the picture is eased in from where it stands instead of a jump: the
    // picture keeps the difference and gives up a share of it each frame (a view effect;
    // the body is where it is at once).
    // A body at rest places its picture no more, so while some of the difference is left the
    // sprite closes it from its own update, once a frame in which the body placed nothing.
    void easeNextMove() { easeNext_ = true; }
    bool isSettling() const { return easeNext_ || easeOffset_ != engine::Vec2::ZERO; }
    engine::Vec2 getEaseOffset() const { return easeOffset_; }
    // The share of the difference kept from one move to the next.
    static constexpr float kEaseKeep = 0.7f;

    // The view's blink: a picture of the body with its eyes shut laid over the part shown, or
    // taken off. Over an animation it is "<part>_blink_NNNN.png" beside the frame NNNN halfway
    // through it (that pose with the eyes shut; a breath's middle is the drawing unposed), laid
    // when that frame shows; over a body whose art has no idle loop of its own, "blink.png"
    // beside its main picture. A blink begun holds its picture while the same part shows. A
    // body without such pictures, or an animation away from its middle, does not blink now
    // (`canBlink` is false).
    std::string blinkPicture() const;
    bool canBlink() const;
    void blink(bool shut);
    bool isBlinking() const { return blinkShut_; }
    // What the view keeps of the body's life between frames: where in its breath the body
    // is (from 0 to 1; below 0 until the view first sees it) and how far it leans.
    struct Life {
        float phase = -1.0f;
        float lean = 0.0f;
        // Where in its blink's cycle the body was at the last frame, whether a blink is due
        // (waiting for a picture to shut the eyes with) and how long the eyes stay shut.
        float lastBlinkAt = 0.0f;
        bool blinkDue = false;
        float shutLeft = 0.0f;
    };
    Life& life() { return life_; }

    engine::Text* getPointsLabel() const { return pointsLabel_; }
    engine::Text* getHpLabel() const { return hpLabel_; }
    const std::array<engine::ImageView*, 4>& getDrops() const { return drops_; }

private:
    // The body's middle in the sprite's own space: where the pictures sit and where the
    // points and the drops set out from.
    engine::Vec2 middle() const;
    BaseAction* popPoints(engine::Text* label);

    // Children of the sprite, made hidden.
    void update(float dt) override;
    void placeEased(engine::Vec2 target);

    Life life_;
    // Made at the first blink and kept; a child of the part it last covered.
    engine::RefPtr<engine::Sprite> blinkOverlay_;
    // The picture the overlay shows, as the art names it.
    std::string blinkShown_;
    bool blinkShut_ = false;
    bool easeNext_ = false;
    engine::Vec2 easeOffset_;
    engine::Vec2 easeTarget_;      // where the body last put the picture, without the offset
    bool placedThisFrame_ = false; // by the body, since the sprite's last update
    engine::Text* pointsLabel_ = nullptr;
    engine::Text* hpLabel_ = nullptr;
    std::array<engine::ImageView*, 4> drops_{};
};
