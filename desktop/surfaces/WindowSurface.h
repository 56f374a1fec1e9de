#pragma once

#include "surfaces/Surface.h"

// A window titled "Bounce Arena" with the game's icon, its frames run by the window's own loop
// (until it closes, or the frames asked for), its mouse a finger.
class WindowSurface : public Surface {
public:
    static constexpr const char* kWindowTitle = "Bounce Arena";
    // The window's icon, in the content folder.
    static constexpr const char* kIconFile = "icon.png";

    WindowSurface();
    ~WindowSurface() override;

    bool make(const engine::Size& size, const std::string& contentFolder, std::string& error) override;
    int runFrames(int count, int framesBefore) override;
    void close() override;

    const engine::SdlWindow* getWindow() const override { return window_.get(); }

private:
    std::unique_ptr<engine::SdlWindow> window_;
};
