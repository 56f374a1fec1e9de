/*
 * Shows a rectangle of a texture as one tinted quad. The factories and init functions end in the
 * same few fields: texture, rectangle, trim offset and original size, all but the texture measured
 * in texture pixels. Each setter that changes the original size or the pixel scale also resets the
 * content size to their product. Drawing works the quad out from those fields, not from the
 * content size, then flips it and takes it through the node's transform.
 */
#include "engine/scene/Sprite.h"

#include "engine/files/TextureCache.h"
#include "engine/render/Renderer.h"

#include <cassert>
#include <utility>

namespace engine {

namespace {
// No texture gives an empty rectangle, so callers can pass a failed load straight on and leave the
// refusal to `initWithTexture`.
Rect wholeTexture(const Texture2D* texture) {
    return texture ? Rect{Vec2::ZERO, texture->getContentSize()} : Rect{};
}
} // namespace

Sprite* Sprite::create() {
    auto* sprite = new Sprite();
    return autoreleasedIfInitialised(sprite, sprite->init());
}

Sprite* Sprite::create(const std::string& filename) {
    auto* sprite = new Sprite();
    return autoreleasedIfInitialised(sprite, sprite->initWithFile(filename));
}

Sprite* Sprite::create(const std::string& filename, const Rect& rect) {
    auto* sprite = new Sprite();
    return autoreleasedIfInitialised(sprite, sprite->initWithFile(filename, rect));
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return createWithTexture(texture, wholeTexture(texture));
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    auto* sprite = new Sprite();
    return autoreleasedIfInitialised(sprite, sprite->initWithTexture(texture, rect));
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    auto* sprite = new Sprite();
    return autoreleasedIfInitialised(sprite, sprite->initWithSpriteFrame(frame));
}

bool Sprite::init() {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

bool Sprite::initWithFile(const std::string& filename) {
    Texture2D* texture = TextureCache::getInstance().addImage(filename);
    return initWithTexture(texture, wholeTexture(texture));
}

bool Sprite::initWithFile(const std::string& filename, const Rect& rect) {
    return initWithTexture(TextureCache::getInstance().addImage(filename), rect);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
    // The texture is tested first, so a failed load leaves the sprite untouched.
    if (!texture || !init())
        return false;
    texture_.reset(texture);
    setTextureRect(rect);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame || !init())
        return false;
    setSpriteFrame(frame);
    return true;
}

void Sprite::setTexture(Texture2D* texture) {
    texture_.reset(texture);
    setTextureRect(wholeTexture(texture));
}

bool Sprite::setTexture(const std::string& filename) {
    Texture2D* texture = TextureCache::getInstance().addImage(filename);
    // Tested before anything is assigned, because the overload below would take a null texture and
    // clear the picture.
    if (!texture)
        return false;
    setTexture(texture);
    return true;
}

void Sprite::setTextureRect(const Rect& rect) {
    rect_ = rect;
    // Clears the trim left by an earlier sprite frame; otherwise `quadRect` would still shift the
    // new rectangle.
    frameOffset_ = Vec2::ZERO;
    originalSize_ = rect.size;
    setContentSize(originalSize_ * pixelScale_);
}

void Sprite::setPixelScale(float pointsPerPixel) {
    assert(pointsPerPixel > 0.0f);
    // Written as a negation so that NaN is refused too, where the assert is compiled out.
    if (!(pointsPerPixel > 0.0f))
        return;
    pixelScale_ = pointsPerPixel;
    // Computed from the original size rather than the current content size, so repeated calls do
    // not compound; a content size set by hand is overwritten.
    setContentSize(originalSize_ * pixelScale_);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame)
        return;
    texture_.reset(frame->getTexture());
    rect_ = frame->getRect();
    frameOffset_ = frame->getOffset();
    originalSize_ = frame->getOriginalSize();
    setContentSize(originalSize_ * pixelScale_);
}

SpriteFrame* Sprite::getSpriteFrame() const {
    // The values go over in texture pixels, so neither the pixel scale nor the flips become part
    // of the frame.
    return SpriteFrame::createWithTexture(texture_.get(), rect_, frameOffset_, originalSize_);
}

bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
    // The original size is not compared: frames that differ only in that count as the same.
    return frame && frame->getTexture() == texture_.get() && frame->getRect() == rect_ &&
           frame->getOffset() == frameOffset_;
}

Rect Sprite::quadRect() const {
    // Half the trimmed-away space, plus the offset. An original of 100x80 with a 60x40 rectangle
    // and offset (5, -10) gives origin (25, 10); at pixel scale 0.5 the result is (12.5, 5) sized
    // 30x20.
    const Vec2 origin{(originalSize_.width - rect_.size.width) * 0.5f + frameOffset_.x,
                      (originalSize_.height - rect_.size.height) * 0.5f + frameOffset_.y};
    return {origin * pixelScale_, rect_.size * pixelScale_};
}

void Sprite::draw(Renderer& renderer, const AffineTransform& transform) {
    if (!texture_ || rect_.size.width <= 0.0f || rect_.size.height <= 0.0f)
        return;
    const Rect r = quadRect();
    Vec2 bottomLeft{r.getMinX(), r.getMinY()}, bottomRight{r.getMaxX(), r.getMinY()};
    Vec2 topRight{r.getMaxX(), r.getMaxY()}, topLeft{r.getMinX(), r.getMaxY()};
    // A flip shows the picture mirrored in place: swap the corners the texture lands on.
    if (flippedX_) {
        std::swap(bottomLeft, bottomRight);
        std::swap(topLeft, topRight);
    }
    // Works on corners already swapped by the x flip, so both together put the bottom-left corner
    // at the top right, a half turn.
    if (flippedY_) {
        std::swap(bottomLeft, topLeft);
        std::swap(bottomRight, topRight);
    }
    const Quad quad{{transform.apply(bottomLeft), transform.apply(bottomRight), transform.apply(topRight),
                     transform.apply(topLeft)}};
    renderer.drawTexturedQuad(*texture_, rect_, quad, Color4B{getDisplayedColor(), getDisplayedOpacity()});
}

} // namespace engine
