#pragma once

#include "CommandLine.h"

#include "base/ExitStatus.h"
#include "fight/core/MapSceneFactory.h"

#include <iosfwd>
#include <memory>
#include <string>

class AutoPlayer;
class FightRecording;
class ReplayFeeder;
struct FightReplay;
class DataFolderLock;
class DesktopPlatformBridge;
class GameApplication;
class GameSession;

namespace engine {
class HeadlessRenderer;
class SdlRenderer;
class SdlWindow;
} // namespace engine

// Runs the game on a desktop as the command line asks: sets up the file utilities (the built
// content folder, a per-user writable folder) and the recording platform bridge, makes the
// surface of the mode itself (a window titled "Bounce Arena" with the game's icon, an
// offscreen picture, or none), launches `GameApplication` through the real launch path (which
// then makes no window of its own, as on a phone), and runs the frames: the game from its
// splash, a gallery page when asked, or the level asked for with `--level` (it may play
// itself, `--autoplay`). `--headless` without a page is `HeadlessDemo`'s, not this.
//
//     DesktopRunner runner(commandLine, std::cout, std::cerr);
//     return runner.run();                   // start, frames, finish
//
// Tests can take the steps one by one: `start`, `runFrames` (as often as they like), `finish`.
class DesktopRunner {
public:
    static constexpr int kExitOk = ExitStatus::kOk;
    static constexpr int kExitFailure = ExitStatus::kFailure;
    // An unknown --level, as for any other bad argument.
    static constexpr int kExitUsage = ExitStatus::kBadInput;
    static constexpr const char* kWindowTitle = "Bounce Arena";
    // The window's icon, in the content folder.
    static constexpr const char* kIconFile = "icon.png";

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
    const engine::SdlWindow* getWindow() const { return window_.get(); }
    // The player of `--autoplay`, or none.
    const AutoPlayer* getAutoPlayer() const { return autoPlayer_.get(); }

private:
    // The window, the offscreen picture or nothing, as the mode asks; sets the window size.
    void makeSurface();
    // The fight the command line asks for, in place of the game's first scene. False (with the
    // reason written) when the level is not in the content.
    bool openFight();
    // --replay: reads the file and makes the throwaway progress folder. False (with the reason
    // written) when the file is no replay.
    bool readReplay();
    // Holds the data folder for this run; false (status 2, said) when another game holds it.
    bool lockDataFolder(const std::string& folder);
    // The fight of --replay. False (with the reason written) when it cannot be played here.
    bool openReplay();
    // The factory set, else the game's own map screen.
    MapSceneFactory mapSceneFactory() const;
    // Writes frame number `frame` into the --png-frames folder when it is one of those asked for.
    void writeFramePicture(int frame);
    void countSceneChange();
    void report();
    // Everything `start` made; `tearDownStarted` the part made once the files were set up.
    void tearDown();
    void tearDownStarted();

    CommandLine commandLine_;
    std::ostream& out_;
    std::ostream& err_;
    std::string contentFolder_;

    std::unique_ptr<GameSession> session_; // the process-wide state of a started run
    std::unique_ptr<GameApplication> app_;
    std::unique_ptr<engine::SdlWindow> window_;
    std::unique_ptr<AutoPlayer> autoPlayer_;
    std::unique_ptr<FightRecording> recording_;
    // --replay: the replay read at the start, then its player once the fight opens.
    std::unique_ptr<FightReplay> replay_;
    // The data folder held for this run, from `start` to the tear-down.
    std::unique_ptr<DataFolderLock> lock_;
    std::unique_ptr<ReplayFeeder> feeder_;
    // --replay without --data: the throwaway progress folder, removed at the end; empty: none.
    std::string replayFolder_;
    MapSceneFactory mapSceneFactory_;
    engine::SdlRenderer* offscreen_ = nullptr; // owned by the director
    DesktopPlatformBridge* bridge_ = nullptr;  // owned by the platform bridge holder
    const void* lastScene_ = nullptr;          // for counting scene changes only
    int sceneChanges_ = 0;
    int framesRun_ = 0;
    int startStatus_ = kExitFailure;
    bool started_ = false;
    std::string surfaceError_;
    std::string framesError_; // why the --png-frames pictures stopped; empty: they did not
    int framePictures_ = 0;
};
