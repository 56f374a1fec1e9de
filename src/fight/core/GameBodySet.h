#pragma once

#include <set>

class GameBody;

// Orders bodies by their creation number, so that walking a set gives the same order in
// every run of the same fight (pointer order would change with the allocator).
struct GameBodyOrder {
    bool operator()(const GameBody* a, const GameBody* b) const;
};

// One of the world's six body sets: no duplicates, a fixed order for the set's lifetime.
using GameBodySet = std::set<GameBody*, GameBodyOrder>;
