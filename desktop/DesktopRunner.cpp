#include "DesktopRunner.h"

#include "DataFolderLock.h"

#include "AutoPlayer.h"
#include "DataFolder.h"
#include "FightLevel.h"
#include "FightRecording.h"
#include "Gallery.h"
#include "ReplayFeeder.h"

#include "app/GameApplication.h"
#include "app/GameSession.h"
#include "base/UniResourcesHelper.h"
#include "fight/headless/FightDriver.h"
#include "fight/headless/FightReplay.h"
#include "fight/screen/WorldPlayScene.h"
#include "host/desktop/DesktopPlatformBridge.h"
#include "map/GameMapScene.h"
#include "resources/SavedFile.h"

#include "engine/base/Random.h"
#include "engine/files/FileUtils.h"
#include "engine/render/headless/HeadlessRenderer.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/render/sdl/SdlWindow.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>
#include <ostream>
#include <random>

namespace {

int countNodes(const engine::Node* node) {
    int n = 1;
    for (const engine::Node* child : node->getChildren())
        n += countNodes(child);
    return n;
}

std::string sizeText(const engine::Size& size) {
    return std::to_string(static_cast<int>(size.width)) + "x" + std::to_string(static_cast<int>(size.height));
}

std::string eventText(const DesktopPlatformBridge::Event& event) {
    std::string text = event.method;
    for (const auto& arg : event.args)
        text += " \"" + arg + "\"";
    for (const auto& [key, value] : event.params)
        text += " " + key + "=\"" + value + "\"";
    return text;
}

} // namespace

DesktopRunner::DesktopRunner(CommandLine commandLine, std::ostream& out, std::ostream& err)
    : commandLine_(std::move(commandLine)), out_(out), err_(err),
      contentFolder_(commandLine_.contentToPlay()) {}

DesktopRunner::~DesktopRunner() {
    tearDown();
}

