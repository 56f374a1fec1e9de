#pragma once

#include "content/Finding.h"

#include <string>
#include <vector>

// The levels of the start location played in the order a player meets them by a new player
// who aims at the lowest enemy (`LowestEnemyAim`) and spends every coin won on the heroes: after
// each fight, each hero the coins buy is bought and every owned hero is upgraded as far as the
// coins go. A level is tried with every owned hero, up to `kAttempts` fights each round; one the
// player cannot win with the heroes it can have by then is a finding on the level's file. Runs
// on the content the file utilities are pointed at, in this process.
namespace CampaignCheck {

constexpr int kAttempts = 3;
constexpr unsigned kSeed = 5489u;

// The content check of `bounce-check`: plays the campaign of `contentFolder` (ending with '/')
// in a throwaway folder of its own and adds a finding for each level it cannot win.
void check(const std::string& contentFolder, std::vector<Finding>& out);

} // namespace CampaignCheck
