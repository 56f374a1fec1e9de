/*
 * Turns an art pack into a widget of named parts, each a sprite inside its own container, and
 * drives them by name. The constructor loads animations and then stills, and both loaders register
 * through addPart. Fades, skews, scalings and moves act on the sprite, while placement and pose
 * act on the container, so neither overwrites the other. A name is looked up among the parts first
 * and then among the registered widgets. The part table holds plain sprite pointers, which stay
 * good because the sprites remain children of this widget.
 */
#include "fight/sprites/BaseSprite.h"

#include "fight/sprites/SSAnimate.h"

#include "actions/ActionWrapper.h"
#include "actions/CustomEase.h"
#include "base/GameAssert.h"
#include "data/ArtObject.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/SkewBy.h"
#include "engine/base/PortableMath.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

#include <algorithm>
#include <cmath>
#include <numbers>

int32_t BaseSprite::PTM_RATIO = 0;
int32_t BaseSprite::X_OFFSET = 0;
int32_t BaseSprite::Y_OFFSET = 0;

namespace {

// A default profile with static lifetime: profileOf returns it by reference, so it has to outlive
// each call.
const PictureProfile kOwnPictures;

// The eased action, or the plain one when there is no curve.
engine::ActionInterval* eased(engine::ActionInterval* action, const ABaseSprite::Easing& easing) {
    if (!action || !easing)
        return action;
    engine::ActionInterval* ease = CustomEase::create(action, easing);
    // If the curve cannot be wrapped round the action, the motion still runs, only without easing.
    return ease ? ease : action;
}

} // namespace

// The three values are shared by all sprites and stay zero until this is called.
void BaseSprite::setSizes(int32_t ptmRatio, int32_t xOffset, int32_t yOffset) {
    PTM_RATIO = ptmRatio;
    X_OFFSET = xOffset;
    Y_OFFSET = yOffset;
}

// The definition argument is not used. Widget::init comes first because the loaders add children.
// The loaders are virtual, but called from here they run this class's versions, even when a
// derived object is being built.
BaseSprite::BaseSprite(BaseSpriteDef*, const BaseSpriteDef::ArtPack& pack, PictureProfile pictures)
    : pictures_(std::move(pictures)) {
    Widget::init();
    loadSSAnimations(pack);
    loadSSImages(pack);
}

BaseSprite::~BaseSprite() {
    // The child tree goes first, while the maps still hold their references to animations and
    // widgets; clearing the maps then gives those up.
    removeAllChildrenWithCleanup(true);
    parts_.clear();
    widgets_.clear();
}

BaseSprite::Part* BaseSprite::addPart(const std::string& name, const ArtObject& art, engine::Sprite* sprite,
                                      engine::Animation* animation, const std::string& file) {
    engine::Node* container = engine::Node::create();
    container->setPosition(0.0f, 0.0f);
    sprite->setVisible(false);
    sprite->setAnchorPoint(art.getAnchor());
    sprite->setPosition(0.0f, 0.0f);
    container->addChild(sprite);
    addChild(container);
    if (parts_.count(name)) {
        gameAssert("BaseSprite: part '%s' is defined twice", name.c_str());
        return nullptr;
    }
    // Map entries do not move when others are inserted, so the returned pointer stays valid while
    // the caller fills in the part's frames.
    Part& part = parts_[name];
    part = Part{sprite, engine::RefPtr<engine::Animation>(animation), container, file, {}};
    return &part;
}

engine::Sprite* BaseSprite::makePartSprite(const std::string& file) const {
    // An empty sprite when the file cannot be read, so that the part still exists and can be
    // shown and hidden.
    const PictureProfile::Source source = pictures_.source(file);
    engine::Sprite* sprite = engine::Sprite::create(source.file);
    if (!sprite)
        return engine::Sprite::create();
    sprite->setPixelScale(source.pixelScale);
    return sprite;
}

// The sprite gets one pixel scale, taken from the first frame, so frames of mixed scale would
// change size while playing. A single file at another scale therefore sends the whole animation to
// the default profile: with 15 of 16 frames matching, all 16 come from there.
const PictureProfile& BaseSprite::profileOf(const std::vector<std::string>& frames) const {
    for (const std::string& file : frames)
        if (pictures_.source(file).pixelScale != pictures_.pixelScale)
            return kOwnPictures;
    return pictures_;
}

