/*
 * Checks how PixelFactory turns a list of map objects into cells, neighbour links, grid ranges and
 * units. The Grid helper runs loadChilds in its constructor and keeps what the callbacks hand out,
 * so a test lists its objects first and then inspects the result. Cells handed out and cells found
 * by position are checked separately, because a cell can be made without being reachable through
 * at(). The hero is not made by loadChilds and is covered by its own test of createHero.
 */
#include "GridFixture.h"

#include "map/HeroUnit.h"
#include "map/UnitKinds.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

using maptest::field;
using maptest::Grid;
using maptest::object;
using maptest::positions;
using Cells = std::vector<std::pair<int, int>>;

TEST(PixelFactoryTest, AnEmptyListMakesNothingAndReportsNoSize) {
    Grid grid(PixelFactory::Objects{});
    EXPECT_TRUE(grid.cells.empty());
    EXPECT_EQ(grid.sizeReports, 0);
    EXPECT_EQ(grid.factory.getCols(), 0);
    EXPECT_EQ(grid.at(0, 0), nullptr);
}

TEST(PixelFactoryTest, OneCellSetsTheRangesAndTheProjection) {
    PixelFactory::Objects objects;
    objects.push_back(object(3, 5));
    Grid grid(objects);
    const PixelFactory& f = grid.factory;
    // The ranges are over x - y and x + y: for (3, 5) these are 3 - 5 = -2 and 3 + 5 = 8. With
    // equal ends each range still counts as one column or row.
    EXPECT_EQ(f.getMinDiff(), -2);
    EXPECT_EQ(f.getMaxDiff(), -2);
    EXPECT_EQ(f.getMinSum(), 8);
    EXPECT_EQ(f.getMaxSum(), 8);
    EXPECT_EQ(f.getCols(), 1);
    EXPECT_EQ(f.getRows(), 1);
    EXPECT_EQ(grid.sizeReports, 1);
    const MapProjection& p = grid.presenter.projection;
    // The only cell has the smallest sum, so it sits at height 0, and the smallest difference, so
    // it is half a cell width in from the left.
    EXPECT_EQ(p.coorFromPos({3, 5, 0}), (engine::Vec2{p.getHalfWidth(), 0.0f}));
    EXPECT_EQ(p.zOrderFromPos({3, 5, 0}), 18);
}

TEST(PixelFactoryTest, AFootprintGivesOneCellPerPositionAndItsRanges) {
    PixelFactory::Objects objects;
    objects.push_back(object(0, 0, 2, 3));
    Grid grid(objects);
    EXPECT_EQ(grid.cells.size(), 6u);
    // The cells run over x 0 to 1 and y 0 to 2. The smallest difference is 0 - 2 = -2, the largest
    // 1 - 0 = 1, and the largest sum 1 + 2 = 3.
    EXPECT_EQ(grid.factory.getMinDiff(), -2);
    EXPECT_EQ(grid.factory.getMaxDiff(), 1);
    EXPECT_EQ(grid.factory.getMinSum(), 0);
    EXPECT_EQ(grid.factory.getMaxSum(), 3);
    for (int x = 0; x < 2; ++x)
        for (int y = 0; y < 3; ++y)
            ASSERT_NE(grid.at(x, y), nullptr) << x << "," << y;
}

TEST(PixelFactoryTest, NeighboursComeLeftUpRightDown) {
    Grid grid(field(3, 3));
    // The order is x - 1, y - 1, x + 1, y + 1. At a corner the missing neighbours are skipped and
    // the others keep their order, with no null entries.
    EXPECT_EQ(positions(grid.at(1, 1)->getNeighbors()), (Cells{{0, 1}, {1, 0}, {2, 1}, {1, 2}}));
    EXPECT_EQ(positions(grid.at(0, 0)->getNeighbors()), (Cells{{1, 0}, {0, 1}}));
    EXPECT_EQ(positions(grid.at(2, 2)->getNeighbors()), (Cells{{1, 2}, {2, 1}}));
}

TEST(PixelFactoryTest, ASecondCellOnATakenPositionIsReportedButNotLinked) {
    PixelFactory::Objects objects;
    objects.push_back(object(0, 0));
    objects.push_back(object(1, 0));
    objects.push_back(object(0, 0));
    Grid grid(objects);
    ASSERT_EQ(grid.cells.size(), 3u);
    // The first cell keeps the position. The third is still handed to the callback, but lookups do
    // not find it and it has no neighbours, so (1, 0) lists (0, 0) once.
    EXPECT_EQ(grid.at(0, 0), grid.cells[0].get());
    EXPECT_EQ(grid.cells[2]->getNeighbors().size(), 0u);
    EXPECT_EQ(positions(grid.at(1, 0)->getNeighbors()), (Cells{{0, 0}}));
}

TEST(PixelFactoryTest, AnObjectWithoutArtGivesNoCell) {
    PixelFactory::Objects objects;
    objects.push_back(object(0, 0));
    objects.push_back(std::make_unique<Unit>(1.0f, 0.0f, 0.0f, nullptr, eUndef, "bare", "", engine::Size{1, 1},
                                             engine::Vec2{}));
    Grid grid(objects);
    EXPECT_EQ(grid.cells.size(), 1u);
    EXPECT_EQ(grid.at(1, 0), nullptr);
}

