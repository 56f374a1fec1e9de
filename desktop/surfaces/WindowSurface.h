#pragma once

#include "surfaces/Surface.h"

// A window titled "Bounce Arena" with the game's icon, its frames run by the window's own loop
// (until it closes, or the frames asked for), its mouse a finger. With `--fps` the window prints
// its frames a second and processor use once a second.
class WindowSurface : public Surface {
public:
    static constexpr const char* kWindowTitle = "Bounce Arena";
    // The window's icon, in the content folder.
    static constexpr const char* kIconFile = "icon.png";

    explicit WindowSurface(bool fpsReport = false);
    ~WindowSurface() override;

    bool make(const engine::Size& size, const std::string& contentFolder, std::string& error) override;
    int runFrames(int count, int framesBefore) override;
    void close() override;

    const engine::SdlWindow* getWindow() const override { return window_.get(); }

private:
    bool fpsReport_;
    std::unique_ptr<engine::SdlWindow> window_;
};
