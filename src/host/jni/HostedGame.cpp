#include "host/jni/HostedGame.h"

#include "app/GameApplication.h"
#include "host/jni/JniPlatformBridge.h"
#include "host/jni/SurfaceRenderer.h"
#include "platform/PlatformBridge.h"
#include "resources/FileSystem.h"
#include "resources/ResourcesPool.h"
#include "resources/SavedFile.h"

#include "engine/app/LanguageCode.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Director.h"

#include <sstream>

namespace {
std::string threadName(std::thread::id id) {
    std::ostringstream text;
    text << id;
    return text.str();
}
} // namespace

HostedGame& hostedGame() {
    static HostedGame game;
    return game;
}

HostedGame::HostedGame() = default;

// A game still running when the process ends is left to it: the singletons it would tear
// down may be gone already.
HostedGame::~HostedGame() = default;

void HostedGame::start(const Launch& launch) {
    stop();
    auto& files = engine::FileUtils::getInstance();
    if (!launch.contentFolder) {
        engine::log("launch: the host activity names no content folder; the game reads %s",
                    files.getDefaultResourceRootPath().c_str());
    } else if (!files.isDirectoryExist(*launch.contentFolder)) {
        engine::logAt(engine::LogLevel::Error,
                      "launch: the content folder %s does not exist; the game does not start",
                      launch.contentFolder->c_str());
        return;
    } else {
        files.setDefaultResourceRootPath(*launch.contentFolder);
    }
    if (launch.dataFolder)
        files.setWritablePath(*launch.dataFolder);
    else
        engine::log("launch: the host activity names no data folder; progress goes to %s",
                    files.getWritablePath().c_str());
    // The game's file access takes this start's writable folder, not an earlier one's.
    FileSystem::resetInstance();
    std::string why;
    if (!files.createDirectory(files.getWritablePath()))
        engine::logAt(engine::LogLevel::Error, "launch: cannot make %s; progress will not be saved",
                      files.getWritablePath().c_str());
    else if (!SavedFile::canWriteIn(files.getWritablePath(), why))
        engine::logAt(engine::LogLevel::Error, "launch: cannot write in %s (%s); progress will not be saved",
                      files.getWritablePath().c_str(), why.c_str());

    PlatformBridge::install(std::make_unique<JniPlatformBridge>());
    auto* director = engine::Director::getInstance();
    director->setRenderer(makeSurfaceRenderer(launch.surface));
    director->setWinSize(launch.surface);
    application_ = std::make_unique<GameApplication>();
    thread_ = std::this_thread::get_id();
    if (launch.languageCode)
        application_->setCurrentLanguageCode(engine::languageOfLocale(*launch.languageCode));
    else
        engine::log("launch: the host activity gives no language; the locale settings choose it");
    engine::log("game launch on a %d x %d surface", static_cast<int>(launch.surface.width),
                static_cast<int>(launch.surface.height));
    application_->launch();
}

void HostedGame::stop() {
    if (!application_)
        return;
    // The director goes first: its scenes are the last users of the application's services.
    engine::Director::destroyInstance();
    application_.reset();
    PlatformBridge::install(nullptr);
    // The data files are saved into this game's folder as at the game's exit, so the next
    // start reads its own folder.
    ResourcesPool::getInstance().clear();
    engine::FileUtils::getInstance().purge();
    FileSystem::resetInstance();
    thread_ = std::thread::id();
}

bool HostedGame::acceptsCall(const char* what) const {
    const std::thread::id owner = thread_;
    if (owner == std::thread::id() || owner == std::this_thread::get_id())
        return true;
    engine::logAt(engine::LogLevel::Error, "%s: refused on thread %s; the game runs on thread %s", what,
                  threadName(std::this_thread::get_id()).c_str(), threadName(owner).c_str());
    return false;
}

void HostedGame::frame(float dt) {
    if (application_)
        engine::Director::getInstance()->mainLoop(dt);
}

void HostedGame::touch(engine::TouchPhase phase, int id, engine::Vec2 viewPoint) {
    if (application_)
        engine::Director::getInstance()->handleTouch(phase, id, viewPoint);
}

void HostedGame::key(engine::KeyCode code, bool pressed) {
    if (application_)
        engine::Director::getInstance()->handleKey(code, pressed);
}

void HostedGame::pause() {
    if (application_)
        application_->applicationDidEnterBackground();
}

void HostedGame::resume() {
    if (application_)
        application_->applicationWillEnterForeground();
}
