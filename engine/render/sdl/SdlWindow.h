#pragma once

#include "engine/base/Size.h"
#include "engine/render/sdl/SdlHandle.h"

#include <memory>
#include <string>

union SDL_Event;

namespace engine {

class Director;
class SdlRenderer;

// A desktop window that runs the director: it draws every frame through an `SdlRenderer`,
// turns the mouse into one touch (down, drag, up; losing the focus mid-drag cancels it),
// Escape and Backspace into the back key, minimising and restoring into the application's
// background and foreground, and closing the window into the director's end.
class SdlWindow {
public:
    static constexpr Size kDefaultSize{720.0f, 1280.0f};

    // Opens a window of `size`, scaled down (keeping its shape) when the desktop is smaller,
    // and gives the director its size and a renderer that draws into it. None when there
    // is no display.
    static std::unique_ptr<SdlWindow> open(const std::string& title, Size size = kDefaultSize);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // The window's size in the director's pixels.
    const Size& getSize() const { return size_; }
    std::string getTitle() const;

    // Shows the picture file (PNG) as the window's icon. False, with one log line, when the
    // file cannot be read as a picture; the window keeps the icon it had.
    bool setIcon(const std::string& file);
    bool hasIcon() const { return hasIcon_; }

    // Hands every waiting event to the director.
    void pumpEvents();
    // Runs frames at the director's frame interval until the director ends, or for at most
    // `maxFrames` frames when that is positive. Returns the frames run. Frames are due at
    // exact multiples of the interval, so the game runs at its own speed.
    int run(int maxFrames = 0);
    // Whether `run` prints, once a second, the frames a second and the share of one processor
    // core the process used ("window: 60.0 frames a second, 27 % of one core").
    void setFpsReport(bool report) { reportFps_ = report; }

    // The size a window of `wanted` gets on a desktop of `desktop`: as wanted when it fits,
    // else the largest of the same shape that fits.
    static Size fitToDesktop(Size wanted, Size desktop);

private:
    SdlWindow(SdlHandle<SDL_Window> window, Size size);
    void handle(const SDL_Event& event);
    void setInBackground(bool background);

    SdlHandle<SDL_Window> window_;
    Size size_;
    bool mouseDown_ = false;
    bool inBackground_ = false;
    bool hasIcon_ = false;
    bool reportFps_ = false;
};

} // namespace engine
