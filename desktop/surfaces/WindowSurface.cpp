/*
 * Opens an SDL window and leaves the frames to the window's own loop, so the base loop and its
 * `afterFrame` play no part.
 */
#include "surfaces/WindowSurface.h"

#include "engine/render/sdl/SdlWindow.h"

WindowSurface::WindowSurface(bool fpsReport) : fpsReport_(fpsReport) {}

// Defined here because deleting the window needs its complete type.
WindowSurface::~WindowSurface() = default;

bool WindowSurface::make(const engine::Size& size, const std::string& contentFolder, std::string& error) {
    window_ = engine::SdlWindow::open(kWindowTitle, size);
    if (!window_) {
        error = "no display to open a window on; try --headless, or --png FILE for a picture";
        return false;
    }
    window_->setIcon(contentFolder + "/" + kIconFile);
    return true;
}

int WindowSurface::runFrames(int count, int) {
    // Without a window, before `make` or after `close`, no frames are run.
    if (!window_)
        return 0;
    window_->setFpsReport(fpsReport_);
    return window_->run(count);
}

void WindowSurface::close() {
    // The window's renderer goes before the director, which then frees the scenes and textures.
    window_.reset();
}
