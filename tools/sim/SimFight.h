#pragma once

#include "sim/AimChoice.h"

#include "fight/headless/FightDriver.h"
#include "fight/headless/FightReplay.h"

#include <cstdint>
#include <string>
#include <vector>

// One fight of the simulator, played headless with real touch gestures by `FightDriver` on the
// content the file utilities are pointed at (see `ContentScope`). Every fight starts from the
// same state: an empty resource pool, a new player who owns the hero at the level asked for,
// and the engine's random generator seeded with the fight's seed; so a fight's numbers depend
// on its setup and seed alone, never on what ran before it in the process.
struct SimSetup {
    std::string location;
    std::string level;
    std::string hero;
    int heroLevel = 0;
    AimChoice aim;
    // Ten minutes of game time.
    int frameLimit = 60 * 60 * 10;
    // Where the fight's replay goes (see `FightReplay`); empty: nowhere.
    std::string replayFile;
    // A folder (ending with '/') that keeps the fight's player progress and, when a recording
    // platform bridge is installed, its analytics record, for a look afterwards; empty: they
    // stay in the throwaway folder. A best-of fight's trial copies are played in the throwaway
    // folder and the fight chosen is played once more here, so the folder holds that fight alone.
    std::string dataFolder;
    // Ends every flight that lasts this long, in seconds, with a recall (never before the fight
    // offers one); negative: never.
    float recallAfter = -1.0f;
};

struct SimRecord {
    FightDriver::Outcome outcome = FightDriver::Outcome::NotPlayed;
    std::string notPlayedReason;
    int turns = 0;
    int coins = 0;
    // Lives the creatures took by crossing the finish line.
    int hpLost = 0;
    int frames = 0;
    // Flights ended with a recall.
    int recalls = 0;
    // The aim of every launch, in order: replaying them plays the same fight.
    std::vector<float> aims;
    // Why the replay could not be written; empty when it was, or none was asked for.
    std::string replayError;
};

// Plays the fight. `writableFolder` (ending with '/') is where the player's progress of the
// fight goes unless the setup names a data folder; it is emptied first.
SimRecord playSimFight(const SimSetup& setup, std::uint32_t seed, const std::string& writableFolder);

// Makes the player of a fight: an empty pool, no saved progress, the hero owned at that level
// (a level past the hero's last is its last) and in use.
void prepareSimPlayer(const std::string& hero, int heroLevel, const std::string& writableFolder);
