#pragma once

#include "engine/base/RefPtr.h"
#include "engine/files/Texture2D.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace engine {

// Draws nothing and remembers what it was asked to draw in the last frame, so tests can
// see what a screen shows. It keeps the textures it recorded alive until the next frame
// begins, so a command never points at a texture the pool has already freed.
class HeadlessRenderer : public Renderer {
public:
    struct Command {
        RefPtr<Texture2D> texture; // none for a solid quad
        Rect source;
        Quad quad;
        Color4B color;
    };

    void beginFrame(const Size& windowSize) override;
    void drawTexturedQuad(const Texture2D& texture, const Rect& source, const Quad& quad,
                          const Color4B& tint) override;
    void drawSolidQuad(const Quad& quad, const Color4B& color) override;
    void endFrame() override {}

    const std::vector<Command>& commands() const { return commands_; }
    const Size& windowSize() const { return windowSize_; }

private:
    std::vector<Command> commands_;
    Size windowSize_;
};

} // namespace engine
