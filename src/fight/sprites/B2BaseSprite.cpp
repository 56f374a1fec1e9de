#include "fight/sprites/B2BaseSprite.h"

#include "fight/sprites/JellyDrop.h"

#include "fight/core/CoorsUtils.h"
#include "fight/core/FightEffects.h"

#include "actions/ActionWrapper.h"
#include "actions/InfinitySequence.h"
#include "actions/InfinitySpawn.h"
#include "actions/ParabolicMove.h"
#include "actions/StepActs.h"
#include "base/ScaledValue.h"
#include "data/BaseDef.h"
#include "engine/actions/EaseBackOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/base/Random.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

const engine::Color4B kTextColor{255, 247, 0, 255};
const engine::Color4B kOutlineColor{96, 55, 0, 255};
// In pixels at every profile, unlike the font sizes, which follow the profile.
constexpr int kOutlineWidth = 4;
// With the view's effects on, the palette's gold on dark wood, the outline in design units
// like the font: as thick beside the digits at every profile.
const engine::Color4B kGold{255, 196, 46, 255};
const engine::Color4B kDarkWood{91, 53, 22, 255};

const BaseSpriteDef::ArtPack& gameplayPack(BaseDef* def) {
    static const BaseSpriteDef::ArtPack empty;
    if (!def || !def->spriteDef)
        return empty;
    return def->spriteDef->getArtPack(B2BaseSprite::kGameplayKey);
}

engine::Text* makeLabel(float fontSize) {
    engine::Text* label = engine::Text::create("", B2BaseSprite::kFont, fontSize);
    if (FightEffects::on()) {
        label->setTextColor(kGold);
        label->enableOutline(kDarkWood, B2BaseSprite::outlineWidth());
    } else {
        label->setTextColor(kTextColor);
        label->enableOutline(kOutlineColor, kOutlineWidth);
    }
    label->setVisible(false);
    return label;
}

} // namespace

int B2BaseSprite::outlineWidth() {
    return std::max(1, static_cast<int>(std::lround(scaledValue(kOutlineDesign))));
}

B2BaseSprite::B2BaseSprite(BaseDef* def, PictureProfile pictures)
    : BaseSprite(def ? def->spriteDef.get() : nullptr, gameplayPack(def), std::move(pictures)) {
    visible("main", true);
    engine::Size size;
    if (def && def->box2dDef)
        size =
            CoorsUtils::getScreenSizeFromBox2D(def->box2dDef->getBox2dSize(), static_cast<float>(PTM_RATIO));
    setContentSize(size);
    // The sprite's rectangle is centred on the body (its anchor is its middle), and so are the
    // pictures, which are drawn about their own anchor at their container's place.
    placeParts(middle());

    pointsLabel_ = makeLabel(scaledValue(180.0f));
    addChild(pointsLabel_);
    for (engine::ImageView*& drop : drops_) {
        drop = engine::ImageView::create();
        const PictureProfile::Source source = getPictureProfile().source(kDropImage);
        if (drop->loadTexture(source.file))
            drop->setContentSize(drop->getContentSize() * source.pixelScale);
        drop->setVisible(false);
        addChild(drop);
    }
    hpLabel_ = makeLabel(scaledValue(100.0f));
    hpLabel_->setAnchorPoint({0.5f, 0.5f});
    hpLabel_->setPosition(size.width * 0.5f, size.height * 1.15f);
    addChild(hpLabel_);
}

engine::Vec2 B2BaseSprite::middle() const {
    const engine::Size size = engine::Node::getContentSize();
    return {size.width * 0.5f, size.height * 0.5f};
}

void B2BaseSprite::setPosition(const b2Vec2& position, float angle) {
    // The sprite's anchor, its middle, goes onto the body: the anchor is added back after
    // the conversion takes it off, so the rectangle (and the pictures centred in it) covers
    // the body rather than lying a body's width down and to the left of it.
    const engine::Vec2 screen = CoorsUtils::getScreenCoorsFromBox2D(
        position, angle, static_cast<float>(PTM_RATIO), static_cast<float>(X_OFFSET),
        static_cast<float>(Y_OFFSET), getAnchorPointInPoints(), true);
    if (easeNext_) {
        easeNext_ = false;
        easeOffset_ = engine::Node::getPosition() - screen;
        if (easeOffset_ != engine::Vec2::ZERO)
            scheduleUpdate();
    }
    placedThisFrame_ = true;
    placeEased(screen);
    setLocalZOrder(static_cast<int>(400.0f + position.y * -4.0f));
}

void B2BaseSprite::placeEased(engine::Vec2 target) {
    easeTarget_ = target;
    // The last bit of the difference goes at once, so the picture ends exactly on the body.
    if (easeOffset_.length() < 0.5f)
        easeOffset_ = engine::Vec2::ZERO;
    engine::Node::setPosition(target + easeOffset_);
    easeOffset_ *= kEaseKeep;
}

void B2BaseSprite::update(float dt) {
    BaseSprite::update(dt);
    if (!placedThisFrame_)
        placeEased(easeTarget_);
    placedThisFrame_ = false;
    if (easeOffset_ == engine::Vec2::ZERO)
        unscheduleUpdate();
}

b2Vec2 B2BaseSprite::getContentSize() {
    if (PTM_RATIO <= 0)
        return {0.0f, 0.0f};
    return CoorsUtils::getBox2DSizeFromScreen(engine::Node::getContentSize(), static_cast<float>(PTM_RATIO));
}

