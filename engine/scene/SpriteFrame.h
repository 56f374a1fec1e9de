#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/files/Texture2D.h"

#include <string>

namespace engine {

// One picture to show in a sprite: a rectangle of a texture (in texture pixels, y down from
// the top left), the size of the untrimmed original, and the offset of the rectangle's
// centre from the original's centre (zero for an untrimmed picture).
class SpriteFrame : public Ref {
public:
    // A frame of the whole picture file (a relative name goes through the search paths);
    // none when the file is missing or cannot be decoded.
    static SpriteFrame* create(const std::string& filename);
    // A frame of a rectangle of a picture file; none when the file is missing or unreadable.
    static SpriteFrame* create(const std::string& filename, const Rect& rect);
    // The same, the picture decoded when the frame is first drawn (an animation's frames).
    static SpriteFrame* createDecodedWhenDrawn(const std::string& filename, const Rect& rect);
    // None without a texture.
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, const Vec2& offset,
                                          const Size& originalSize);

    Texture2D* getTexture() const { return texture_.get(); }
    const Rect& getRect() const { return rect_; }
    const Vec2& getOffset() const { return offset_; }
    const Size& getOriginalSize() const { return originalSize_; }

    // A frame of the same texture and rectangle, autoreleased.
    SpriteFrame* clone() const;

private:
    SpriteFrame(Texture2D* texture, const Rect& rect, const Vec2& offset, const Size& originalSize);

    RefPtr<Texture2D> texture_;
    Rect rect_;
    Vec2 offset_;
    Size originalSize_;
};

} // namespace engine
