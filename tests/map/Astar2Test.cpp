/*
 * Pins down the exact path that astar2::find returns, not merely its length. A path lists the goal
 * first and the start last, and an empty one means that no goal was reached. Small grids fix the
 * rules one at a time, including how ties are broken; two random tests then compare each result
 * with testkit::openListFind, which serves as the reference.
 */
#include "GridFixture.h"

#include "support/OpenListSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using maptest::field;
using maptest::Grid;
using maptest::object;
using maptest::positions;
using Cells = std::vector<std::pair<int, int>>;


namespace {

// A cell of any weight with neighbours in any order, links not necessarily both ways: the
// search's contract beyond what the map itself builds.
struct TestCell {
    std::vector<TestCell*> links;
    int w = 0;
    // The searches over one graph share these marks, so whatever one search leaves in them must
    // not change the path of the next.
    astar2::Mark<TestCell> mark;
    std::vector<TestCell*>::const_iterator begin() const { return links.begin(); }
    std::vector<TestCell*>::const_iterator end() const { return links.end(); }
    int weight() const { return w; }
    astar2::Mark<TestCell>& searchMark() { return mark; }
};

std::vector<std::pair<int, int>> between(const Grid& grid, int x0, int y0, int x1, int y1) {
    return positions(astar2::find(grid.at(x0, y0), grid.at(x1, y1)));
}

} // namespace

TEST(Astar2Test, APathGoesAlongXFirst) {
    Grid grid(field(2, 2));
    // Going through (0,1) would be just as short; the expected path settles the tie.
    EXPECT_EQ(between(grid, 0, 0, 1, 1), (Cells{{1, 1}, {1, 0}, {0, 0}}));
}

TEST(Astar2Test, TheStartAloneIsThePathToItself) {
    Grid grid(field(2, 2));
    EXPECT_EQ(between(grid, 1, 0, 1, 0), (Cells{{1, 0}}));
}

TEST(Astar2Test, StaticCellsAreNeverOnAPath) {
    // The two statics close column 1 except at y = 2, so the way from (0,0) to (2,0) takes seven
    // cells instead of three.
    Grid grid(field(3, 3, {{1, 0}, {1, 1}}));
    EXPECT_EQ(between(grid, 0, 0, 2, 0), (Cells{{2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}, {0, 0}}));
}

TEST(Astar2Test, AStaticGoalHasNoPathButAStaticStartCanBeLeft) {
    Grid grid(field(3, 1, {{0, 0}, {2, 0}}));
    EXPECT_EQ(between(grid, 1, 0, 2, 0), Cells{});
    EXPECT_EQ(between(grid, 0, 0, 1, 0), (Cells{{1, 0}, {0, 0}}));
}

TEST(Astar2Test, MissingCellsGiveAnEmptyPath) {
    Grid grid(field(2, 2));
    // The cell type is spelled out because it cannot be deduced from nullptr.
    EXPECT_EQ(astar2::find<BasePixel>(nullptr, grid.at(0, 0)), std::vector<BasePixel*>{});
    EXPECT_EQ(astar2::find<BasePixel>(grid.at(0, 0), nullptr), std::vector<BasePixel*>{});
    EXPECT_EQ(astar2::find(grid.at(0, 0), std::vector<BasePixel*>{}), std::vector<BasePixel*>{});
}

TEST(Astar2Test, TheNearestReachableGoalWinsAndTheFirstOfEqualOnes) {
    // The statics at (2,1) and (1,2) are the only neighbours of (2,2), which cuts it off.
    Grid grid(field(3, 3, {{2, 1}, {1, 2}}));
    BasePixel* walledIn = grid.at(2, 2);
    EXPECT_EQ(positions(astar2::find(grid.at(0, 0), {walledIn, grid.at(2, 0)})), (Cells{{2, 0}, {1, 0}, {0, 0}}));
    // Both goals are one step away, so the order of the list decides; the next line swaps them and
    // gets the other one.
    EXPECT_EQ(positions(astar2::find(grid.at(1, 1), {grid.at(1, 0), grid.at(0, 1)})), (Cells{{1, 0}, {1, 1}}));
    EXPECT_EQ(positions(astar2::find(grid.at(1, 1), {grid.at(0, 1), grid.at(1, 0)})), (Cells{{0, 1}, {1, 1}}));
    // Here the second goal wins, being one step away while the first is two.
    EXPECT_EQ(positions(astar2::find(grid.at(0, 0), {grid.at(2, 0), grid.at(0, 1)})), (Cells{{0, 1}, {0, 0}}));
}