void BaseSprite::loadSSAnimations(const BaseSpriteDef::ArtPack& pack) {
    for (const auto& [name, art] : pack) {
        const std::vector<std::string> frames = art.getFrames();
        // Stills are left to loadSSImages. The check for an empty frame list also guards the calls
        // to front() below.
        if (name.empty() || art.getType() == ArtObject::kImage || frames.empty())
            continue;
        const PictureProfile& pictures = profileOf(frames);
        const PictureProfile::Source first = pictures.source(frames.front());
        engine::Sprite* sprite = engine::Sprite::create(first.file);
        if (sprite)
            sprite->setPixelScale(first.pixelScale);
        else
            sprite = engine::Sprite::create();
        // The first picture's size becomes the rectangle of every frame, since the later pictures
        // have not been decoded and cannot be measured here.
        const engine::Rect rect(engine::Vec2::ZERO, sprite->getTextureRect().size);
        // Each frame's picture is decoded when the frame is first shown: a screen opens without
        // decoding every frame of every animation on it.
        std::vector<engine::SpriteFrame*> spriteFrames;
        for (const std::string& file : frames)
            spriteFrames.push_back(
                engine::SpriteFrame::createDecodedWhenDrawn(pictures.source(file).file, rect));
        // Frames whose file cannot be read are left out; with none left the part is a still.
        engine::Animation* animation = nullptr;
        if (std::any_of(spriteFrames.begin(), spriteFrames.end(), [](auto* f) { return f != nullptr; }))
            animation = engine::Animation::createWithSpriteFrames(spriteFrames, kFrameDelay, 1);
        // A refused name gives no part and records nothing. Unreadable frames keep their null slot
        // in the list, so index i still pairs a texture with its own file name.
        if (Part* part = addPart(name, art, sprite, animation, frames.front()))
            for (std::size_t i = 0; i < frames.size(); ++i)
                if (spriteFrames[i])
                    part->frames.emplace_back(spriteFrames[i]->getTexture(), frames[i]);
    }
}

void BaseSprite::loadSSImages(const BaseSpriteDef::ArtPack& pack) {
    for (const auto& [name, art] : pack) {
        if (name.empty() || art.getType() != ArtObject::kImage)
            continue;
        // Without an animation or recorded frames, the part counts as a still in isAnimated,
        // runSSAnimation and shownPicture.
        addPart(name, art, makePartSprite(art.getImg()), nullptr, art.getImg());
    }
}

engine::Sprite* BaseSprite::partSprite(const std::string& name) const {
    const auto it = parts_.find(name);
    return it == parts_.end() ? nullptr : it->second.sprite;
}

engine::Node* BaseSprite::namedNode(const std::string& name) const {
    if (engine::Sprite* sprite = partSprite(name))
        return sprite;
    return getWidget(name);
}

void BaseSprite::visible(const std::string& part, bool visible) {
    if (engine::Node* node = namedNode(part))
        node->setVisible(visible);
}

void BaseSprite::opacity(const std::string& part, float opacity) {
    // The clamp must come before the cast, as converting an out-of-range float to a byte is
    // undefined. So 300 becomes 255, -5 becomes 0, and 127.9 is cut to 127.
    if (engine::Node* node = namedNode(part))
        node->setOpacity(static_cast<std::uint8_t>(std::clamp(opacity, 0.0f, 255.0f)));
}

// The point is remembered, so a later setPose works from it, and the current pose is applied again
// at the new place.
void BaseSprite::placeParts(engine::Vec2 at) {
    partsAt_ = at;
    for (auto& [name, part] : parts_)
        placeContainer(part);
}

void BaseSprite::setPose(float scaleX, float scaleY, float lean) {
    // An unchanged pose costs three comparisons, so a view may call this repeatedly without moving
    // every container again.
    if (scaleX == poseScaleX_ && scaleY == poseScaleY_ && lean == poseLean_)
        return;
    poseScaleX_ = scaleX;
    poseScaleY_ = scaleY;
    poseLean_ = lean;
    for (auto& [name, part] : parts_)
        placeContainer(part);
}

