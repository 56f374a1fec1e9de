#pragma once

#include "support/TempFolder.h"

#include <string>

namespace testkit {

// Ways a copy of a level file is damaged, and ways it stays whole but odd.
enum class LevelDamage {
    Missing,            // the file is gone
    Folder,             // a folder stands in its place
    Fifo,               // a FIFO stands in its place
    LinkLoop,           // a symbolic link to itself stands in its place
    Empty,              // no byte is left
    Truncated,          // only the first half of its bytes is left
    NotJson,            // text that is no JSON at all
    ElementsNotArray,   // "elements" holds an object instead of the list
    CreatureAbove,      // the first creature stands 3 units above the arena's top wall
    CreatureBeside,     // the first creature stands 4 units right of the arena's side wall
    NoElements,         // whole JSON whose "elements" is an empty list
};

// The data files (the GameObjects folder) of a content folder copied into a fresh temporary
// folder, with one level file damaged.
//
//     testkit::BrokenLevel content(BOUNCE_CONTENT_DIR, "GameObjects/Levels/loc1.level01.json",
//                                  testkit::LevelDamage::Truncated);
//     GameSession session(GameSession::onContent(content.path(), saved.path()));
class BrokenLevel {
public:
    BrokenLevel(const std::string& contentFolder, const std::string& levelFile, LevelDamage damage);

    // The copied content folder, ending with '/'.
    const std::string& path() const { return folder_.path(); }
    // The level file's bytes as left by the damage; empty when it is missing or no plain file.
    std::string levelBytes() const;

private:
    TempFolder folder_;
    std::string levelFile_;
};

} // namespace testkit