namespace {

bool exists(const std::string& picture) {
    return !picture.empty() && !engine::FileUtils::getInstance().fullPathForFilename(picture).empty();
}

// "a/idle_0009.png" -> "a/idle_blink_0009.png"; empty for a name without a frame number.
std::string blinkFrameOf(const std::string& frame) {
    const std::size_t number = frame.rfind('_');
    const std::size_t slash = frame.rfind('/');
    if (number == std::string::npos || (slash != std::string::npos && number < slash))
        return {};
    return frame.substr(0, number) + "_blink" + frame.substr(number);
}

} // namespace

std::string B2BaseSprite::blinkPicture() const {
    const Shown shown = shownPicture();
    if (shown.picture.empty())
        return {};
    // An animation's twin is drawn for its middle frame only (a breath's is the drawing
    // unposed): one look-up a part, and the blink waits for that frame to show.
    if (shown.animated) {
        const std::string middle = middleFrame(shown.part);
        if (std::string twin = blinkFrameOf(middle); exists(twin))
            return shown.picture == middle ? twin : std::string();
    }
    if (isAnimated("idle"))
        return {};
    const std::string main = partFile("main");
    const std::size_t slash = main.rfind('/');
    if (slash == std::string::npos)
        return {};
    std::string still = main.substr(0, slash + 1) + "blink.png";
    return exists(still) ? still : std::string();
}

bool B2BaseSprite::canBlink() const {
    return !blinkPicture().empty();
}

void B2BaseSprite::blink(bool shut) {
    engine::Sprite* shown = shut ? shownPartSprite() : nullptr;
    // A blink begun holds its picture while the same part shows, whatever its frames do.
    if (shown && blinkShut_ && blinkOverlay_->getParent() == shown)
        return;
    const std::string picture = shown ? blinkPicture() : std::string();
    blinkShut_ = false;
    if (picture.empty()) {
        if (blinkOverlay_)
            blinkOverlay_->setVisible(false);
        return;
    }
    if (!blinkOverlay_) {
        blinkOverlay_.reset(engine::Sprite::create());
        blinkOverlay_->setAnchorPoint({0.0f, 0.0f});
    }
    if (picture != blinkShown_) {
        const PictureProfile::Source source = getPictureProfile().source(picture);
        blinkOverlay_->setPixelScale(source.pixelScale);
        if (!blinkOverlay_->setTexture(source.file)) {
            blinkOverlay_->setVisible(false);
            return;
        }
        blinkShown_ = picture;
    }
    // Over the part that shows, covering its picture exactly.
    if (blinkOverlay_->getParent() != shown) {
        blinkOverlay_->removeFromParent();
        shown->addChild(blinkOverlay_.get());
    }
    blinkOverlay_->setPosition(0.0f, 0.0f);
    blinkOverlay_->setVisible(true);
    blinkShut_ = true;
}

void B2BaseSprite::showHp(bool visible) {
    hpLabel_->setVisible(visible);
}

void B2BaseSprite::setHp(int hp) {
    hpLabel_->setString(std::to_string(hp));
}

void B2BaseSprite::hideAll() {
    pointsLabel_->setVisible(false);
}

BaseAction* B2BaseSprite::showPoints(int points) {
    engine::Text* label = pointsLabel_;
    label->setString(std::to_string(points));
    label->setPosition(middle());
    if (FightEffects::on())
        return popPoints(label);
    label->setOpacity(0);
    BaseAction* fadeIn = startedOn(label, engine::FadeIn::create(1.0f));
    label->setOpacity(255);
    BaseAction* fadeOut = startedOn(label, engine::FadeOut::create(0.5f));
    BaseAction* rise = startedOn(label, engine::MoveBy::create(2.0f, engine::Vec2{0.0f, 130.0f}));
    return InfinitySequence::create({
        StepActs::once([label] { label->setVisible(true); }),
        InfinitySpawnAnd::create({
            rise,
            InfinitySequence::create({fadeIn, getDelay(0.5f), fadeOut}),
        }),
    });
}

BaseAction* B2BaseSprite::popPoints(engine::Text* label) {
    // With the view's effects the number arrives with the hit: at full opacity and large, it
    // settles to its size, holds, then rises and fades; as long in all as the plain one, so
    // that nothing waits longer for it.
    label->setOpacity(255);
    label->setScale(kPopScale);
    BaseAction* settle =
        startedOn(label, engine::EaseBackOut::create(engine::ScaleTo::create(kPopTime, 1.0f)));
    BaseAction* rise =
        startedOn(label, engine::MoveBy::create(kPointsTime - kPopHold, engine::Vec2{0.0f, 130.0f}));
    BaseAction* fadeOut = startedOn(label, engine::FadeOut::create(kPointsTime - kPopHold));
    return InfinitySequence::create({
        StepActs::once([label] { label->setVisible(true); }),
        InfinitySpawnAnd::create({settle, getDelay(kPopHold)}),
        InfinitySpawnAnd::create({rise, fadeOut}),
    });
}

BaseAction* B2BaseSprite::jellyDrop(int count, float spread) {
    // The nearer pair flies 0.75 to 1 spread out, the farther pair 0.5 to 0.75.
    static constexpr JellyDrop::Paths kPaths = {{
        {0.0f, 1.0f, 0.75f, 1.0f, 0.125f},
        {0.05f, -1.0f, 0.75f, 1.0f, 0.25f},
        {0.1f, 1.0f, 0.5f, 0.75f, 0.5f},
        {0.15f, -1.0f, 0.5f, 0.75f, 0.625f},
    }};
    return JellyDrop::burst(drops_, kPaths, count, spread, middle());
}

BaseAction* B2BaseSprite::jellyDropInternal(engine::ImageView* drop, float delay, float scale, float dx,
                                            float dy, float flightTime, float fadeTime) {
    return JellyDrop::drop(drop, delay, scale, dx, dy, flightTime, fadeTime, middle());
}
