#pragma once

#include "platform/APlatformBridge.h"

#include "engine/base/Size.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

#include <memory>
#include <string>
#include <vector>

// Owns the state the whole process shares, for one run of the game, a tool or a test. Made, it
// sets it up in this order: the content and writable folders (the engine's file look-up), the
// game's file system on that writable folder, the texture cache (empty), the statics the fight
// reads (the random source at the process's seed, the display profile, the sprites' physics
// scale and offset, the bodies' creation numbers), the platform bridge, and the director with its renderer; the resource pool and the
// autorelease pool start empty. Destroyed, it tears them down in the reverse order: the
// director ends its scenes while the bridge and the data files still exist, then the pool's
// data files are saved into this session's writable folder, and the rest is emptied, so the
// next session starts as a new process would. One session is live at a time.
//
//     GameSession session(GameSession::onContent(contentFolder, tempFolder));
//     ... play; the data files are saved and every cache is empty when `session` goes.
class GameSession {
public:
    struct Setup {
        // The folder relative search paths are taken from; empty: the current folder.
        std::string resourceRoot;
        // Folders looked in for relative file names, in order (relative ones below the root).
        std::vector<std::string> searchPaths;
        // The folder of saved files; empty: the user's default data folder.
        std::string writableFolder;
        // The bridge the game hands over to the platform with; null: hand-overs do nothing.
        std::unique_ptr<APlatformBridge> bridge;
        // What the director draws with; null: frames step and draw nothing (a caller may hand
        // one in later through `director().setRenderer`).
        std::unique_ptr<engine::Renderer> renderer;
        // The window size the director starts with; (0, 0) until a window exists.
        engine::Size windowSize;
    };

    // A headless run's set-up: content read from `contentFolder` (the one search path), saved
    // files kept in `writableFolder`; no bridge, no renderer.
    static Setup onContent(const std::string& contentFolder, const std::string& writableFolder);

    explicit GameSession(Setup setup);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // The live session, or none.
    static GameSession* current();

    // Saves every data file of the pool and frees it, so later requests read the files afresh,
    // as the next start of the game would.
    void reloadDataFiles();
    // Saves the data files where they were read, then keeps saved files in `folder` instead
    // (for the rest of the session, or until moved again).
    void moveWritableFolder(const std::string& folder);

    engine::Director& director() { return *director_; }
    // The installed bridge, or none; owned by the platform wrapper until the session ends.
    APlatformBridge* bridge() const { return bridge_; }

private:
    // The tear-down, also used at set-up on what a run outside a session may have left.
    static void tearDownState();

    bool live_ = false; // false for a second session made while one was live: it owns nothing
    engine::Director* director_ = nullptr; // owned by the engine's director slot until tear-down
    APlatformBridge* bridge_ = nullptr;    // owned by `PlatformBridge`; may be null
};
