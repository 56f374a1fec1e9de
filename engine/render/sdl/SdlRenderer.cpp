#include "engine/render/sdl/SdlRenderer.h"

#include "engine/files/Texture2D.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace engine {

// A draw as it will be made: the texture (none for a filled quad), whether it blends, the
// texture's layout when it does, and the corners in output pixels (y down).
struct SdlRenderer::QueuedDraw {
    SDL_Texture* texture = nullptr;      // owned by textures_ (the queue is drawn before one goes)
    const AlphaLayout* layout = nullptr; // the texture's, when it blends; owned by textures_
    bool blended = false;
    bool fullAlpha = false;
    SDL_Vertex corners[4]{};
    bool clipped = false;
    PixelRect clip;
};

SdlRenderer::SdlRenderer(SdlHandle<SDL_Renderer> renderer, SdlHandle<SDL_Surface> target)
    : target_(std::move(target)), renderer_(std::move(renderer)), textureFormat_(SDL_PIXELFORMAT_RGBA32) {
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    SDL_Window* window = SDL_RenderGetWindow(renderer_.get());
    if (window && SDL_GetRendererInfo(renderer_.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)) {
        const Uint32 format = SDL_GetWindowPixelFormat(window);
        if (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888)
            textureFormat_ = SDL_PIXELFORMAT_ARGB8888;
    }
    Texture2D::setDestroyListener([this](std::uint64_t id) {
        if (textures_.count(id)) {
            flush();
            textures_.erase(id);
        }
    });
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
    flush();
    clips_.clear();
    clipped_ = false;
    clearPending_ = true;
}

void SdlRenderer::toOutput(const Vec2& p, float& x, float& y) const {
    x = p.x * scaleX_;
    y = static_cast<float>(outputHeight_) - p.y * scaleY_;
}

const SdlRenderer::Uploaded* SdlRenderer::textureFor(const Texture2D& texture) {
    auto it = textures_.find(texture.getId());
    if (it == textures_.end()) {
        const Image& image = texture.getImage();
        SdlHandle<SDL_Texture> uploaded(SDL_CreateTexture(
            renderer_.get(), textureFormat_, SDL_TEXTUREACCESS_STATIC, image.getWidth(), image.getHeight()));
        if (!uploaded)
            return nullptr;
        const int pitch = image.getWidth() * 4;
        if (textureFormat_ == SDL_PIXELFORMAT_RGBA32) {
            SDL_UpdateTexture(uploaded.get(), nullptr, image.getData().data(), pitch);
        } else {
            std::vector<std::uint8_t> pixels(image.getData().size());
            SDL_ConvertPixels(image.getWidth(), image.getHeight(), SDL_PIXELFORMAT_RGBA32,
                              image.getData().data(), pitch, textureFormat_, pixels.data(), pitch);
            SDL_UpdateTexture(uploaded.get(), nullptr, pixels.data(), pitch);
        }
        const AlphaLayout layout = alphaLayoutOf(image.getData(), image.getWidth(), image.getHeight());
        it = textures_
                 .emplace(texture.getId(), Uploaded{std::move(uploaded), layout,
                                                    layout.isOpaque(image.getWidth(), image.getHeight())})
                 .first;
        // The renderer holds the pixels now; a picture file's texture need not keep a copy.
        texture.releaseImage();
    }
    return &it->second;
}

bool SdlRenderer::isOpaque(const Texture2D& texture) const {
    const auto it = textures_.find(texture.getId());
    return it != textures_.end() && it->second.opaque;
}