int DesktopRunner::run() {
    if (!start()) {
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
    if (!commandLine_.replayFile.empty() && !readReplay())
        return false;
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
    makeSurface();
    if (!surfaceError_.empty()) {
        err_ << "bounce-arena: " << surfaceError_ << "\n";
        return false;
    }
    if (!commandLine_.pngFramesFolder.empty()) {
        std::error_code error;
        std::filesystem::create_directories(commandLine_.pngFramesFolder, error);
        if (error || !std::filesystem::is_directory(commandLine_.pngFramesFolder, error)) {
            err_ << "bounce-arena: --png-frames: cannot make the folder " << commandLine_.pngFramesFolder
                 << (error ? " (" + error.message() + ")" : std::string()) << "\n";
            return false;
        }
    }
    app_->setMapSceneFactory(mapSceneFactory());
    app_->launch();
    if (commandLine_.map) {
        // The map takes the place of the first screen before the first frame.
        engine::Director::getInstance()->replaceScene(mapSceneFactory()({}));
        return true;
    }
    if (commandLine_.showsGame())
        return openFight();
    if (!commandLine_.gallery.empty()) {
        // The launch has asked for its first scene; the page takes its place before the
        // first frame, so the game's own screen is never shown.
        engine::Scene* page = Gallery::createScene(commandLine_.gallery);
        if (!page) {
            err_ << "bounce-arena: no gallery page \"" << commandLine_.gallery << "\"\n";
            return false;
        }
        engine::Director::getInstance()->replaceScene(page);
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

bool DesktopRunner::readReplay() {
    std::string error;
    std::optional<FightReplay> replay = FightReplay::load(commandLine_.replayFile, error);
    if (!replay) {
        err_ << "bounce-arena: " << error << "\n";
        startStatus_ = kExitUsage;
        return false;
    }
    // The touches land where they did only on a screen of the recording's size.
    commandLine_.size =
        engine::Size(static_cast<float>(replay->screen.width), static_cast<float>(replay->screen.height));
    replay_ = std::make_unique<FightReplay>(std::move(*replay));
    if (commandLine_.dataFolder.empty()) {
        // The replayed player's progress is not the user's own.
        replayFolder_ = DataFolder::makeThrowaway("bounce-arena-replay");
        if (replayFolder_.empty()) {
            err_ << "bounce-arena: cannot make a throwaway folder under the temporary folder (TMPDIR, else /tmp)\n";
            return false;
        }
        commandLine_.dataFolder = replayFolder_;
    }
    return true;
}

bool DesktopRunner::openReplay() {
    const FightReplay& replay = *replay_;
    const std::string problem = replay.contentProblem();
    if (!problem.empty()) {
        err_ << "bounce-arena: " << commandLine_.replayFile << ": " << problem << "\n";
        startStatus_ = kExitUsage;
        return false;
    }
    FightDriver::givePlayerHero(replay.hero, replay.heroLevel);
    engine::Random::seed(replay.seed);
    engine::Director::getInstance()->replaceScene(
        WorldPlayScene::scene(replay.location, replay.level, mapSceneFactory()));
    feeder_ = std::make_unique<ReplayFeeder>(replay, out_);
    return true;
}

bool DesktopRunner::openFight() {
    if (replay_)
        return openReplay();
    // The player plays whichever fight runs: the one asked for, or those the game's own
    // screens lead to.
    if (commandLine_.autoplay)
        autoPlayer_ = std::make_unique<AutoPlayer>();
    // With no level asked for, the game's own first screen leads to the fights.
    if (commandLine_.level.empty())
        return true;
    const FightLevel::Choice choice = FightLevel::choose(commandLine_.level);
    if (!choice.level) {
        err_ << "bounce-arena: " << choice.error << "\n";
        startStatus_ = choice.status;
        return false;
    }
    const FightLevel& level = *choice.level;
    if (!commandLine_.recordFile.empty()) {
        // A seed of its own for each recorded fight, kept in its replay.
        const std::uint32_t seed = std::random_device{}();
        engine::Random::seed(seed);
        recording_ = std::make_unique<FightRecording>(commandLine_.recordFile, seed, out_, err_);
    }
    engine::Director::getInstance()->replaceScene(
        WorldPlayScene::scene(level.locationId, level.levelId, mapSceneFactory()));
    return true;
}

MapSceneFactory DesktopRunner::mapSceneFactory() const {
    if (mapSceneFactory_)
        return mapSceneFactory_;
    return &GameMapScene::scene;
}

void DesktopRunner::makeSurface() {
    auto* director = engine::Director::getInstance();
    const engine::Size size = commandLine_.size;
    switch (commandLine_.mode) {
    case CommandLine::Mode::Window:
        window_ = engine::SdlWindow::open(kWindowTitle, size);
        if (!window_)
            surfaceError_ = "no display to open a window on; try --headless, or --png FILE for a picture";
        else
            window_->setIcon(contentFolder_ + "/" + kIconFile);
        break;
    case CommandLine::Mode::Png: {
        auto renderer = engine::SdlRenderer::createOffscreen(size);
        if (!renderer) {
            surfaceError_ = "cannot make an offscreen picture of " + sizeText(size);
            break;
        }
        offscreen_ = renderer.get();
        director->setRenderer(std::move(renderer));
        director->setWinSize(size);
        break;
    }
    case CommandLine::Mode::Headless:
        director->setRenderer(std::make_unique<engine::HeadlessRenderer>());
        director->setWinSize(size);
        break;
    }
}

int DesktopRunner::runFrames(int count) {
    if (!started_ || !surfaceError_.empty())
        return 0;
    auto* director = engine::Director::getInstance();
    int frames = 0;
    if (window_) {
        window_->setFpsReport(commandLine_.fps);
        frames = window_->run(count);
    } else {
        const auto dt = static_cast<float>(director->getAnimationInterval());
        for (; frames < count && !director->isEnded() && framesError_.empty(); ++frames) {
            director->mainLoop(dt);
            countSceneChange();
            writeFramePicture(framesRun_ + frames + 1);
        }
    }
    framesRun_ += frames;
    return frames;
}

void DesktopRunner::writeFramePicture(int frame) {
    if (commandLine_.pngFramesFolder.empty() || !offscreen_ || frame % commandLine_.pngEvery != 0)
        return;
    char name[32];
    std::snprintf(name, sizeof name, "frame-%06d.png", frame);
    const std::string path = commandLine_.pngFramesFolder + name;
    if (offscreen_->saveFrame(path)) {
        ++framePictures_;
        return;
    }
    // The frames stop here: an animation with a gap in it is worth nothing.
    framesError_ = "cannot write the picture " + path;
    err_ << "bounce-arena: --png-frames: " << framesError_ << "\n";
}

void DesktopRunner::countSceneChange() {
    const void* scene = engine::Director::getInstance()->getRunningScene();
    if (scene && scene != lastScene_) {
        if (lastScene_)
            ++sceneChanges_;
        lastScene_ = scene;
    }
}

bool DesktopRunner::finish() {
    bool ok = started_ && surfaceError_.empty() && framesError_.empty();
    if (ok && !commandLine_.pngFramesFolder.empty())
        out_ << "png: wrote " << framePictures_ << " frames of " << sizeText(commandLine_.size) << " into "
             << commandLine_.pngFramesFolder << "\n";
    if (ok && commandLine_.mode == CommandLine::Mode::Png && !commandLine_.pngFile.empty()) {
        if (framesRun_ == 0 || !offscreen_->saveFrame(commandLine_.pngFile)) {
            err_ << "bounce-arena: cannot write the picture " << commandLine_.pngFile << "\n";
            ok = false;
        } else {
            out_ << "png: wrote " << commandLine_.pngFile << " (" << sizeText(commandLine_.size) << ", frame "
                 << framesRun_ << ")\n";
        }
    }
    if (ok && commandLine_.mode == CommandLine::Mode::Headless)
        report();
    if (recording_ && !recording_->finish())
        ok = false;
    if (feeder_ && !feeder_->hasEnded())
        err_ << "bounce-arena: the replayed fight did not end in " << framesRun_ << " frames\n";
    if (feeder_ && !feeder_->matches())
        ok = false;
    tearDown();
    return ok;
}

void DesktopRunner::report() {
    auto* director = engine::Director::getInstance();
    const auto* profile = UniResourcesHelper::getInstance();
    out_ << "headless: no window; " << sizeText(director->getWinSize()) << " pixels";
    if (profile) {
        char scale[32];
        std::snprintf(scale, sizeof scale, "%g", profile->getScale());
        out_ << ", display profile " << profile->getDesignedSize() << " (scale " << scale << ")";
    }
    out_ << "\n";
    out_ << "headless: first screen: "
         << (commandLine_.gallery.empty() ? std::string("the game's own")
                                          : "gallery page \"" + commandLine_.gallery + "\"")
         << "\n";
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.2f", framesRun_ * director->getAnimationInterval());
    out_ << "headless: ran " << framesRun_ << " frames (" << seconds << " s of game time)"
         << (director->isEnded() ? ", then the game ended" : "") << "\n";
    out_ << "headless: scene changes after the first: " << sceneChanges_ << "\n";
    if (const auto* scene = director->getRunningScene()) {
        const auto& commands =
            static_cast<const engine::HeadlessRenderer&>(*director->getRenderer()).commands();
        int pictures = 0;
        for (const auto& command : commands)
            pictures += command.texture ? 1 : 0;
        out_ << "headless: nodes in the running scene: " << countNodes(scene)
             << "; quads in the last frame: " << commands.size() << " (" << pictures << " textured, "
             << commands.size() - pictures << " solid)\n";
    }
    const auto& events = bridge_->events();
    out_ << "headless: analytics events: " << bridge_->eventCount();
    if (events.size() < bridge_->eventCount())
        out_ << " (the last " << events.size() << " below)";
    out_ << "\n";
    for (const auto& event : events)
        out_ << "headless:   " << eventText(event) << "\n";
}

void DesktopRunner::tearDown() {
    tearDownStarted();
    // The folder is let go only once everything has been saved into it.
    lock_.reset();
    replay_.reset();
    if (!replayFolder_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(replayFolder_, ignored);
        commandLine_.dataFolder.clear();
        replayFolder_.clear();
    }
}

void DesktopRunner::tearDownStarted() {
    if (!started_)
        return;
    autoPlayer_.reset();
    recording_.reset();
    feeder_.reset();
    // The window's renderer goes before the director, which then frees the scenes and textures.
    window_.reset();
    offscreen_ = nullptr;
    // The data files go with the run, saved into its own folder as at the game's exit, so a
    // later run in the same process reads its own folder instead of this run's progress.
    session_.reset();
    app_.reset();
    bridge_ = nullptr;
    started_ = false;
    lastScene_ = nullptr;
    sceneChanges_ = 0;
    surfaceError_.clear();
    framesError_.clear();
    framePictures_ = 0;
}
