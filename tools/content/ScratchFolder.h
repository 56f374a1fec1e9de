#pragma once

#include "app/GameSession.h"

#include <memory>
#include <string>

// A throwaway folder under the temporary folder (TMPDIR, else /tmp) for what the game writes
// while a tool plays or reads content (the player progress of a simulated fight): removed with
// everything in it when the object goes, so a tool leaves nothing behind.
class ScratchFolder {
public:
    // InMemory: under /dev/shm where there is one, for files written and flushed again and
    // again (a simulated player's progress, once a fight), else as Temporary.
    enum class Place { Temporary, InMemory };

    explicit ScratchFolder(Place place = Place::Temporary);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // Ends with '/'; empty when no folder could be made.
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// A game session on a content folder and a writable folder, with the resource pool empty, for
// as long as it lives; then every piece of shared state is torn down.
class ContentScope {
public:
    // `bridge`: what the game hands over to the platform with; none: hand-overs do nothing.
    ContentScope(const std::string& contentFolder, const std::string& writableFolder,
                 std::unique_ptr<APlatformBridge> bridge = nullptr)
        : session_(setup(contentFolder, writableFolder, std::move(bridge))) {}

private:
    static GameSession::Setup setup(const std::string& contentFolder, const std::string& writableFolder,
                                    std::unique_ptr<APlatformBridge> bridge) {
        GameSession::Setup made = GameSession::onContent(contentFolder, writableFolder);
        made.bridge = std::move(bridge);
        return made;
    }

    GameSession session_;
};