namespace {

// Turned quads longer than this on a side go as a grid of smaller ones (the same picture, for a
// parallelogram), clear of the software renderer's limit on a triangle's area.
constexpr float kMaxQuadSide = 512.0f;

SDL_Vertex between(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
    return {{a.position.x + (b.position.x - a.position.x) * t, a.position.y + (b.position.y - a.position.y) * t},
            a.color,
            {a.tex_coord.x + (b.tex_coord.x - a.tex_coord.x) * t, a.tex_coord.y + (b.tex_coord.y - a.tex_coord.y) * t}};
}

float sideLength(const SDL_Vertex& a, const SDL_Vertex& b) {
    return std::hypot(b.position.x - a.position.x, b.position.y - a.position.y);
}

// The point at fractions (s across, t up) of a quad, corners in the order bottom left,
// bottom right, top right, top left.
SDL_Vertex at(const SDL_Vertex (&corners)[4], float s, float t) {
    return between(between(corners[0], corners[3], t), between(corners[1], corners[2], t), s);
}

// The part [lo, hi] of the fractions 0 … 1 of an edge from `from` to `to` that lies in [low, high].
bool clipEdge(float from, float to, float low, float high, float& lo, float& hi) {
    lo = 0.0f;
    hi = 1.0f;
    if (from == to)
        return from >= low && from <= high;
    const float a = (low - from) / (to - from), b = (high - from) / (to - from);
    lo = std::max(lo, std::min(a, b));
    hi = std::min(hi, std::max(a, b));
    return lo < hi;
}

// Whether a quad in output pixels (y down) is an upright rectangle, neither turned, skewed nor
// mirrored, its texture the right way round too.
bool isUpright(const SDL_Vertex (&c)[4]) {
    return c[0].position.y == c[1].position.y && c[3].position.y == c[2].position.y &&
           c[0].position.x == c[3].position.x && c[1].position.x == c[2].position.x &&
           c[1].position.x > c[0].position.x && c[3].position.y < c[0].position.y &&
           c[1].tex_coord.x >= c[0].tex_coord.x && c[3].tex_coord.y <= c[0].tex_coord.y;
}

// A fraction of an edge, cut at the output's border, moved outwards to the nearest whole texel
// of the texture coordinates `from` … `to` the edge spans (`texels` across the texture): a
// magnified picture cut at the border then still reaches it, where rounding the texels
// inwards would leave the last row or column of the output bare.
float outToTexel(float fraction, float from, float to, int texels, bool low) {
    if (fraction <= 0.0f || fraction >= 1.0f || from == to || texels <= 0)
        return fraction;
    const float n = static_cast<float>(texels);
    const float texel = (from + (to - from) * fraction) * n;
    // Outwards is towards fraction 0 for the low end, towards 1 for the high one.
    const bool down = low == (to > from);
    const float snapped = (down ? std::floor(texel) : std::ceil(texel)) / n;
    const float moved = (snapped - from) / (to - from);
    return low ? std::clamp(moved, 0.0f, fraction) : std::clamp(moved, fraction, 1.0f);
}

bool isWhole(float v) {
    return std::nearbyint(v) == v;
}

// A blended copy of `source` to `target`. SDL draws a copy at whole pixels; one drawn at its
// own size there skips the picture's fully transparent border, and, at full alpha, copies its
// opaque core unblended and blends only the bands around it: the same pixels, far fewer of
// them blended. `layout` is the texture's.
void copyBlended(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& source,
                 const SDL_FRect& target, const AlphaLayout& layout, bool fullAlpha) {
    const bool oneToOne = isWhole(target.x) && isWhole(target.y) &&
                          target.w == static_cast<float>(source.w) &&
                          target.h == static_cast<float>(source.h);
    if (!oneToOne) {
        SDL_RenderCopyF(renderer, texture, &source, &target);
        return;
    }
    const PixelRect whole{source.x, source.y, source.w, source.h};
    const PixelRect seen = whole.intersection(layout.visible);
    const PixelRect core = fullAlpha ? seen.intersection(layout.opaqueCore) : PixelRect{};
    const int dx = static_cast<int>(target.x) - source.x, dy = static_cast<int>(target.y) - source.y;
    const auto copy = [&](const PixelRect& piece) {
        if (piece.isEmpty())
            return;
        const SDL_Rect from{piece.x, piece.y, piece.w, piece.h};
        const SDL_Rect to{piece.x + dx, piece.y + dy, piece.w, piece.h};
        SDL_RenderCopy(renderer, texture, &from, &to);
    };
    // A small core is not worth the extra draws.
    constexpr int kMinCoreSide = 32;
    if (core.w < kMinCoreSide || core.h < kMinCoreSide) {
        copy(seen);
        return;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    copy(core);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const int seenRight = seen.x + seen.w, seenBottom = seen.y + seen.h;
    const int coreRight = core.x + core.w, coreBottom = core.y + core.h;
    copy({seen.x, seen.y, seen.w, core.y - seen.y});
    copy({seen.x, coreBottom, seen.w, seenBottom - coreBottom});
    copy({seen.x, core.y, core.x - seen.x, core.h});
    copy({coreRight, core.y, seenRight - coreRight, core.h});
}

// An upright quad as a copy of its texture's rectangle (or a filled rectangle), cut to the
// output first. SDL's software renderer misdraws a triangle pair of a large area (its fixed
// point edge functions run out past about a million pixels) and can fault on a textured one
// reaching out of its target, so backgrounds and shades go this way.
void drawUpright(SDL_Renderer* renderer, SDL_Texture* texture, const AlphaLayout* layout, bool fullAlpha,
                 const SDL_Vertex (&quad)[4], const PixelRect& area) {
    float s0 = 0.0f, s1 = 1.0f, t0 = 0.0f, t1 = 1.0f;
    const float left = static_cast<float>(area.x), right = static_cast<float>(area.x + area.w);
    const float top = static_cast<float>(area.y), bottom = static_cast<float>(area.y + area.h);
    if (!clipEdge(quad[0].position.x, quad[1].position.x, left, right, s0, s1) ||
        !clipEdge(quad[0].position.y, quad[3].position.y, top, bottom, t0, t1))
        return;
    int tw = 0, th = 0;
    if (texture) {
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
        s0 = outToTexel(s0, quad[0].tex_coord.x, quad[1].tex_coord.x, tw, true);
        s1 = outToTexel(s1, quad[0].tex_coord.x, quad[1].tex_coord.x, tw, false);
        t0 = outToTexel(t0, quad[0].tex_coord.y, quad[3].tex_coord.y, th, true);
        t1 = outToTexel(t1, quad[0].tex_coord.y, quad[3].tex_coord.y, th, false);
    }
    const SDL_Vertex bl = at(quad, s0, t0), tr = at(quad, s1, t1);
    const SDL_FRect target{bl.position.x, tr.position.y, tr.position.x - bl.position.x,
                           bl.position.y - tr.position.y};
    const SDL_Color color = quad[0].color;
    if (!texture) {
        SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(renderer, &target);
        return;
    }
    const int x0 = static_cast<int>(std::lround(bl.tex_coord.x * static_cast<float>(tw)));
    const int x1 = static_cast<int>(std::lround(tr.tex_coord.x * static_cast<float>(tw)));
    const int y0 = static_cast<int>(std::lround(tr.tex_coord.y * static_cast<float>(th)));
    const int y1 = static_cast<int>(std::lround(bl.tex_coord.y * static_cast<float>(th)));
    const SDL_Rect source{x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    if (layout)
        copyBlended(renderer, texture, source, target, *layout, fullAlpha);
    else
        SDL_RenderCopyF(renderer, texture, &source, &target);
}

// Corners in the order bottom left, bottom right, top right, top left. A turned or skewed quad
// goes as triangles, in pieces when it is large. `layout`, when there is one, is that of a
// texture drawn blended.
void drawQuad(SDL_Renderer* renderer, SDL_Texture* texture, const AlphaLayout* layout, bool fullAlpha,
              const SDL_Vertex (&corners)[4], const PixelRect& area) {
    if (isUpright(corners)) {
        drawUpright(renderer, texture, layout, fullAlpha, corners, area);
        return;
    }
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    const int across = std::max(1, static_cast<int>(std::ceil(sideLength(corners[0], corners[1]) / kMaxQuadSide)));
    const int up = std::max(1, static_cast<int>(std::ceil(sideLength(corners[0], corners[3]) / kMaxQuadSide)));
    for (int j = 0; j < up; ++j) {
        const float t0 = static_cast<float>(j) / static_cast<float>(up);
        const float t1 = static_cast<float>(j + 1) / static_cast<float>(up);
        for (int i = 0; i < across; ++i) {
            const float s0 = static_cast<float>(i) / static_cast<float>(across);
            const float s1 = static_cast<float>(i + 1) / static_cast<float>(across);
            const SDL_Vertex piece[4] = {at(corners, s0, t0), at(corners, s1, t0), at(corners, s1, t1),
                                         at(corners, s0, t1)};
            SDL_RenderGeometry(renderer, texture, piece, 4, kIndices, 6);
        }
    }
}

} // namespace

void SdlRenderer::drawTexturedQuad(const Texture2D& texture, const Rect& source, const Quad& quad,
                                   const Color4B& tint) {
    const Uploaded* uploaded = textureFor(texture);
    SDL_Texture* sdlTexture = uploaded ? uploaded->texture.get() : nullptr;
    const float tw = static_cast<float>(texture.getPixelsWide()),
                th = static_cast<float>(texture.getPixelsHigh());
    if (!sdlTexture || tw <= 0 || th <= 0 || tint.a == 0)
        return;
    const float u0 = source.getMinX() / tw, u1 = source.getMaxX() / tw;
    const float v0 = source.getMinY() / th, v1 = source.getMaxY() / th; // v0 is the top row
    const SDL_FPoint uv[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};  // bl, br, tr, tl
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        toOutput(quad.corners[i], vertices[i].position.x, vertices[i].position.y);
        vertices[i].color = SDL_Color{tint.r, tint.g, tint.b, tint.a};
        vertices[i].tex_coord = uv[i];
    }
    // Blending an opaque pixel at full alpha gives the pixel itself: such draws are copies,
    // which the software renderer makes several times faster.
    QueuedDraw draw;
    draw.texture = sdlTexture;
    draw.blended = !(uploaded->opaque && tint.a == 255);
    draw.layout = draw.blended ? &uploaded->layout : nullptr;
    draw.fullAlpha = tint.a == 255;
    std::copy(std::begin(vertices), std::end(vertices), std::begin(draw.corners));
    draw.clipped = clipped_;
    draw.clip = clip_;
    queue_.push_back(draw);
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
    QueuedDraw draw;
    draw.blended = color.a != 255;
    draw.fullAlpha = color.a == 255;
    std::copy(std::begin(vertices), std::end(vertices), std::begin(draw.corners));
    draw.clipped = clipped_;
    draw.clip = clip_;
    queue_.push_back(draw);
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
        clipped_ = false;
        return;
    }
    const Rect& c = clips_.back();
    float left, top, right, bottom;
    toOutput({c.getMinX(), c.getMaxY()}, left, top);
    toOutput({c.getMaxX(), c.getMinY()}, right, bottom);
    const SDL_Rect rect{static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top)),
                        std::max(0, static_cast<int>(std::ceil(right - left))),
                        std::max(0, static_cast<int>(std::ceil(bottom - top)))};
    clipped_ = true;
    clip_ = {rect.x, rect.y, rect.w, rect.h};
}

