#pragma once

#include "engine/files/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/sdl/AlphaLayout.h"
#include "engine/render/sdl/SdlHandle.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// Draws the renderer calls with SDL2, into a window or, for the offscreen form, into a
// picture in memory (SDL's software renderer: no display needed). Quads go through
// SDL_RenderGeometry, so rotated and skewed nodes draw as they are. Engine textures are
// uploaded on first use and dropped when the engine texture goes.
class SdlRenderer : public Renderer {
public:
    // Takes the SDL renderer, and the surface it draws into when there is one.
    explicit SdlRenderer(SdlHandle<SDL_Renderer> renderer, SdlHandle<SDL_Surface> target = {});
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // A renderer that draws `size` pixels in memory; none when SDL cannot make one.
    static std::unique_ptr<SdlRenderer> createOffscreen(const Size& size);

    void beginFrame(const Size& windowSize) override;
    void drawTexturedQuad(const Texture2D& texture, const Rect& source, const Quad& quad,
                          const Color4B& tint) override;
    void drawSolidQuad(const Quad& quad, const Color4B& color) override;
    void pushClipRect(const Rect& windowRect) override;
    void popClipRect() override;
    void endFrame() override;
    bool canSnapshot() const override { return true; }
    // Autoreleased; none when the frame cannot be read.
    Texture2D* snapshotFrame() override;

    // What is drawn so far (the last frame, when one has ended), as RGBA rows from the top;
    // empty when it cannot be read. The draws held back are made first.
    Image readFrame();
    // That picture as a PNG file; false when it cannot be read or written.
    bool saveFrame(const std::string& path);

    // Whether `endFrame` shows the frame (a window) or only leaves it to be read.
    void setPresentOnEndFrame(bool present) { presentOnEndFrame_ = present; }
    std::size_t uploadedTextureCount() const { return textures_.size(); }

    // Whether an uploaded texture has no transparent pixel, so that it draws without blending
    // unless its tint fades it; false for one not uploaded.
    bool isOpaque(const Texture2D& texture) const;

private:
    // An uploaded texture, where its pixels are seen and opaque, and whether every pixel of it
    // is opaque.
    struct Uploaded {
        SdlHandle<SDL_Texture> texture;
        AlphaLayout layout;
        bool opaque = false;
    };

    // A draw held until the frame is finished (defined with the renderer's code).
    struct QueuedDraw;

    // Draws what is queued, leaving out what a later opaque draw covers.
    void flush();

    // The uploaded texture; none when it cannot be uploaded.
    const Uploaded* textureFor(const Texture2D& texture);
    void applyClip();
    // A point of the engine's window (y up) in output pixels (y down).
    void toOutput(const Vec2& p, float& x, float& y) const;

    // Declared in the order they were made: the textures go before the renderer, and the
    // renderer before the surface it draws into.
    SdlHandle<SDL_Surface> target_;
    SdlHandle<SDL_Renderer> renderer_;
    std::unordered_map<std::uint64_t, Uploaded> textures_;
    // The pixel format textures are uploaded in: the window's own layout (with alpha) for SDL's
    // software renderer drawing into a window, so that its blits convert nothing; else RGBA.
    std::uint32_t textureFormat_ = 0;
    std::vector<Rect> clips_; // in window coordinates, each the intersection of those below
    // The draws of the frame so far, in order, and whether the frame's clear is still to come.
    std::vector<QueuedDraw> queue_;
    bool clearPending_ = false;
    // The clip of the draws queued now, in output pixels; none when `clipped_` is false.
    PixelRect clip_;
    bool clipped_ = false;
    Size windowSize_;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    int outputHeight_ = 0;
    bool presentOnEndFrame_ = true;
};

} // namespace engine
