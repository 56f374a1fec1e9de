#pragma once

#include "engine/base/Vec2.h"

#include <string>

// Where the player is on the world map: the location and the hero's cell.
struct LocProgress {
    std::string locationId;
    engine::Vec2 position;
};