namespace {

// The output pixels a draw may touch: the box of its corners, a pixel wider for rounding.
PixelRect reachOf(const SDL_Vertex (&c)[4]) {
    float minX = c[0].position.x, maxX = minX, minY = c[0].position.y, maxY = minY;
    for (const SDL_Vertex& v : c) {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y);
        maxY = std::max(maxY, v.position.y);
    }
    constexpr float kLimit = 1.0e6f;
    const int left = static_cast<int>(std::floor(std::clamp(minX, -kLimit, kLimit))) - 1;
    const int top = static_cast<int>(std::floor(std::clamp(minY, -kLimit, kLimit))) - 1;
    const int right = static_cast<int>(std::ceil(std::clamp(maxX, -kLimit, kLimit))) + 1;
    const int bottom = static_cast<int>(std::ceil(std::clamp(maxY, -kLimit, kLimit))) + 1;
    return {left, top, right - left, bottom - top};
}

// Output pixels of a rectangle in floats that a draw surely covers, whatever SDL's rounding:
// a pixel in from each side.
PixelRect surelyInside(float left, float top, float right, float bottom) {
    constexpr float kLimit = 1.0e6f;
    const int l = static_cast<int>(std::ceil(std::clamp(left, -kLimit, kLimit))) + 1;
    const int t = static_cast<int>(std::ceil(std::clamp(top, -kLimit, kLimit))) + 1;
    const int r = static_cast<int>(std::floor(std::clamp(right, -kLimit, kLimit))) - 1;
    const int b = static_cast<int>(std::floor(std::clamp(bottom, -kLimit, kLimit))) - 1;
    return r > l && b > t ? PixelRect{l, t, r - l, b - t} : PixelRect{};
}

