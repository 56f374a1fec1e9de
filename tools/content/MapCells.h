#pragma once

#include "resources/MapResource.h"
#include "resources/Unit.h"
#include "resources/UnitType.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The units of a location's map as the map makes them (through the units factory and the
// map's templates) and which kind each cell shows: the last one made on it, as the map
// activates each unit's kind on its cells in creation order; effects never become active.
namespace content {

using Cell = std::pair<int, int>;

struct MapCells {
    std::vector<std::unique_ptr<Unit>> units;
    std::map<Cell, std::map<UnitType, const Unit*>> cells;
    std::map<Cell, UnitType> active;

    explicit MapCells(const MapResource& map);
    std::vector<Cell> cellsOf(const Unit& unit) const;
};

// The levels of `order` the hero cannot walk up to from the map's start once the levels
// before each are won (a won level turns its cells into their property), in order.
std::vector<std::string> unreachableLevels(const MapResource& map, const std::vector<std::string>& order);

} // namespace content
