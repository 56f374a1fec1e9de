// The hero's path search on a 256 × 256 map with random obstacles, against a plain
// breadth-first search (a queue and a visited array) over the same cells in the same run.
// Both walk from one corner to the reachable cell farthest from it, so each lists every
// reachable cell; both must return the same path. The open-list search the map was first
// written with, quadratic in the cells listed, is measured beside them on a 64 × 64 map.
//
// The headline ratio is the median of paired runs (search, then baseline, back to back), so
// that a change of load on the machine hits both sides of a pair alike.

#include "map/BasePixel.h"
#include "map/BaseUnit.h"
#include "map/PixelFactory.h"
#include "map/astar2.h"

#include "data/BaseSpriteDef.h"
#include "support/OpenListSearch.h"

#include "Instructions.h"
#include "Median.h"
#include "TimeOnce.h"

#include <benchmark/benchmark.h>

#include <algorithm>

#include <cstdio>
#include <memory>
#include <random>
#include <vector>

namespace {

// A side × side map of ground cells, a share of them covered by statics.
struct Field {
    Field(int fieldSide, double obstacles, unsigned seed) : side(fieldSide) {
        std::mt19937 random(seed);
        std::bernoulli_distribution blocked(obstacles);
        PixelFactory::Objects objects;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                objects.push_back(object(x, y, eUndef));
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                if ((x || y) && blocked(random))
                    objects.push_back(object(x, y, eStatic));
        factory.loadChilds(
            objects, [this](std::unique_ptr<BasePixel> cell, BaseSpriteDef*) { cells.push_back(std::move(cell)); },
            nullptr,
            [this](std::unique_ptr<BaseUnit> unit, Unit* obj, const std::vector<BasePixel*>& footprint) {
                units.push_back(std::move(unit));
                for (BasePixel* cell : footprint)
                    cell->setActiveUnit(obj->type);
            });
        start = factory.getBasePixel(0, 0);
    }

    static std::unique_ptr<Unit> object(int x, int y, UnitType type) {
        return std::make_unique<Unit>(static_cast<float>(x), static_cast<float>(y), 0.0f,
                                      std::make_unique<BaseSpriteDef>(), type, "bench", "", engine::Size{1, 1},
                                      engine::Vec2{});
    }

    int side;
    PixelFactory factory;
    std::vector<std::unique_ptr<BasePixel>> cells;
    std::vector<std::unique_ptr<BaseUnit>> units;
    BasePixel* start = nullptr;
};

// The baseline: first in, first out, a visited flag and a parent per grid position, the same
// neighbour order and the goal tested as a cell leaves the queue.
struct PlainBfs {
    explicit PlainBfs(const Field& f) : field(f) {
        const std::size_t n = static_cast<std::size_t>(f.side) * static_cast<std::size_t>(f.side);
        visited.resize(n);
        parent.resize(n);
        queue.reserve(n);
    }

    std::size_t index(BasePixel* cell) const {
        const engine::Vec3 p = cell->getPosition();
        return static_cast<std::size_t>(p.x) + static_cast<std::size_t>(field.side) * static_cast<std::size_t>(p.y);
    }

    // The path from goal back to start; empty when unreachable. `last` is the cell that left
    // the queue last.
    std::vector<BasePixel*> find(BasePixel* start, BasePixel* goal, BasePixel** last = nullptr) {
        std::fill(visited.begin(), visited.end(), 0);
        queue.clear();
        queue.push_back(start);
        visited[index(start)] = 1;
        parent[index(start)] = nullptr;
        bool found = false;
        for (std::size_t head = 0; head < queue.size(); ++head) {
            BasePixel* p = queue[head];
            if (last)
                *last = p;
            if (p == goal) {
                found = true;
                break;
            }
            for (BasePixel* n : *p) {
                if (n->weight() < 0)
                    continue;
                const std::size_t i = index(n);
                if (visited[i])
                    continue;
                visited[i] = 1;
                parent[i] = p;
                queue.push_back(n);
            }
        }
        std::vector<BasePixel*> path;
        if (found)
            for (BasePixel* c = goal; c; c = parent[index(c)])
                path.push_back(c);
        return path;
    }

