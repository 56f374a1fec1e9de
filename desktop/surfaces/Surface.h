#pragma once

#include "engine/base/Size.h"

#include <iosfwd>
#include <memory>
#include <string>

class DesktopPlatformBridge;
struct CommandLine;

namespace engine {
class SdlWindow;
} // namespace engine

// What a desktop run draws on: a window (`WindowSurface`), an offscreen picture
// (`PictureSurface`) or nothing at all (`HeadlessSurface`). The runner makes it on the director
// before the launch, so the launch finds it and makes none of its own; runs the frames on it;
// and at the end lets it write what it keeps (pictures, a report).
class Surface {
public:
    // What the runner knows at the end of a run.
    struct RunEnd {
        int framesRun = 0;
        std::string firstScreen;                       // as the opening names it
        const DesktopPlatformBridge* bridge = nullptr; // not owned: the run's, while it lasts
    };

    Surface() = default;
    virtual ~Surface() = default;
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    // The surface of `line`'s mode; `out` and `err` outlive it.
    static std::unique_ptr<Surface> forMode(const CommandLine& line, std::ostream& out, std::ostream& err);

    // Makes itself at `size` on the director; `contentFolder` is the content the game reads.
    // False, with the reason in `error`, when it cannot.
    virtual bool make(const engine::Size& size, const std::string& contentFolder, std::string& error) = 0;
    // Runs up to `count` frames, after the `framesBefore` run already; stops early when the
    // director ends. Returns the frames run.
    virtual int runFrames(int count, int framesBefore);
    // After the frames: writes what it keeps. False when it cannot, or its frames went wrong.
    virtual bool finish(const RunEnd& end);
    // Drops what it made, before the director goes.
    virtual void close();

    // The window of a window surface once made; none otherwise.
    virtual const engine::SdlWindow* getWindow() const { return nullptr; }

protected:
    // Called after each frame the default loop runs, with the frame's number (from 1 for the
    // run's first); false stops the frames.
    virtual bool afterFrame(int frame);
};
