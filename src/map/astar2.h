#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

// The hero's path search over map cells, breadth first in the cells' neighbour order.
//
// The search keeps one open list that it walks from the front: a cell taken from the list is
// tested against the goals, then each of its neighbours that can be entered (weight not
// negative) and was never listed is put into the list before the first entry of a larger
// weight, or at the end. A cell's path is the chain of cells that listed it.
//
// The list stays sorted by weight, so a neighbour that weighs no less than the last entry
// goes straight to the end, and whether a cell was ever listed is a mark on the cell: with
// the map's weights (0, or negative for cells that cannot be entered) every insertion is an
// append and a search costs time linear in the cells it lists. Larger weights still give the
// same lists, at the price of a shift.
//
// A cell type offers `begin()`/`end()` over pointers to its neighbours, `weight()`, and
// `searchMark()`, a mutable `astar2::Mark<Cell>` that only the search reads and writes.
// Searches run on one thread at a time.
namespace astar2 {

template <class Cell> struct Mark {
    // The number of the search that listed the cell, set it as a goal, took it as a goal.
    std::uint64_t listed = 0;
    std::uint64_t goal = 0;
    std::uint64_t reached = 0;
    // The cell that listed this one; none for the start. Valid while `listed` is current.
    Cell* from = nullptr;
    // The number of cells on the path from the start to this one, both included.
    std::uint32_t length = 0;
};

namespace detail {

// A fresh number for each search, so that marks of earlier searches read as unset.
template <class Cell> std::uint64_t nextSearch() {
    static std::uint64_t counter = 0;
    return ++counter;
}

template <class Cell> std::vector<Cell*> pathTo(Cell* goal) {
    std::vector<Cell*> path;
    path.reserve(goal->searchMark().length);
    for (Cell* c = goal; c; c = c->searchMark().from)
        path.push_back(c);
    return path;
}

} // namespace detail

// The shortest path from start to the nearest of the goals, from that goal back to start,
// both included; of goals at the same distance the earlier in the list wins. Empty when
// start is none or no goal can be reached. Null goals are never reached.
template <class Cell> std::vector<Cell*> find(Cell* start, const std::vector<Cell*>& goals) {
    if (!start || goals.empty())
        return {};
    using Weight = decltype(start->weight());
    struct Entry {
        Cell* cell;
        Weight weight;
    };
    const std::uint64_t search = detail::nextSearch<Cell>();

    std::size_t goalsLeft = 0;
    for (Cell* goal : goals) {
        if (goal && goal->searchMark().goal != search) {
            goal->searchMark().goal = search;
            ++goalsLeft;
        }
    }
    if (goalsLeft == 0)
        return {};

    std::vector<Entry> list;
    list.push_back({start, start->weight()});
    Mark<Cell>& startMark = start->searchMark();
    startMark.listed = search;
    startMark.from = nullptr;
    startMark.length = 1;

    for (std::size_t i = 0; i < list.size(); ++i) {
        Cell* p = list[i].cell;
        Mark<Cell>& pMark = p->searchMark();
        if (pMark.goal == search && pMark.reached != search) {
            pMark.reached = search;
            if (--goalsLeft == 0)
                break;
        }
        for (Cell* n : *p) {
            const Weight w = n->weight();
            if (w < 0)
                continue;
            Mark<Cell>& nMark = n->searchMark();
            if (nMark.listed == search)
                continue;
            nMark.listed = search;
            nMark.from = p;
            nMark.length = pMark.length + 1;
            if (!(w < list.back().weight)) {
                list.push_back({n, w});
            } else {
                auto at = std::upper_bound(list.begin(), list.end(), w,
                                           [](Weight weight, const Entry& e) { return weight < e.weight; });
                list.insert(at, Entry{n, w});
            }
        }
    }

    Cell* best = nullptr;
    for (Cell* goal : goals) {
        if (goal && goal->searchMark().reached == search &&
            (!best || goal->searchMark().length < best->searchMark().length))
            best = goal;
    }
    return best ? detail::pathTo(best) : std::vector<Cell*>{};
}

// The path from start to goal, from goal back to start; [start] when they are the same cell.
template <class Cell> std::vector<Cell*> find(Cell* start, Cell* goal) {
    return find(start, std::vector<Cell*>{goal});
}

} // namespace astar2
