/*
 * Lays a map's units out on a grid and searches it breadth-first from the start cell for each
 * level in turn. The constructor fills the grid once; `unreachableLevels` then runs one search per
 * level, and the set of won levels that grows between searches opens more cells to the later ones.
 */
#include "content/MapCells.h"

#include "resources/UnitsFactory.h"

#include <deque>
#include <set>

namespace content {

MapCells::MapCells(const MapResource& map) : units(UnitsFactory::create(map.children.get())) {
    for (const auto& unit : units) {
        for (Cell cell : cellsOf(*unit)) {
            // The first unit of a kind on a cell is kept, while the active kind is overwritten by
            // later units. The pointers lead into `units`, so they are good only as long as it
            // keeps its elements.
            cells[cell].try_emplace(unit->type, unit.get());
            if (unit->type != eLoot && unit->type != eUndef)
                active[cell] = unit->type;
        }
    }
}

// Position and size are cut to whole numbers: a 2 by 1 unit at (3, 4) covers (3, 4) and (4, 4).
std::vector<Cell> MapCells::cellsOf(const Unit& unit) const {
    std::vector<Cell> out;
    for (int i = 0; i < static_cast<int>(unit.size.width); ++i)
        for (int j = 0; j < static_cast<int>(unit.size.height); ++j)
            out.push_back({static_cast<int>(unit.x) + i, static_cast<int>(unit.y) + j});
    return out;
}

std::vector<std::string> unreachableLevels(const MapResource& map, const std::vector<std::string>& order) {
    std::vector<std::string> out;
    // With no start or no units there is nothing to walk, so every level counts as unreachable.
    if (!map.startPosition || !map.children)
        return order;
    MapCells grid(map);
    std::set<std::string> won;
    auto walkable = [&](Cell cell) {
        auto active = grid.active.find(cell);
        if (active == grid.active.end())
            return false;
        if (active->second == eProperty)
            return true;
        const auto& units = grid.cells[cell];
        // A won level's cell opens only where a property lies on it too. `at(eLevel)` cannot
        // throw, since a cell shows a level only after one was entered there.
        return active->second == eLevel && won.count(units.at(eLevel)->levelId) && units.count(eProperty);
    };
    const Cell start{static_cast<int>(map.startPosition->x), static_cast<int>(map.startPosition->y)};
    for (const std::string& levelId : order) {
        // The hero walks over walkable cells and stops in front of the level.
        std::set<Cell> reached{start};
        // The start cell itself is not tested for being walkable.
        std::deque<Cell> open{start};
        bool inFront = false;
        while (!open.empty() && !inFront) {
            auto [x, y] = open.front();
            open.pop_front();
            for (Cell next : {Cell{x - 1, y}, Cell{x, y - 1}, Cell{x + 1, y}, Cell{x, y + 1}}) {
                auto units = grid.cells.find(next);
                if (units != grid.cells.end() && grid.active[next] == eLevel && units->second.count(eLevel) &&
                    units->second.at(eLevel)->levelId == levelId)
                    inFront = true;
                if (walkable(next) && reached.insert(next).second)
                    open.push_back(next);
            }
        }
        if (!inFront)
            out.push_back(levelId);
        // The designer's order goes on: a level that cannot be reached is still counted won, so
        // one fault is reported once and not for every level after it.
        won.insert(levelId);
    }
    return out;
}

} // namespace content
