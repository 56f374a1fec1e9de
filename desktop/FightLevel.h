#pragma once

#include "base/ExitStatus.h"
#include "base/GameIds.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

class LocationObject;

// The level a desktop fight plays: one of the content's start location, the tutorial unless
// another was asked for. Shared by the fight in the window and the headless demo.
struct FightLevel {
    static constexpr const char* kTutorial = GameIds::kTutorialLevel;
    static constexpr int kExitFailure = ExitStatus::kFailure;
    // An unknown --level, as for any other bad argument.
    static constexpr int kExitUsage = ExitStatus::kBadInput;

    std::string locationId;
    std::string levelId;

    struct Choice;
    // Looks the level up in the content on the search paths (through the resource pool).
    // `asked` empty: the tutorial. When it is missing the choice carries the reason, naming
    // the levels there are, and the exit status.
    static Choice choose(const std::string& asked);

    // The levels of a location as a player meets them: the tutorial first, then by id.
    static std::vector<std::string> levelOrder(const LocationObject& location);
};

struct FightLevel::Choice {
    std::optional<FightLevel> level;
    std::string error;
    int status = 0;
};
