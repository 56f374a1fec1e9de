#include "engine/render/sdl/SdlRenderer.h"

#include "engine/files/Texture2D.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace engine {

SdlRenderer::SdlRenderer(SdlHandle<SDL_Renderer> renderer, SdlHandle<SDL_Surface> target)
    : target_(std::move(target)), renderer_(std::move(renderer)) {
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
    Texture2D::setDestroyListener([this](std::uint64_t id) { textures_.erase(id); });
}

SdlRenderer::~SdlRenderer() {
    Texture2D::setDestroyListener({});
}

std::unique_ptr<SdlRenderer> SdlRenderer::createOffscreen(const Size& size) {
    const int w = static_cast<int>(std::lround(size.width)), h = static_cast<int>(std::lround(size.height));
    if (w <= 0 || h <= 0)
        return nullptr;
    SdlHandle<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface)
        return nullptr;
    SdlHandle<SDL_Renderer> renderer(SDL_CreateSoftwareRenderer(surface.get()));
    if (!renderer)
        return nullptr;
    auto result = std::make_unique<SdlRenderer>(std::move(renderer), std::move(surface));
    result->setPresentOnEndFrame(false);
    return result;
}

void SdlRenderer::beginFrame(const Size& windowSize) {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &ow, &oh);
    windowSize_ = windowSize.width > 0 && windowSize.height > 0 ? windowSize : Size(static_cast<float>(ow), static_cast<float>(oh));
    scaleX_ = windowSize_.width > 0 ? static_cast<float>(ow) / windowSize_.width : 1.0f;
    scaleY_ = windowSize_.height > 0 ? static_cast<float>(oh) / windowSize_.height : 1.0f;
    outputHeight_ = oh;
    clips_.clear();
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
}

void SdlRenderer::toOutput(const Vec2& p, float& x, float& y) const {
    x = p.x * scaleX_;
    y = static_cast<float>(outputHeight_) - p.y * scaleY_;
}

SDL_Texture* SdlRenderer::textureFor(const Texture2D& texture) {
    if (auto it = textures_.find(texture.getId()); it != textures_.end())
        return it->second.get();
    const Image& image = texture.getImage();
    SdlHandle<SDL_Texture> uploaded(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32,
                                                      SDL_TEXTUREACCESS_STATIC, image.getWidth(),
                                                      image.getHeight()));
    if (!uploaded)
        return nullptr;
    SDL_UpdateTexture(uploaded.get(), nullptr, image.getData().data(), image.getWidth() * 4);
    SDL_SetTextureBlendMode(uploaded.get(), SDL_BLENDMODE_BLEND);
    return textures_.emplace(texture.getId(), std::move(uploaded)).first->second.get();
}