void BaseSprite::placeContainer(Part& part) {
    engine::Node* container = part.container;
    container->setScale(poseScaleX_, poseScaleY_);
    container->setRotation(poseLean_);
    // The bottom middle of the part's picture, in its container, stays where it is unposed:
    // the container moves by what the scale and the turn take the point away.
    const engine::Size size = part.sprite->getContentSize();
    const engine::Vec2 anchor = part.sprite->getAnchorPoint();
    // Measured from the container's origin, where the sprite's anchor sits until an action moves
    // it. A 100 by 200 picture anchored at its centre gives (0, -100). With a vertical scale of
    // 1.1 that becomes (0, -110), so the container rises by 10 and the feet stay put.
    const engine::Vec2 base{(0.5f - anchor.x) * size.width, -anchor.y * size.height};
    const engine::Vec2 scaled{base.x * poseScaleX_, base.y * poseScaleY_};
    // The rotation formula below turns counterclockwise for positive angles, hence the sign
    // change. A lean of 90 takes (0, -100) to (-100, 0): the point below swings to the left.
    const float turn = -poseLean_ * std::numbers::pi_v<float> / 180.0f; // clockwise degrees
    const float c = engine::portable::cos(turn), s = engine::portable::sin(turn);
    const engine::Vec2 posed{c * scaled.x - s * scaled.y, s * scaled.x + c * scaled.y};
    // With scale 1 and no lean, posed equals base and the container stands exactly at partsAt_.
    container->setPosition(partsAt_ + base - posed);
}

bool BaseSprite::isAnimated(const std::string& name) const {
    const auto it = parts_.find(name);
    return it != parts_.end() && it->second.animation;
}

engine::Sprite* BaseSprite::shownPartSprite() const {
    for (const auto& [name, part] : parts_)
        if (part.sprite->isVisible())
            return part.sprite;
    return nullptr;
}

BaseSprite::Shown BaseSprite::shownPicture() const {
    for (const auto& [name, part] : parts_) {
        if (!part.sprite->isVisible())
            continue;
        // The sprite's current texture tells which frame is up. If two frames share a texture, the
        // first one's name is given; with no match, the part's own file is reported.
        for (const auto& [texture, picture] : part.frames)
            if (texture == part.sprite->getTexture())
                return {name, picture, true};
        return {name, part.file, part.animation != nullptr};
    }
    return {};
}

std::string BaseSprite::middleFrame(const std::string& name) const {
    const auto it = parts_.find(name);
    if (it == parts_.end())
        return {};
    std::vector<const std::string*> pictures;
    // Only neighbours are compared, so a held picture counts once but one that comes back later
    // counts again. Frames a, a, b, c, c reduce to a, b, c, and index 3 / 2 = 1 picks b.
    for (const auto& [texture, picture] : it->second.frames)
        if (pictures.empty() || *pictures.back() != picture)
            pictures.push_back(&picture);
    return pictures.empty() ? std::string() : *pictures[pictures.size() / 2];
}

std::string BaseSprite::partFile(const std::string& name) const {
    const auto it = parts_.find(name);
    return it == parts_.end() ? std::string() : it->second.file;
}

ActionWrapper* BaseSprite::fadeIn(const std::string& part, float duration) {
    engine::Node* node = namedNode(part);
    if (!node)
        return getDelay(duration);
    node->setOpacity(0);
    return startedOn(node, engine::FadeIn::create(duration));
}

// No opacity is set beforehand, so the fade runs down from whatever the node has when the action
// starts.
ActionWrapper* BaseSprite::fadeOut(const std::string& part, float duration) {
    engine::Node* node = namedNode(part);
    if (!node)
        return getDelay(duration);
    return startedOn(node, engine::FadeOut::create(duration));
}

ActionWrapper* BaseSprite::scaleFromTo(const std::string& part, float duration, float from, float to,
                                       Easing easing) {
    engine::Node* node = namedNode(part);
    if (!node)
        return getDelay(duration);
    // This has to precede startedOn: the scaling takes its starting value from the node, and would
    // otherwise begin at the old scale.
    node->setScale(from);
    return startedOn(node, eased(engine::ScaleTo::create(duration, to), easing));
}

