#pragma once

// The map's path search as first written: one plain list with a membership test over the
// whole list and a scan for each insertion point, quadratic in the cells listed, and a search
// per goal. `astar2::find` must return exactly what this returns; the tests compare the two
// and the map search benchmark measures this one beside it.

#include <algorithm>
#include <map>
#include <vector>

namespace testkit {

template <class Cell> std::vector<Cell*> openListFind(Cell* start, Cell* goal) {
    if (!start || !goal)
        return {};
    std::vector<Cell*> list{start};
    std::map<Cell*, Cell*> cameFrom;
    bool found = false;
    for (std::size_t i = 0; i < list.size(); ++i) {
        Cell* p = list[i];
        if (p == goal) {
            found = true;
            break;
        }
        for (Cell* n : *p) {
            if (n->weight() < 0)
                continue;
            if (std::find(list.begin(), list.end(), n) != list.end())
                continue;
            auto at = list.begin();
            while (at != list.end() && !(n->weight() < (*at)->weight()))
                ++at;
            list.insert(at, n);
            cameFrom[n] = p;
        }
    }
    if (!found)
        return {};
    std::vector<Cell*> path;
    for (Cell* c = goal; c;) {
        path.push_back(c);
        auto it = cameFrom.find(c);
        c = it == cameFrom.end() ? nullptr : it->second;
    }
    return path;
}

// The shortest of the paths to each goal; the earlier goal of equally long ones.
template <class Cell> std::vector<Cell*> openListFind(Cell* start, const std::vector<Cell*>& goals) {
    std::vector<Cell*> best;
    for (Cell* goal : goals) {
        std::vector<Cell*> path = openListFind(start, goal);
        if (!path.empty() && (best.empty() || path.size() < best.size()))
            best = std::move(path);
    }
    return best;
}

} // namespace testkit