// Whether an upright textured draw shows its texels at their own size, the offset from texels
// to output pixels in `dx`, `dy`.
bool atOwnSize(SDL_Texture* texture, const SDL_Vertex (&c)[4], float& dx, float& dy) {
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    const float u0 = c[0].tex_coord.x * static_cast<float>(tw),
                u1 = c[1].tex_coord.x * static_cast<float>(tw);
    const float v0 = c[3].tex_coord.y * static_cast<float>(th),
                v1 = c[0].tex_coord.y * static_cast<float>(th);
    dx = c[0].position.x - u0;
    dy = c[3].position.y - v0;
    return std::abs((c[1].position.x - c[0].position.x) - (u1 - u0)) < 0.01f &&
           std::abs((c[0].position.y - c[3].position.y) - (v1 - v0)) < 0.01f;
}

} // namespace

void SdlRenderer::flush() {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &ow, &oh);
    const PixelRect output{0, 0, ow, oh};
    // Walking back from the last draw: what the later draws cover with opaque pixels, and for
    // each draw whether it is hidden whole, or the part of it a cover hides.
    constexpr std::size_t kMaxCovers = 8;
    constexpr long long kMinCoverArea = 64 * 64;
    std::vector<PixelRect> covers;
    std::vector<PixelRect> holes(queue_.size());
    std::vector<PixelRect> reach(queue_.size());
    for (std::size_t i = queue_.size(); i-- > 0;) {
        const QueuedDraw& draw = queue_[i];
        PixelRect seen = reachOf(draw.corners).intersection(output);
        if (draw.clipped)
            seen = seen.intersection(draw.clip);
        reach[i] = seen;
        if (seen.isEmpty())
            continue;
        const SDL_Vertex(&c)[4] = draw.corners;
        const bool upright = isUpright(c);
        float dx = 0.0f, dy = 0.0f;
        const bool ownSize = draw.texture && upright && atOwnSize(draw.texture, c, dx, dy);
        // A magnified or shrunk picture cut to a part of it would pick its texels afresh, a
        // texel off here and there; only what is drawn exactly as a whole is drawn in parts.
        const bool cuttable = !draw.texture || !upright || ownSize;
        bool hidden = false;
        for (const PixelRect& cover : covers) {
            hidden = hidden || cover.contains(seen);
            const PixelRect cut = cover.intersection(seen);
            if (cuttable && cut.area() * 4 >= seen.area() && cut.area() > holes[i].area())
                holes[i] = cut;
        }
        if (hidden) {
            reach[i] = {};
            continue;
        }
        if (!draw.fullAlpha || !upright)
            continue;
        PixelRect cover;
        if (!draw.blended) {
            cover = surelyInside(c[0].position.x, c[3].position.y, c[1].position.x, c[0].position.y);
        } else if (draw.layout && ownSize) {
            // At its own size, a picture's opaque core covers what is under it.
            const PixelRect& core = draw.layout->opaqueCore;
            if (!core.isEmpty()) {
                cover = surelyInside(static_cast<float>(core.x) + dx, static_cast<float>(core.y) + dy,
                                     static_cast<float>(core.x + core.w) + dx,
                                     static_cast<float>(core.y + core.h) + dy);
            }
        }
        if (draw.clipped)
            cover = cover.intersection(draw.clip);
        cover = cover.intersection(output);
        if (cover.area() < kMinCoverArea)
            continue;
        // The largest covers are kept: they hide the most.
        if (covers.size() < kMaxCovers) {
            covers.push_back(cover);
            continue;
        }
        const auto smallest =
            std::min_element(covers.begin(), covers.end(),
                             [](const PixelRect& a, const PixelRect& b) { return a.area() < b.area(); });
        if (smallest->area() < cover.area())
            *smallest = cover;
    }
    if (clearPending_) {
        clearPending_ = false;
        const bool covered =
            std::any_of(covers.begin(), covers.end(), [&](const PixelRect& c) { return c.contains(output); });
        if (!covered) {
            SDL_RenderSetClipRect(renderer_.get(), nullptr);
            SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
            SDL_RenderClear(renderer_.get());
        }
    }
    const auto drawUnder = [&](const QueuedDraw& draw, const PixelRect& clip) {
        // SDL treats an empty clip as "no clip"; a clip of nothing must still hide everything.
        const SDL_Rect rect{clip.x, clip.y, clip.w, clip.h};
        if (clip.isEmpty())
            return;
        SDL_RenderSetClipRect(renderer_.get(), &rect);
        if (draw.texture)
            SDL_SetTextureBlendMode(draw.texture, draw.blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        drawQuad(renderer_.get(), draw.texture, draw.layout, draw.fullAlpha, draw.corners, clip);
    };
    for (std::size_t i = 0; i < queue_.size(); ++i) {
        const QueuedDraw& draw = queue_[i];
        if (reach[i].isEmpty())
            continue;
        if (holes[i].isEmpty()) {
            drawUnder(draw, draw.clipped ? draw.clip.intersection(output) : output);
            continue;
        }
        PixelRect bands[4];
        const int n = reach[i].around(holes[i], bands);
        for (int b = 0; b < n; ++b)
            drawUnder(draw, bands[b]);
    }
    queue_.clear();
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
}

void SdlRenderer::endFrame() {
    flush();
    if (presentOnEndFrame_)
        SDL_RenderPresent(renderer_.get());
}

Image SdlRenderer::readFrame() {
    flush();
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

Texture2D* SdlRenderer::snapshotFrame() {
    return Texture2D::createWithImage(readFrame());
}

bool SdlRenderer::saveFrame(const std::string& path) {
    return readFrame().saveToFile(path);
}

} // namespace engine
