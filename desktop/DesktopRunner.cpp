#include "DesktopRunner.h"

#include "DataFolderLock.h"

#include "openings/FightOpening.h"
#include "surfaces/Surface.h"

#include "app/GameApplication.h"
#include "app/GameSession.h"
#include "host/desktop/DesktopPlatformBridge.h"
#include "map/GameMapScene.h"
#include "resources/SavedFile.h"

#include "engine/files/FileUtils.h"
#include "engine/scene/Director.h"

#include <cassert>
#include <filesystem>
#include <ostream>
#include <system_error>

DesktopRunner::DesktopRunner(CommandLine commandLine, std::unique_ptr<Opening> opening,
                             std::unique_ptr<Surface> surface, std::ostream& out, std::ostream& err)
    : commandLine_(std::move(commandLine)), out_(out), err_(err),
      contentFolder_(commandLine_.contentToPlay()), opening_(std::move(opening)),
      surface_(std::move(surface)) {
    assert(opening_ && surface_);
    if (!opening_)
        opening_ = std::make_unique<Opening>();
    if (!surface_)
        surface_ = Surface::forMode(commandLine_, out_, err_);
}

DesktopRunner::DesktopRunner(CommandLine commandLine, std::unique_ptr<Opening> opening, std::ostream& out,
                             std::ostream& err)
    : DesktopRunner(commandLine, std::move(opening), Surface::forMode(commandLine, out, err), out, err) {}

DesktopRunner::DesktopRunner(CommandLine commandLine, std::ostream& out, std::ostream& err)
    : DesktopRunner(commandLine, Opening::forProgram(commandLine, out, err), out, err) {}

DesktopRunner::~DesktopRunner() {
    tearDown();
}

int DesktopRunner::run() {
    if (!start()) {
        // A failed start may leave a throwaway folder or half of the game behind. startStatus_
        // survives the teardown, so it can still be returned afterwards.
        tearDown();
        return startStatus_;
    }
    runFrames(commandLine_.framesToRun());
    return finish() ? kExitOk : kExitFailure;
}

bool DesktopRunner::start() {
    tearDown();
    framesRun_ = 0;
    startStatus_ = kExitFailure;
    if (!opening_->prepare(commandLine_)) {
        startStatus_ = opening_->getStatus();
        return false;
    }
    std::error_code missing;
    if (!std::filesystem::is_directory(contentFolder_, missing) && !commandLine_.contentFolder.empty()) {
        err_ << "bounce-arena: --content " << contentFolder_ << ": no such folder\n";
        startStatus_ = kExitUsage;
        return false;
    }
    if (!std::filesystem::is_directory(contentFolder_, missing)) {
        err_ << "bounce-arena: the content folder " << contentFolder_
             << " is missing; build the project first (cmake --build build)\n";
        return false;
    }
    GameSession::Setup setup;
    setup.resourceRoot = contentFolder_;
    // The default writable folder is the user's own ($XDG_DATA_HOME/bounce-arena/), unless
    // --data names another; saves and the analytics record go there.
    setup.writableFolder = commandLine_.dataFolder;
    auto bridge = std::make_unique<DesktopPlatformBridge>();
    bridge_ = bridge.get();
    setup.bridge = std::move(bridge);
    session_ = std::make_unique<GameSession>(std::move(setup));
    started_ = true;
    // Either way the game runs, with its progress in memory only.
    auto& files = engine::FileUtils::getInstance();
    std::string why;
    if (!files.createDirectory(files.getWritablePath()))
        err_ << "bounce-arena: cannot make " << files.getWritablePath()
             << "; progress and the analytics record will not be saved\n";
    else if (!SavedFile::canWriteIn(files.getWritablePath(), why))
        err_ << "bounce-arena: cannot write in " << files.getWritablePath() << " (" << why
             << "); progress and the analytics record will not be saved\n";
    if (!lockDataFolder(files.getWritablePath()))
        return false;

    app_ = std::make_unique<GameApplication>();
    // The runner makes the surface itself, as the host activity does on a phone, so the
    // launch finds one and makes none of its own.
    if (!surface_->make(commandLine_.size, contentFolder_, surfaceError_)) {
        if (surfaceError_.empty())
            surfaceError_ = "cannot make the surface to draw on";
        err_ << "bounce-arena: " << surfaceError_ << "\n";
        return false;
    }
    app_->setMapSceneFactory(mapSceneFactory());
    app_->launch();
    // The launch has asked for its first scene; the opening's takes its place before the
    // first frame, so the game's own screen is never shown.
    if (!opening_->open(mapSceneFactory())) {
        startStatus_ = opening_->getStatus();
        return false;
    }
    return true;
}

bool DesktopRunner::lockDataFolder(const std::string& folder) {
    lock_ = std::make_unique<DataFolderLock>();
    switch (lock_->take(folder)) {
    case DataFolderLock::Taken::Held:
        return true;
    case DataFolderLock::Taken::Unlocked:
        err_ << "bounce-arena: " << lock_->message() << "\n";
        return true;
    case DataFolderLock::Taken::Refused:
        break;
    }
    err_ << "bounce-arena: " << lock_->message() << "\n";
    lock_.reset();
    startStatus_ = kExitUsage;
    return false;
}

const AutoPlayer* DesktopRunner::getAutoPlayer() const {
    const auto* fight = dynamic_cast<const FightOpening*>(opening_.get());
    return fight ? fight->getAutoPlayer() : nullptr;
}

// One choice serves the application, --map and the way back from a fight, so they all lead to the
// same kind of map. A factory set on the runner replaces the game's own.
MapSceneFactory DesktopRunner::mapSceneFactory() const {
    if (mapSceneFactory_)
        return mapSceneFactory_;
    return &GameMapScene::scene;
}

int DesktopRunner::runFrames(int count) {
    if (!started_ || !surfaceError_.empty())
        return 0;
    const int frames = surface_->runFrames(count, framesRun_);
    framesRun_ += frames;
    return frames;
}

const engine::SdlWindow* DesktopRunner::getWindow() const {
    return surface_->getWindow();
}

bool DesktopRunner::finish() {
    bool ok = started_ && surfaceError_.empty();
    if (ok && !surface_->finish({framesRun_, opening_->firstScreen(), bridge_}))
        ok = false;
    if (!opening_->finish(framesRun_))
        ok = false;
    tearDown();
    return ok;
}

void DesktopRunner::tearDown() {
    tearDownStarted();
    // The folder is let go only once everything has been saved into it.
    lock_.reset();
    opening_->close(commandLine_);
}

void DesktopRunner::tearDownStarted() {
    if (!started_)
        return;
    opening_->stop();
    // The surface goes before the director, which then frees the scenes and textures.
    surface_->close();
    // The data files go with the run, saved into its own folder as at the game's exit, so a
    // later run in the same process reads its own folder instead of this run's progress.
    session_.reset();
    app_.reset();
    bridge_ = nullptr;
    started_ = false;
    surfaceError_.clear();
}
