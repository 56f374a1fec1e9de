/*
 * Checks a single map cell: which of its units are shown, what winning and failing do to it, how
 * neighbours are linked and where its view is placed. LevelCell builds a grid of one cell and
 * connects each unit to a fake view, which records what it was told to show or drop. Actions
 * returned by the cell do their work as the test steps them.
 */
#include "FakeUnitView.h"
#include "GridFixture.h"

#include "map/APixelView.h"
#include "map/UnitKinds.h"

#include "actions/BaseAction.h"
#include "engine/base/RefPtr.h"

#include <gtest/gtest.h>

using maptest::field;
using maptest::Grid;
using maptest::object;

namespace {
// One cell holding a level, a property and a loot unit, each with a fake view.
struct LevelCell : ::testing::Test {
    LevelCell() {
        PixelFactory::Objects objects = field(1, 1);
        // The order of these three fixes the indices used throughout: 0 is the property, 1 the
        // loot and 2 the level. The views array has room for exactly these units.
        objects.push_back(object(0, 0, 1, 1, eProperty));
        objects.push_back(object(0, 0, 1, 1, eLoot));
        objects.push_back(object(0, 0, 1, 1, eLevel, "loc1.level1"));
        grid = std::make_unique<Grid>(objects);
        for (std::size_t i = 0; i < grid->units.size(); ++i)
            views[i].setPresenter(grid->units[i].get());
        cell = grid->at(0, 0);
        cell->setActiveUnit(eLevel);
    }
    bool shows(std::size_t unit) { return views[unit].shown["main"]; }

    std::unique_ptr<Grid> grid;
    FakeUnitView views[3];
    BasePixel* cell = nullptr;
};
} // namespace

TEST_F(LevelCell, TheActiveUnitShowsOverThePropertyAndTheLoot) {
    cell->setActiveUnit(eProperty);
    EXPECT_FALSE(shows(2));
    cell->setActiveUnit(eLevel);
    EXPECT_EQ(cell->getActiveType(), eLevel);
    EXPECT_TRUE(shows(0));
    EXPECT_TRUE(shows(1));
    EXPECT_TRUE(shows(2));
}

TEST_F(LevelCell, LootAndAbsentKindsChangeNothing) {
    // Loot cannot become the active unit even though the cell has some, and the cell has no static
    // unit at all.
    cell->setActiveUnit(eLoot);
    cell->setActiveUnit(eStatic);
    EXPECT_EQ(cell->getActiveType(), eLevel);
    EXPECT_TRUE(shows(2));
}

TEST_F(LevelCell, ASecondUnitOfAKindIsIgnored) {
    LevelUnit other(eLevel, "tpl", "loc1.other", "");
    cell->addUnit(&other);
    // The grid's own level unit must still be the registered one.
    EXPECT_EQ(cell->getUnit(eLevel), grid->units[2].get());
}

TEST_F(LevelCell, WinningLetsTheLevelVanishThenShowsTheProperty) {
    engine::RefPtr<BaseAction> win(cell->win());
    ASSERT_TRUE(win);
    // win() itself starts the drop, since it is recorded before the first step.
    EXPECT_EQ(views[2].drops.size(), 1u);
    EXPECT_EQ(views[2].drops[0].first, 4);
    // The limit of 200 frames, about 3.3 seconds, turns an action that never ends into a failed
    // check instead of a hang.
    for (int i = 0; i < 200 && !win->isDone(); ++i)
        win->step(1.0f / 60.0f);
    EXPECT_TRUE(win->isDone());
    EXPECT_EQ(cell->getActiveType(), eProperty);
    EXPECT_FALSE(shows(2));
    EXPECT_TRUE(shows(0));
}

TEST_F(LevelCell, FailingIsDoneAtOnceAndChangesNothing) {
    engine::RefPtr<BaseAction> fail(cell->fail());
    // A step of no time at all is enough to finish it.
    fail->step(0.0f);
    EXPECT_TRUE(fail->isDone());
    EXPECT_EQ(cell->getActiveType(), eLevel);
}

TEST(BasePixelTest, NeighboursLinkBothWaysOnce) {
    BasePixel a, b;
    a.addNeighbor(&b);
    // The repeat, the call in the other direction and the null must leave one entry on each side.
    a.addNeighbor(&b);
    b.addNeighbor(&a);
    a.addNeighbor(nullptr);
    EXPECT_EQ(a.getNeighbors(), (BasePixel::Neighbors{&b}));
    EXPECT_EQ(b.getNeighbors(), (BasePixel::Neighbors{&a}));
}

TEST(BasePixelTest, TheViewIsPlacedBelowTheUnitsOfItsDepth) {
    Grid grid(field(2, 2));
    struct View : APixelView {
        void setPosition(engine::Vec2 p) override { position = p; }
        void setZOrder(int z) override { zOrder = z; }
        // Handing the view to the presenter is the only trigger: position and depth must have been
        // set by the time setView returns.
        void setPresenter(APixelPresenter* p) override { p->setView(this); }
        engine::Vec2 position;
        int zOrder = 0;
    } view;
    view.setPresenter(grid.at(1, 0));
    EXPECT_EQ(view.position, grid.presenter.projection.coorFromPos({1, 0, 0}));
    // One less than the depth of a unit at the same position, so the cell is drawn beneath it.
    EXPECT_EQ(view.zOrder, grid.presenter.projection.zOrderFromPos({1, 0, 0}) - 1);
}
