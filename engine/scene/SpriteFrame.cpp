/*
 * Builds autoreleased frames that describe a rectangle of a texture. Each factory, and clone as
 * well, ends in the four-argument createWithTexture, which turns a null texture into a null frame,
 * so the factories that take a file and a rectangle can hand on a failed load without a check of
 * their own.
 */
#include "engine/scene/SpriteFrame.h"

#include "engine/files/TextureCache.h"

namespace engine {

SpriteFrame* SpriteFrame::create(const std::string& filename) {
    Texture2D* texture = TextureCache::getInstance().addImage(filename);
    // Tested before the shared factory can do it, because the rectangle is built from the
    // texture's own size.
    if (!texture)
        return nullptr;
    return createWithTexture(texture, Rect{Vec2::ZERO, texture->getContentSize()});
}

SpriteFrame* SpriteFrame::create(const std::string& filename, const Rect& rect) {
    return createWithTexture(TextureCache::getInstance().addImage(filename), rect);
}

SpriteFrame* SpriteFrame::createDecodedWhenDrawn(const std::string& filename, const Rect& rect) {
    return createWithTexture(TextureCache::getInstance().addImageDecodedWhenDrawn(filename), rect);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    // Untrimmed: a 40 by 30 rectangle gets a 40 by 30 original and no offset.
    return createWithTexture(texture, rect, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, const Vec2& offset,
                                            const Size& originalSize) {
    if (!texture)
        return nullptr;
    auto* frame = new SpriteFrame(texture, rect, offset, originalSize);
    frame->autorelease();
    return frame;
}

SpriteFrame::SpriteFrame(Texture2D* texture, const Rect& rect, const Vec2& offset, const Size& originalSize)
    : texture_(texture), rect_(rect), offset_(offset), originalSize_(originalSize) {}

SpriteFrame* SpriteFrame::clone() const {
    return createWithTexture(texture_.get(), rect_, offset_, originalSize_);
}

} // namespace engine