void SdlRenderer::drawTexturedQuad(const Texture2D& texture, const Rect& source, const Quad& quad,
                                   const Color4B& tint) {
    SDL_Texture* sdlTexture = textureFor(texture);
    const float tw = static_cast<float>(texture.getPixelsWide()),
                th = static_cast<float>(texture.getPixelsHigh());
    if (!sdlTexture || tw <= 0 || th <= 0 || tint.a == 0)
        return;
    const float u0 = source.getMinX() / tw, u1 = source.getMaxX() / tw;
    const float v0 = source.getMinY() / th, v1 = source.getMaxY() / th; // v0 is the top row
    const SDL_FPoint uv[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};  // bl, br, tr, tl
    SDL_FPoint corner[4];
    for (int i = 0; i < 4; ++i)
        toOutput(quad.corners[i], corner[i].x, corner[i].y);

    // SDL's software renderer maps the texture wrongly across a triangle of more than about a
    // quarter million pixels (a whole-screen background), so a large quad is drawn as a grid
    // of cells no longer than kMaxCell pixels a side. The quad is a parallelogram, so the
    // cells' corners are exact interpolations of its corners.
    constexpr float kMaxCell = 256.0f;
    auto length = [](SDL_FPoint a, SDL_FPoint b) { return std::hypot(b.x - a.x, b.y - a.y); };
    const float longest = std::max(length(corner[0], corner[1]), length(corner[0], corner[3]));
    const int cells = std::clamp(static_cast<int>(std::ceil(longest / kMaxCell)), 1, 64);
    const int side = cells + 1;
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(static_cast<std::size_t>(side * side));
    for (int row = 0; row < side; ++row) {
        const float fy = static_cast<float>(row) / static_cast<float>(cells);
        for (int col = 0; col < side; ++col) {
            const float fx = static_cast<float>(col) / static_cast<float>(cells);
            auto mix = [fx, fy](SDL_FPoint bl, SDL_FPoint br, SDL_FPoint tl) {
                return SDL_FPoint{bl.x + (br.x - bl.x) * fx + (tl.x - bl.x) * fy,
                                  bl.y + (br.y - bl.y) * fx + (tl.y - bl.y) * fy};
            };
            vertices.push_back(SDL_Vertex{mix(corner[0], corner[1], corner[3]),
                                           SDL_Color{tint.r, tint.g, tint.b, tint.a},
                                           mix(uv[0], uv[1], uv[3])});
        }
    }
    std::vector<int> indices;
    indices.reserve(static_cast<std::size_t>(6 * cells * cells));
    for (int row = 0; row < cells; ++row)
        for (int col = 0; col < cells; ++col) {
            const int bl = row * side + col, br = bl + 1, tl = bl + side, tr = tl + 1;
            indices.insert(indices.end(), {bl, br, tr, bl, tr, tl});
        }
    SDL_RenderGeometry(renderer_.get(), sdlTexture, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
}

void SdlRenderer::drawSolidQuad(const Quad& quad, const Color4B& color) {
    if (color.a == 0)
        return;
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        toOutput(quad.corners[i], vertices[i].position.x, vertices[i].position.y);
        vertices[i].color = SDL_Color{color.r, color.g, color.b, color.a};
        vertices[i].tex_coord = SDL_FPoint{0, 0};
    }
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_.get(), nullptr, vertices, 4, indices, 6);
}

void SdlRenderer::pushClipRect(const Rect& windowRect) {
    Rect clip = windowRect;
    if (!clips_.empty()) {
        const Rect& outer = clips_.back();
        const float minX = std::max(clip.getMinX(), outer.getMinX()),
                    minY = std::max(clip.getMinY(), outer.getMinY());
        const float maxX = std::min(clip.getMaxX(), outer.getMaxX()),
                    maxY = std::min(clip.getMaxY(), outer.getMaxY());
        clip = Rect{minX, minY, std::max(0.0f, maxX - minX), std::max(0.0f, maxY - minY)};
    }
    clips_.push_back(clip);
    applyClip();
}

void SdlRenderer::popClipRect() {
    if (!clips_.empty())
        clips_.pop_back();
    applyClip();
}

void SdlRenderer::applyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_.get(), nullptr);
        return;
    }
    const Rect& c = clips_.back();
    float left, top, right, bottom;
    toOutput({c.getMinX(), c.getMaxY()}, left, top);
    toOutput({c.getMaxX(), c.getMinY()}, right, bottom);
    const SDL_Rect rect{static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top)),
                        std::max(0, static_cast<int>(std::ceil(right - left))),
                        std::max(0, static_cast<int>(std::ceil(bottom - top)))};
    // SDL treats an empty clip as "no clip"; a clip of nothing must still hide everything.
    const SDL_Rect nothing{-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_.get(), rect.w > 0 && rect.h > 0 ? &rect : &nothing);
}

void SdlRenderer::endFrame() {
    if (presentOnEndFrame_)
        SDL_RenderPresent(renderer_.get());
}

Image SdlRenderer::readFrame() const {
    Image frame;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_.get(), &w, &h) != 0 || w <= 0 || h <= 0)
        return frame;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4) != 0)
        return frame;
    frame.initWithRawData(std::move(rgba), w, h);
    return frame;
}

bool SdlRenderer::saveFrame(const std::string& path) const {
    return readFrame().saveToFile(path);
}

} // namespace engine