TEST(PixelFactoryTest, PositionsOutsideTheGridGiveNone) {
    Grid grid(field(2, 2));
    // A 2 × 2 field has x - y in -1..1 and x + y in 0..2. The first two positions fall outside
    // only by their sum and the last two only by their difference, so both ranges need a check.
    EXPECT_EQ(grid.at(-1, 0), nullptr);
    EXPECT_EQ(grid.at(0, -1), nullptr);
    EXPECT_EQ(grid.at(2, 0), nullptr);
    EXPECT_EQ(grid.at(0, 2), nullptr);
}

TEST(PixelFactoryTest, UnitsOfEachKindStandOnTheirFootprint) {
    PixelFactory::Objects objects = field(4, 4);
    objects.push_back(object(1, 1, 2, 1, eLevel, "loc1.level1"));
    objects.push_back(object(0, 3, 1, 1, eStatic));
    objects.push_back(object(3, 3, 1, 1, eLoot));
    objects.push_back(object(3, 0, 1, 1, eProperty));
    objects.push_back(object(2, 2, 1, 1, eHero));
    Grid grid(objects);
    // Five typed objects give four units, in the order of the list: the hero object is passed
    // over, and the ground objects of type eUndef give none.
    ASSERT_EQ(grid.units.size(), 4u);
    auto* level = dynamic_cast<LevelUnit*>(grid.units[0].get());
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getLevelId(), "loc1.level1");
    EXPECT_EQ(positions(level->getSuperBasePixels()), (Cells{{1, 1}, {2, 1}}));
    EXPECT_EQ(level->getPosition(), (engine::Vec3{1, 1, 0}));
    EXPECT_NE(dynamic_cast<StaticUnit*>(grid.units[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<EffectUnit*>(grid.units[2].get()), nullptr);
    EXPECT_NE(dynamic_cast<PropertyUnit*>(grid.units[3].get()), nullptr);
    // The level is found on the second cell of its footprint too, because Grid activates the
    // unit's type on each cell it covers.
    EXPECT_EQ(grid.at(2, 1)->getActiveUnit(), level);
    EXPECT_EQ(grid.at(0, 3)->weight(), -1);
    EXPECT_EQ(grid.at(2, 2)->getActiveUnit(), nullptr);
}

TEST(PixelFactoryTest, AFootprintOffTheGridContributesNoCell) {
    PixelFactory::Objects objects = field(2, 1);
    // The object has no art, so it makes no cells itself. It covers (1, 0) and (2, 0), but the
    // field ends at x = 1, so only the first remains in the footprint.
    objects.push_back(std::make_unique<Unit>(1.0f, 0.0f, 0.0f, nullptr, eProperty, "p", "", engine::Size{2, 1},
                                             engine::Vec2{}));
    Grid grid(objects);
    ASSERT_EQ(grid.units.size(), 1u);
    EXPECT_EQ(positions(grid.units[0]->getSuperBasePixels()), (Cells{{1, 0}}));
}

TEST(PixelFactoryTest, AStrayCoordinateDoesNotAllocateAHugeGrid) {
    PixelFactory::Objects objects = field(2, 2);
    objects.push_back(object(1e7f, 0));
    Grid grid(objects);
    // The five cells are still handed out, but no lookup grid is built. Even the ordinary position
    // (0, 0) then gives null.
    EXPECT_EQ(grid.cells.size(), 5u);
    EXPECT_EQ(grid.factory.getCols(), 0);
    EXPECT_EQ(grid.at(0, 0), nullptr);
}

TEST(PixelFactoryTest, AnObjectCoveringTooManyCellsIsLeftOutWhole) {
    PixelFactory::Objects objects = field(2, 2);
    objects.push_back(object(0, 0, 3000, 3000, eProperty));
    // The message is logged while Grid is being constructed, so the capture has to exist before
    // it. The object would cover 3000 × 3000, or 9 million, cells.
    testkit::LogCapture log;
    Grid grid(objects);
    // Neither its cells nor its unit are made; the other objects still give theirs.
    EXPECT_EQ(grid.cells.size(), 4u);
    EXPECT_TRUE(grid.units.empty());
    EXPECT_EQ(log.count("covers too many cells; it is left out"), 1) << log.text();
}

TEST(PixelFactoryTest, TheHeroStandsOnNoCell) {
    Grid grid(field(2, 2));
    Unit heroObject(1, 1, 0, nullptr, eHero, "hero", "", {0, 0}, {0.5f, 0.5f});
    int reports = 0;
    // The returned pointer owns the hero, and the callback sees it only as a raw pointer. The
    // report comes once even though the footprint is empty, and the position is taken from the
    // object.
    std::unique_ptr<HeroUnit> hero =
        grid.factory.createHero(&heroObject, [&](HeroUnit*, Unit* obj, const std::vector<BasePixel*>& cells) {
            ++reports;
            EXPECT_EQ(obj, &heroObject);
            EXPECT_TRUE(cells.empty());
        });
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(hero->getPosition(), (engine::Vec3{1, 1, 0}));
    EXPECT_EQ(grid.at(1, 1)->getUnit(eHero), nullptr);
}
