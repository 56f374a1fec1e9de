#pragma once

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/events/Event.h"

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <thread>

class GameApplication;
class GameSession;

// The game as the library holds it between the host activity's calls: started on a drawing
// surface with the activity's folders, stepped a frame at a time, handed touches and keys,
// paused, resumed and stopped. A start replaces the game of an earlier surface.
//
// The game runs on one thread, the one that started it (the activity's drawing thread):
// while it runs, a call from any other thread is refused with a log line, since nothing in
// the game is locked. A start is the one call taken from any thread: a new drawing thread
// (the activity made again) takes the game over with it, once the old one has stopped.
class HostedGame {
public:
    struct Launch {
        engine::Size surface;
        std::optional<std::string> contentFolder; // none: the working folder, with a log line
        std::optional<std::string> dataFolder;    // none: the default writable folder
        std::optional<std::string> languageCode;  // none: the locale settings choose
    };

    HostedGame();
    ~HostedGame();
    HostedGame(const HostedGame&) = delete;
    HostedGame& operator=(const HostedGame&) = delete;

    // The session (folders, bridge, renderer, the director on the surface) and the launch. A
    // content folder that does not exist starts nothing (said in the log), and the calls after
    // it do nothing until the next start.
    void start(const Launch& launch);
    // Saves what the game holds and tears it down; nothing runs afterwards.
    void stop();
    bool isRunning() const { return application_ != nullptr; }

    // True for a call on the game's thread, or while nothing runs; false (and a log line
    // naming `what`) for a call from another thread. Safe to ask from any thread.
    bool acceptsCall(const char* what) const;

    void frame(float dt);
    // A touch in view coordinates (y down from the top of the surface), as the activity gets it.
    void touch(engine::TouchPhase phase, int id, engine::Vec2 viewPoint);
    void key(engine::KeyCode code, bool pressed);
    void pause();
    void resume();

private:
    std::unique_ptr<GameSession> session_;         // the process-wide state; none while nothing runs
    std::unique_ptr<GameApplication> application_; // none while nothing runs
    std::thread::id thread_;                       // the thread of the start
};

// The process's one hosted game, which the native methods share; made on first use.
HostedGame& hostedGame();