// Random fields with holes (positions without a cell) and statics, searched between random
// cells and goal lists (nulls and repeats included); every path must be the reference's.
TEST(Astar2Test, EveryPathOnRandomMapsIsTheOpenListSearchsPath) {
    // The fixed seed makes a failure repeatable from the map and search numbers in its message.
    // Adding, removing or moving a roll changes every map after it.
    std::mt19937 random(12345);
    auto roll = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    int compared = 0, nonEmpty = 0;
    for (int map = 0; map < 300; ++map) {
        const int w = 1 + roll(14), h = 1 + roll(14);
        // Each is a chance in tenths: with holes at 3, about 30 percent of the positions get no
        // cell.
        const int holes = roll(4), statics = roll(4);
        PixelFactory::Objects objects;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (roll(10) >= holes)
                    objects.push_back(object(static_cast<float>(x), static_cast<float>(y)));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (roll(10) < statics)
                    objects.push_back(object(static_cast<float>(x), static_cast<float>(y), 1, 1, eStatic));
        Grid grid(objects);
        // The column runs from -1 to w - 1 on even maps and from 0 to w on odd ones, so a pick can
        // fall just outside the left or right edge as well as into a hole.
        auto anyCell = [&]() -> BasePixel* { return grid.at(roll(w + 1) - 1 + (map % 2), roll(h)); };
        for (int search = 0; search < 20; ++search) {
            BasePixel* start = anyCell();
            std::vector<BasePixel*> goals;
            const int goalCount = 1 + roll(3);
            // After the first goal, one roll in four repeats it.
            for (int g = 0; g < goalCount; ++g)
                goals.push_back(g > 0 && roll(4) == 0 ? goals.front() : anyCell());
            // The overload for a single goal is compared as well as the one for a list.
            ASSERT_EQ(astar2::find(start, goals.front()), testkit::openListFind(start, goals.front()))
                << "map " << map << " search " << search;
            const std::vector<BasePixel*> path = astar2::find(start, goals);
            ASSERT_EQ(path, testkit::openListFind(start, goals)) << "map " << map << " search " << search;
            ++compared;
            nonEmpty += !path.empty();
        }
    }
    // 300 maps with 20 searches each.
    EXPECT_EQ(compared, 6000);
    // Guards against a test that passes because nearly all the paths it compares are empty.
    EXPECT_GT(nonEmpty, 2000);
}

// Cells of weights -1 to 2 with random one-way links: the insertions that do not append,
// and the cells they shift past the front of the walk, give the same paths too.
TEST(Astar2Test, EveryPathOverAnyWeightsIsTheOpenListSearchsPath) {
    std::mt19937 random(777);
    auto roll = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    int nonEmpty = 0;
    for (int graph = 0; graph < 500; ++graph) {
        // The vector gets its final size, 2 to 41 cells, before any link is made: the links point
        // into it, and growing it would leave them dangling.
        std::vector<TestCell> cells(static_cast<std::size_t>(2 + roll(40)));
        for (TestCell& cell : cells) {
            cell.w = roll(4) - 1;
            const int links = roll(5);
            // Up to four links, which may repeat or lead back to the cell itself.
            for (int l = 0; l < links; ++l)
                cell.links.push_back(&cells[static_cast<std::size_t>(roll(static_cast<int>(cells.size())))]);
        }
        auto anyCell = [&] { return &cells[static_cast<std::size_t>(roll(static_cast<int>(cells.size())))]; };
        for (int search = 0; search < 10; ++search) {
            TestCell* start = anyCell();
            std::vector<TestCell*> goals{anyCell(), anyCell()};
            const std::vector<TestCell*> path = astar2::find(start, goals);
            ASSERT_EQ(path, testkit::openListFind(start, goals)) << "graph " << graph << " search " << search;
            nonEmpty += !path.empty();
        }
    }
    EXPECT_GT(nonEmpty, 1000);
}
