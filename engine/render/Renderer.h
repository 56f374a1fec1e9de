#pragma once

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine {

class Texture2D;

// Four corners in window pixels (y up, origin bottom left): bottom left, bottom right,
// top right, top left. A transformed rectangle, so skew and rotation survive.
struct Quad {
    Vec2 corners[4];

    // The rectangle (0, 0, size) of a node's own space, carried into window pixels.
    static Quad fromTransform(const AffineTransform& transform, const Size& size) {
        return {{transform.apply({0, 0}), transform.apply({size.width, 0}),
                 transform.apply({size.width, size.height}), transform.apply({0, size.height})}};
    }
};

// What nodes draw through. The headless renderer records the calls; the SDL2 renderer
// draws them in a window or into a picture.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual void beginFrame(const Size& windowSize) = 0;
    // `source` is the part of the texture in texture pixels (y down from the top left).
    virtual void drawTexturedQuad(const Texture2D& texture, const Rect& source, const Quad& quad,
                                  const Color4B& tint) = 0;
    virtual void drawSolidQuad(const Quad& quad, const Color4B& color) = 0;
    // Limits drawing to a window rectangle (y up) until the matching pop; clips nest by
    // intersection. A renderer that cannot clip draws everything.
    virtual void pushClipRect(const Rect& windowRect) { (void)windowRect; }
    virtual void popClipRect() {}
    virtual void endFrame() = 0;

    // Whether `snapshotFrame` can give back what was drawn: false for a renderer that keeps
    // no pixels (the headless one), whose scene changes stay cuts.
    virtual bool canSnapshot() const { return false; }
    // What the frame begun last holds so far, as a texture to draw again (a whole window's
    // pixels); none where the renderer keeps no pixels or cannot read them.
    virtual Texture2D* snapshotFrame() { return nullptr; }
};

} // namespace engine
