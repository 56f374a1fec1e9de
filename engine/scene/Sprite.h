#pragma once

#include "engine/base/BlendFunc.h"
#include "engine/base/RefPtr.h"
#include "engine/files/Texture2D.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteFrame.h"

#include <string>

namespace engine {

// A node that shows a rectangle of a texture, tinted by its displayed colour and opacity.
// Its content size is that of the picture it shows (the untrimmed size of a sprite frame);
// changing the content size afterwards moves the anchor, not the picture.
class Sprite : public Node {
public:
    // A sprite without a picture: it draws nothing until given a texture or a frame.
    static Sprite* create();
    // From a picture file through the search paths; none when the file is missing or
    // cannot be decoded. Callers check.
    static Sprite* create(const std::string& filename);
    static Sprite* create(const std::string& filename, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);

    bool init() override;
    virtual bool initWithFile(const std::string& filename);
    virtual bool initWithFile(const std::string& filename, const Rect& rect);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);

    // Shows the whole texture; none leaves the sprite without a picture.
    virtual void setTexture(Texture2D* texture);
    // Shows a whole picture file; false (and the sprite unchanged) when it cannot be read.
    bool setTexture(const std::string& filename);
    Texture2D* getTexture() const { return texture_.get(); }

    // Shows this rectangle of the texture (texture pixels, y down); the content size becomes its size.
    virtual void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return rect_; }

    // Shows the frame: its texture and rectangle, with the frame's original size as content size.
    // None is ignored.
    virtual void setSpriteFrame(SpriteFrame* frame);
    // A new frame of what the sprite shows now; none without a texture.
    SpriteFrame* getSpriteFrame() const;
    bool isFrameDisplayed(const SpriteFrame* frame) const;

    // How many of the node's points one texture pixel covers (1 by default): a picture drawn
    // for a larger display profile shows at the size of the profile's own at 1/2, 2/3 …, with
    // its finer pixels. The content size, and that of every frame shown later, follows.
    void setPixelScale(float pointsPerPixel);
    float getPixelScale() const { return pixelScale_; }

    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedY() const { return flippedY_; }

    // Kept for the sprite's users; the renderers blend every quad with straight alpha today.
    void setBlendFunc(const BlendFunc& blend) { blendFunc_ = blend; }
    const BlendFunc& getBlendFunc() const { return blendFunc_; }

    void draw(Renderer& renderer, const AffineTransform& transform) override;

protected:
    Sprite() = default;

private:
    // Where the shown rectangle sits in node space: centred in the original size, moved by the
    // offset, all in points.
    Rect quadRect() const;

    RefPtr<Texture2D> texture_;
    Rect rect_; // texture pixels
    // In texture pixels, like the frame they come from.
    Vec2 frameOffset_;
    Size originalSize_;
    bool flippedX_ = false;
    bool flippedY_ = false;
    float pixelScale_ = 1.0f;
    BlendFunc blendFunc_ = BlendFunc::ALPHA_NON_PREMULTIPLIED;
};

} // namespace engine
