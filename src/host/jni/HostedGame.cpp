/*
 * Owns the session and the application of the running game and passes the activity's calls on to
 * them. A start builds the session, then the application, records the calling thread and launches;
 * a stop takes them down in the same order, session first. Frames, touches and keys go to the
 * session's director, pause and resume to the application. With no application these calls do
 * nothing, so application_ is the mark of a running game.
 */
#include "host/jni/HostedGame.h"

#include "app/GameApplication.h"
#include "app/GameSession.h"
#include "host/jni/JniPlatformBridge.h"
#include "host/jni/SurfaceRenderer.h"
#include "resources/SavedFile.h"

#include "engine/app/LanguageCode.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Director.h"

#include <filesystem>
#include <sstream>
#include <system_error>

namespace {
// Streams the id, since the log's %s needs text and a thread id offers it through operator<<.
std::string threadName(std::thread::id id) {
    std::ostringstream text;
    text << id;
    return text.str();
}
} // namespace

HostedGame& hostedGame() {
    // Never destroyed: a game still running when the process ends is left to it, since the
    // singletons its session would tear down may be gone by then.
    static HostedGame* game = new HostedGame;
    return *game;
}

// Defined here because deleting through the two unique_ptr members needs the complete types, which
// the header only forward-declares.
HostedGame::HostedGame() = default;
HostedGame::~HostedGame() = default;

void HostedGame::start(const Launch& launch) {
    // Comes before the folder check, so a refused start also leaves no earlier game running.
    stop();
    std::error_code unreadable;
    // The error_code overload gives false for a path it cannot examine instead of throwing. Only a
    // named folder can be refused; an absent name skips the check.
    if (launch.contentFolder && !std::filesystem::is_directory(*launch.contentFolder, unreadable)) {
        engine::logAt(engine::LogLevel::Error,
                      "launch: the content folder %s does not exist; the game does not start",
                      launch.contentFolder->c_str());
        return;
    }
    GameSession::Setup setup;
    setup.resourceRoot = launch.contentFolder.value_or("");
    setup.writableFolder = launch.dataFolder.value_or("");
    setup.bridge = std::make_unique<JniPlatformBridge>();
    setup.renderer = makeSurfaceRenderer(launch.surface);
    setup.windowSize = launch.surface;
    session_ = std::make_unique<GameSession>(std::move(setup));

    const auto& files = engine::FileUtils::getInstance();
    if (!launch.contentFolder)
        engine::log("launch: the host activity names no content folder; the game reads %s",
                    files.getDefaultResourceRootPath().c_str());
    if (!launch.dataFolder)
        engine::log("launch: the host activity names no data folder; progress goes to %s",
                    files.getWritablePath().c_str());
    // Either way the game runs, with its progress in memory only.
    std::string why;
    // The folder must exist before a write in it can be tried, so at most one of the two errors is
    // logged.
    if (!files.createDirectory(files.getWritablePath()))
        engine::logAt(engine::LogLevel::Error, "launch: cannot make %s; progress will not be saved",
                      files.getWritablePath().c_str());
    else if (!SavedFile::canWriteIn(files.getWritablePath(), why))
        engine::logAt(engine::LogLevel::Error, "launch: cannot write in %s (%s); progress will not be saved",
                      files.getWritablePath().c_str(), why.c_str());

    application_ = std::make_unique<GameApplication>();
    // From here on acceptsCall measures callers against this thread.
    thread_ = std::this_thread::get_id();
    // Done before launch(), so the language is already chosen when the game starts up.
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
    // The session goes first: its director ends the scenes, the last users of the application's
    // services, and the data files are saved into this game's folder as at the game's exit.
    session_.reset();
    application_.reset();
    // The empty id matches no running thread; acceptsCall reads it as no game and lets callers
    // through again.
    thread_ = std::thread::id();
}

bool HostedGame::acceptsCall(const char* what) const {
    // One copy serves both comparisons. With the game started on thread A, a call on A passes and
    // one on B is refused.
    const std::thread::id owner = thread_;
    if (owner == std::thread::id() || owner == std::this_thread::get_id())
        return true;
    engine::logAt(engine::LogLevel::Error, "%s: refused on thread %s; the game runs on thread %s", what,
                  threadName(std::this_thread::get_id()).c_str(), threadName(owner).c_str());
    return false;
}

void HostedGame::frame(float dt) {
    // Testing application_ covers session_ too: start sets the session first, and stop clears
    // both.
    if (application_)
        session_->director().mainLoop(dt);
}

void HostedGame::touch(engine::TouchPhase phase, int id, engine::Vec2 viewPoint) {
    if (application_)
        session_->director().handleTouch(phase, id, viewPoint);
}

void HostedGame::key(engine::KeyCode code, bool pressed) {
    if (application_)
        session_->director().handleKey(code, pressed);
}

void HostedGame::pause() {
    if (application_)
        application_->applicationDidEnterBackground();
}

void HostedGame::resume() {
    if (application_)
        application_->applicationWillEnterForeground();
}