ActionWrapper* BaseSprite::skewTo(const std::string& part, float duration, float x, float y, Easing easing) {
    engine::Node* node = namedNode(part);
    if (!node)
        return getDelay(duration);
    // SkewBy adds to the current skew, so clearing it first makes x and y the final angles. A node
    // skewed by 10 and asked for 5 ends at 5, not 15.
    node->setSkewX(0.0f);
    node->setSkewY(0.0f);
    return startedOn(node, eased(engine::SkewBy::create(duration, x, y), easing));
}

// The distance is relative to where the node stands: from x = 10, a move of 5 ends at 15. Repeated
// calls therefore add up.
ActionWrapper* BaseSprite::translateTo(const std::string& part, float duration, float x, float y,
                                       Easing easing) {
    engine::Node* node = namedNode(part);
    if (!node)
        return getDelay(duration);
    return startedOn(node, eased(engine::MoveBy::create(duration, engine::Vec2{x, y}), easing));
}

void BaseSprite::remove() {
    removeFromParent();
    // Releasing comes last because it may destroy this object; no member may be used after it.
    release();
}

// Everything is hidden before the lookup, so an unknown name leaves the picture blank. Hidden
// parts are not stopped, only made invisible.
void BaseSprite::runSSAnimation(const std::string& name, bool loop) {
    for (auto& [partName, part] : parts_)
        part.sprite->setVisible(false);
    for (auto& [widgetName, widget] : widgets_)
        widget->setVisible(false);
    const auto it = parts_.find(name);
    if (it == parts_.end()) {
        if (engine::Widget* widget = getWidget(name))
            widget->setVisible(true);
        return;
    }
    Part& part = it->second;
    part.sprite->setVisible(true);
    if (!part.animation)
        return;
    // Stops an earlier animation from competing for the sprite's frame. It also ends any fade,
    // scaling, skew or move still running on this sprite.
    part.sprite->stopAllActions();
    engine::Action* action = SSAnimate::create(part.animation.get());
    // The cast holds because SSAnimate derives from the engine's interval animation.
    if (action && loop)
        action = engine::RepeatForever::create(static_cast<engine::ActionInterval*>(action));
    if (action)
        part.sprite->runAction(action);
}

SSAnimate* BaseSprite::getSSAnimation(const std::string& name) {
    const auto it = parts_.find(name);
    if (it == parts_.end() || !it->second.animation)
        return nullptr;
    engine::Sprite* sprite = it->second.sprite;
    sprite->stopAllActions();
    SSAnimate* animate = SSAnimate::create(it->second.animation.get());
    // Started by hand and not through runAction, so this call does not put it among the sprite's
    // running actions; the caller drives it. Visibility is left as it was.
    if (animate)
        animate->startWithTarget(sprite);
    return animate;
}

SSAnimatedSprite BaseSprite::getAniamtedSprite(const std::string& name) {
    const auto it = parts_.find(name);
    if (it == parts_.end())
        return {};
    // The pointers are borrowed from this picture, and the animation is null for a still part.
    return SSAnimatedSprite{it->second.sprite, it->second.animation.get(), it->second.container};
}

void BaseSprite::forEachNode(engine::Node* node, std::function<void(engine::Node*)> function) {
    if (!node || !function)
        return;
    function(node);
    // The function may add or remove nodes anywhere: the children are held for the walk, and
    // those no longer below the node when their turn comes are passed over.
    const std::vector<engine::RefPtr<engine::Node>> children(node->getChildren().begin(),
                                                             node->getChildren().end());
    for (const engine::RefPtr<engine::Node>& child : children)
        if (child->getParent() == node)
            forEachNode(child.get(), function);
}

void BaseSprite::addWidget(const std::string& name, engine::Widget* widget) {
    // A second widget under the same name replaces the first and drops its reference. The widget
    // is not made a child here.
    widgets_[name] = engine::RefPtr<engine::Widget>(widget);
}

engine::Widget* BaseSprite::getWidget(const std::string& name) const {
    const auto it = widgets_.find(name);
    return it == widgets_.end() ? nullptr : it->second.get();
}