    const Field& field;
    std::vector<char> visited;
    std::vector<BasePixel*> parent;
    std::vector<BasePixel*> queue;
};

// The reachable cell farthest from the start.
BasePixel* farthest(const Field& field) {
    PlainBfs bfs(field);
    BasePixel* last = nullptr;
    bfs.find(field.start, nullptr, &last);
    return last;
}

constexpr double kObstacles = 0.3;

const Field& largeField() {
    static const Field field(256, kObstacles, 2024);
    return field;
}

const Field& smallField() {
    static const Field field(64, kObstacles, 2024);
    return field;
}

void BM_astar2Find256(benchmark::State& state) {
    const Field& field = largeField();
    BasePixel* goal = farthest(field);
    for (auto _ : state)
        benchmark::DoNotOptimize(astar2::find(field.start, goal));
}
BENCHMARK(BM_astar2Find256)->Unit(benchmark::kMicrosecond);

void BM_plainBfs256(benchmark::State& state) {
    const Field& field = largeField();
    BasePixel* goal = farthest(field);
    PlainBfs bfs(field);
    for (auto _ : state)
        benchmark::DoNotOptimize(bfs.find(field.start, goal));
}
BENCHMARK(BM_plainBfs256)->Unit(benchmark::kMicrosecond);

void BM_openList64(benchmark::State& state) {
    const Field& field = smallField();
    BasePixel* goal = farthest(field);
    for (auto _ : state)
        benchmark::DoNotOptimize(testkit::openListFind(field.start, goal));
}
BENCHMARK(BM_openList64)->Unit(benchmark::kMicrosecond);

void BM_astar2Find64(benchmark::State& state) {
    const Field& field = smallField();
    BasePixel* goal = farthest(field);
    for (auto _ : state)
        benchmark::DoNotOptimize(astar2::find(field.start, goal));
}
BENCHMARK(BM_astar2Find64)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (!bench::countingInstructions()) {
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
    }

    const Field& large = largeField();
    BasePixel* goal = farthest(large);
    PlainBfs bfs(large);
    const std::vector<BasePixel*> ours = astar2::find(large.start, goal);
    const std::vector<BasePixel*> baseline = bfs.find(large.start, goal);
    if (ours.empty() || ours != baseline) {
        std::printf("mapsearch: the search and the breadth-first search disagree (%zu and %zu cells)\n",
                    ours.size(), baseline.size());
        return 1;
    }
    const Field& small = smallField();
    BasePixel* smallGoal = farthest(small);
    if (astar2::find(small.start, smallGoal) != testkit::openListFind(small.start, smallGoal)) {
        std::printf("mapsearch: the search and the open-list search disagree on 64 x 64\n");
        return 1;
    }
    if (bench::countingInstructions()) {
        const std::uint64_t search = bench::instructions([&] { return astar2::find(large.start, goal); });
        const std::uint64_t plain = bench::instructions([&] { return bfs.find(large.start, goal); });
        std::printf("mapsearch: instructions on 256 x 256: search %.2f M, plain BFS %.2f M\n",
                    static_cast<double>(search) / 1e6, static_cast<double>(plain) / 1e6);
        std::printf("mapsearch: ratio %.2f (bar <= 1.5)\n",
                    static_cast<double>(search) / static_cast<double>(std::max<std::uint64_t>(plain, 1)));
        return 0;
    }

    std::vector<double> searchTimes, bfsTimes, ratios, openListTimes, smallSearchTimes;
    for (int i = 0; i < 41; ++i) {
        searchTimes.push_back(bench::timeOnce([&] { return astar2::find(large.start, goal); }));
        bfsTimes.push_back(bench::timeOnce([&] { return bfs.find(large.start, goal); }));
        ratios.push_back(searchTimes.back() / bfsTimes.back());
    }
    for (int i = 0; i < 21; ++i) {
        openListTimes.push_back(bench::timeOnce([&] { return testkit::openListFind(small.start, smallGoal); }));
        smallSearchTimes.push_back(bench::timeOnce([&] { return astar2::find(small.start, smallGoal); }));
    }
    const double search = bench::median(searchTimes), plain = bench::median(bfsTimes);
    std::printf("mapsearch: 256 x 256 with %.0f %% obstacles, path of %zu cells: search %.0f us, plain BFS %.0f us\n",
                kObstacles * 100.0, ours.size(), search, plain);
    std::printf("mapsearch: 64 x 64: open-list search %.0f us, search %.1f us\n", bench::median(openListTimes),
                bench::median(smallSearchTimes));
    std::printf("mapsearch: wall time ratio %.2f (for information, the bar holds the instructions)\n",
                bench::median(ratios));
    return bench::rerunCountingInstructions("mapsearch", argc, argv);
}
