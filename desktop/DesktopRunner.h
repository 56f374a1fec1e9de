#pragma once

#include "CommandLine.h"

#include "base/ExitStatus.h"
#include "fight/core/MapSceneFactory.h"

#include <iosfwd>
#include <memory>
#include <string>

class AutoPlayer;
class DataFolderLock;
class DesktopPlatformBridge;
class GameApplication;
class GameSession;
class Opening;
class Surface;

namespace engine {
class SdlWindow;
} // namespace engine

// Runs the game on a desktop as the command line asks: sets up the file utilities (the built
// content folder, a per-user writable folder) and the recording platform bridge, has its
// `Surface` made on the director (a window, an offscreen picture, or none), launches
// `GameApplication` through the real launch path (which then makes no window of its own, as on
// a phone), lets its `Opening` put the first scene in place (the game from its splash, the
// level asked for with `--level`, a replay, a gallery page, the map) and runs the frames on the
// surface. Each program hands it the opening and the surface it needs (see programs/); made
// without them, it takes the opening of the command line's program and the surface of its mode.
//
//     DesktopRunner runner(commandLine, std::make_unique<MapOpening>(), std::cout, std::cerr);
//     return runner.run();                   // start, frames, finish
//
// Tests can take the steps one by one: `start`, `runFrames` (as often as they like), `finish`.
class DesktopRunner {
public:
    static constexpr int kExitOk = ExitStatus::kOk;
    static constexpr int kExitFailure = ExitStatus::kFailure;
    // An unknown --level, as for any other bad argument.
    static constexpr int kExitUsage = ExitStatus::kBadInput;

    // `opening` and `surface` are never null.
    DesktopRunner(CommandLine commandLine, std::unique_ptr<Opening> opening, std::unique_ptr<Surface> surface,
                  std::ostream& out, std::ostream& err);
    // On the surface of the command line's mode.
    DesktopRunner(CommandLine commandLine, std::unique_ptr<Opening> opening, std::ostream& out,
                  std::ostream& err);
    // With the opening of the command line's program, on the surface of its mode.
    DesktopRunner(CommandLine commandLine, std::ostream& out, std::ostream& err);
    ~DesktopRunner();
    DesktopRunner(const DesktopRunner&) = delete;
    DesktopRunner& operator=(const DesktopRunner&) = delete;

    // The content folder the game reads; the build's unless set before `start`.
    void setContentFolder(std::string folder) { contentFolder_ = std::move(folder); }
    const std::string& getContentFolder() const { return contentFolder_; }

    // How the screens open the world map, set before `start`; the game's own map screen
    // unless set.
    void setMapSceneFactory(MapSceneFactory factory) { mapSceneFactory_ = std::move(factory); }

    // All of it: start, the frames the command line asks for, finish. The exit status.
    int run();

    // Files, bridge, surface, launch and the first scene. False (with the reason written to
    // the error stream) when the game cannot start: no content, or no display for a window.
    bool start();
    // Runs up to `count` frames (0 in a window: until it closes); stops early when the
    // director ends. Returns the frames run.
    int runFrames(int count);
    // Writes the picture (--png) or the report (--headless), then tears everything down.
    // False when the picture cannot be written.
    bool finish();

    int getFramesRun() const { return framesRun_; }
    // The exit status of a `start` that failed: 2 for a bad argument or a data folder another
    // game holds, 1 otherwise.
    int getStartStatus() const { return startStatus_; }
    const DesktopPlatformBridge* getBridge() const { return bridge_; }
    // The window of the window mode, once started; none otherwise.
    const engine::SdlWindow* getWindow() const;
    // The player of `--autoplay`, or none.
    const AutoPlayer* getAutoPlayer() const;

private:
    // Holds the data folder for this run; false (status 2, said) when another game holds it.
    bool lockDataFolder(const std::string& folder);
    // The factory set, else the game's own map screen.
    MapSceneFactory mapSceneFactory() const;
    // Everything `start` made; `tearDownStarted` the part made once the files were set up.
    void tearDown();
    void tearDownStarted();

    CommandLine commandLine_;
    std::ostream& out_;
    std::ostream& err_;
    std::string contentFolder_;

    std::unique_ptr<Opening> opening_;     // never null
    std::unique_ptr<Surface> surface_;     // never null
    std::unique_ptr<GameSession> session_; // the process-wide state of a started run
    std::unique_ptr<GameApplication> app_;
    // The data folder held for this run, from `start` to the tear-down.
    std::unique_ptr<DataFolderLock> lock_;
    MapSceneFactory mapSceneFactory_;
    DesktopPlatformBridge* bridge_ = nullptr; // owned by the platform bridge holder; null until started
    int framesRun_ = 0;
    int startStatus_ = kExitFailure;
    bool started_ = false;
    std::string surfaceError_; // why the surface could not be made; empty: it was
};
