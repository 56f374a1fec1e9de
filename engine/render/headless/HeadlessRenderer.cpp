#include "engine/render/headless/HeadlessRenderer.h"

namespace engine {

void HeadlessRenderer::beginFrame(const Size& windowSize) {
    windowSize_ = windowSize;
    commands_.clear();
}

void HeadlessRenderer::drawTexturedQuad(const Texture2D& texture, const Rect& source, const Quad& quad,
                                        const Color4B& tint) {
    // Recording retains the texture; its count is bookkeeping, not a change of the picture.
    commands_.push_back({RefPtr<Texture2D>(const_cast<Texture2D*>(&texture)), source, quad, tint});
}

void HeadlessRenderer::drawSolidQuad(const Quad& quad, const Color4B& color) {
    commands_.push_back({nullptr, {}, quad, color});
}

} // namespace engine
