/*
 * Drives the map presenter through a recording view, with time advanced by hand, and checks the
 * hero's cell, the cell types, the view calls and the progress read back by savedProgress(). A
 * test sets up progress and level states first, since the presenter takes them in when it is
 * built, then opens the map, runs a few frames, taps, and runs frames until the effect is due.
 * Waits for walks are built from 0.85 s per cell plus a small margin, so that checks fall just
 * after a step has ended and not on its last frame.
 */
#include "FakeMapView.h"
#include "MapFolders.h"

#include "map/BasePixel.h"
#include "map/GameMapPresenter.h"
#include "map/HeroUnit.h"
#include "map/PixelFactory.h"
#include "map/UnitKinds.h"

#include "engine/scene/Director.h"
#include "resources/HeroProgressObject.h"
#include "resources/LocProgress.h"
#include "support/HeadlessDirector.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

class GameMapPresenterTest : public MapFolders {
protected:
    void open(GameMapPresenter::Parameters parameters = {}) {
        // The new presenter is built before the old one is dropped, so tests that open the map
        // twice call presenter.reset() in between. The view is kept, with the records of earlier
        // openings.
        presenter = std::make_unique<GameMapPresenter>(&view, parameters);
    }
    BasePixel* cell(int x, int y) const { return presenter->getFactory().getBasePixel(x, y); }
    // The cast gives null for other kinds of unit and so skips them; a level that was left out of
    // the map gives null here.
    LevelUnit* level(const std::string& id) const {
        for (const auto& unit : presenter->getUnits())
            if (auto* l = dynamic_cast<LevelUnit*>(unit.get()); l && l->getLevelId() == id)
                return l;
        return nullptr;
    }
    // Taps the unit shown on the cell.
    void tap(int x, int y) { cell(x, y)->getActiveUnit()->onClicked(); }
    void frames(float seconds) {
        // Rounds up to whole frames: a span of 0.01 s still runs one update.
        for (float t = 0; t < seconds; t += kFrame)
            presenter->update(kFrame);
    }
    engine::Vec3 heroAt() const { return presenter->getHero()->getPosition(); }
    // The cast holds because FakeMapView::createUnit makes nothing but FakeUnitView objects.
    // Changing the hero gives it another view, so call this again instead of keeping the
    // reference.
    FakeUnitView& heroView() const { return *static_cast<FakeUnitView*>(presenter->getHeroView()); }

    static constexpr float kFrame = 1.0f / 60.0f;
    // Declared before the presenter, which holds its address, so that it is destroyed after it.
    FakeMapView view;
    std::unique_ptr<GameMapPresenter> presenter;
};

} // namespace

TEST_F(GameMapPresenterTest, TheMapOpensWithTheHeroOnTheStartCell) {
    open();
    EXPECT_EQ(presenter->getLocationId(), "test.map");
    ASSERT_NE(presenter->getHero(), nullptr);
    EXPECT_EQ(heroAt(), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(presenter->getHero()->getHeroId(), "hero1");
    EXPECT_EQ(view.scrolls.back(), presenter->coorFromPos({0, 0, 0}));
    EXPECT_GT(view.mapSize.width, 0.0f);
    // This cell cannot be walked on. Later tests use it as the unreachable target, and it makes
    // the way from (0, 0) to (1, 2) go through (0, 1) and (0, 2).
    EXPECT_EQ(cell(1, 1)->weight(), -1);
    EXPECT_EQ(cell(3, 0)->getActiveType(), eLevel);
}

TEST_F(GameMapPresenterTest, BrokenObjectsAreLeftOutAndTheRestOpens) {
    open();
    // An unknown template, a template without art and a marker without a level file.
    EXPECT_EQ(level("t.nofile"), nullptr);
    // A broken object does not take its cell with it: these cells still show their property.
    EXPECT_EQ(cell(5, 3)->getActiveType(), eProperty);
    EXPECT_EQ(cell(2, 3)->getActiveType(), eProperty);
    EXPECT_EQ(cell(3, 3)->getActiveType(), eProperty);
    EXPECT_NE(level("t.one"), nullptr);
}

TEST_F(GameMapPresenterTest, EachFallbackOfTheMapBuildIsLoggedOnce) {
    progress().setLocProgress("test.map", {40, 40});
    open();
    presenter.reset();
    // A test starts with no line told, whatever was told before it.
    testkit::LogCapture log;
    // Two openings under one capture: a line logged per opening would be counted twice.
    open();
    presenter.reset();
    open();
    EXPECT_EQ(log.count("map: the marker at (5, 3) is left out"), 1) << log.text();
    EXPECT_EQ(log.count("map: the saved cell (40, 40) of location test.map cannot be stood on"), 1) << log.text();
}

TEST_F(GameMapPresenterTest, ASavedCellOffTheMapOrOnAStaticFallsBackToTheStart) {
    // One cell past the far edge, one on the map that cannot be walked on, and one with a negative
    // coordinate.
    for (engine::Vec2 cellSaved : {engine::Vec2{40, 40}, engine::Vec2{1, 1}, engine::Vec2{-3, 0}}) {
        progress().setLocProgress("test.map", cellSaved);
        open();
        ASSERT_NE(presenter->getHero(), nullptr);
        EXPECT_EQ(heroAt(), (engine::Vec3{0, 0, 0})) << cellSaved.x << "," << cellSaved.y;
        // The saved record is not overwritten by opening the map.
        EXPECT_EQ(savedProgress()->getLocProgress()->position, cellSaved);
        presenter.reset();
    }
}

TEST_F(GameMapPresenterTest, AMapWithoutStartPutsTheHeroOnTheFirstCellThatShowsSomething) {
    // The location named in the progress picks the map that opens. The saved cell (1, 0) cannot
    // hold the hero, and with no start cell to fall back on the search ends at (0, 0).
    progress().setLocProgress("test.holes", {1, 0});
    open();
    EXPECT_EQ(presenter->getLocationId(), "test.holes");
    ASSERT_NE(presenter->getHero(), nullptr);
    EXPECT_EQ(heroAt(), (engine::Vec3{0, 0, 0}));
}

TEST_F(GameMapPresenterTest, AnEmptyMapOpensAndIdles) {
    progress().setLocProgress("test.empty", {0, 0});
    open();
    EXPECT_TRUE(presenter->getCells().empty());
    EXPECT_EQ(presenter->getHero(), nullptr);
    // Updating without a hero has to work too; an idle map has a current action that does not
    // finish.
    frames(0.1f);
    EXPECT_NE(presenter->getCurrentAction(), nullptr);
    EXPECT_FALSE(presenter->getCurrentAction()->isDone());
}

TEST_F(GameMapPresenterTest, CoinsFlyFromTheHeroWithTheNumbersOfTheFight) {
    progress().coins = 37;
    open({{"lvl_coins", "12"}});
    ASSERT_EQ(view.coins.size(), 1u);
    EXPECT_EQ(view.coins[0].from, presenter->coorFromPos({0, 0, 0}));
    // The total is the progress as it stands, with the 12 coins of the fight already in it; the
    // presenter does not add them again.
    EXPECT_EQ(view.coins[0].total, 37);
    EXPECT_EQ(view.coins[0].gained, 12);
    // The gems call comes even when none were earned, with a gain of 0.
    ASSERT_EQ(view.gems.size(), 1u);
    EXPECT_EQ(view.gems[0].gained, 0);
}

// Back from the tutorial no level plays its animation, but won levels are properties at once:
// left standing as levels they would stop every walk past them for the rest of the session.
TEST_F(GameMapPresenterTest, AfterTheTutorialWonLevelsArePropertiesWithNoAnimation) {
    for (const char* arg : {"lvl_win_id", "lvl_fail_id"}) {
        SCOPED_TRACE(arg);
        setState("t.one", LevelState::Success);
        open({{arg, "loc1.tutorial"}});
        EXPECT_EQ(cell(3, 0)->getActiveType(), eProperty);
        EXPECT_EQ(cell(5, 2)->getActiveType(), eLevel);
        frames(0.1f);
        // Idle at once: no won or lost animation is queued before it.
        EXPECT_EQ(presenter->getPendingAction(), nullptr);
        EXPECT_FALSE(presenter->getCurrentAction()->isDone());
        presenter.reset();
    }
}

TEST_F(GameMapPresenterTest, TheLevelJustWonVanishesAndOtherWonLevelsAreProperties) {
    setState("t.one", LevelState::Success);
    setState("t.two", LevelState::Success);
    open({{"lvl_win_id", "t.one"}});
    // The other won level changes while the map is built, but the one just won stays a level until
    // its animation has run: still there after 0.5 s, gone after 2.5 s.
    EXPECT_EQ(cell(5, 2)->getActiveType(), eProperty);
    EXPECT_EQ(cell(3, 0)->getActiveType(), eLevel);
    frames(0.5f);
    EXPECT_EQ(cell(3, 0)->getActiveType(), eLevel);
    frames(2.0f);
    EXPECT_EQ(cell(3, 0)->getActiveType(), eProperty);
    // The fake keeps the views it has made, so a view made again for a unit already there would
    // raise the left side.
    EXPECT_EQ(view.unitViews.size(), presenter->getUnits().size() + 1);
}

TEST_F(GameMapPresenterTest, AWonLevelOfTwoCellsTurnsBothIntoProperties) {
    // This level covers (0, 3) and (1, 3), so both cells have to change, after the animation as
    // well as on a later opening that plays none.
    setState("t.wide", LevelState::Success);
    open({{"lvl_win_id", "t.wide"}});
    frames(3.0f);
    EXPECT_EQ(cell(0, 3)->getActiveType(), eProperty);
    EXPECT_EQ(cell(1, 3)->getActiveType(), eProperty);

    presenter.reset();
    open();
    EXPECT_EQ(cell(0, 3)->getActiveType(), eProperty);
    EXPECT_EQ(cell(1, 3)->getActiveType(), eProperty);
}

TEST_F(GameMapPresenterTest, ALevelLostAfterItWasWonStillLeavesTheMapTakingTaps) {
    // The level is already won when its lost animation is asked for, so its cell may no longer
    // show a level. The tap proves that the map does not get stuck on that animation.
    setState("t.one", LevelState::Success);
    open({{"lvl_fail_id", "t.one"}});
    frames(0.1f);
    tap(0, 2);
    frames(0.1f);
    // The first animation the hero ever started is the walk, so the tap was taken.
    EXPECT_EQ(heroView().animations.front(), "walk_lt");
}

TEST_F(GameMapPresenterTest, AWalkTakesOneStepOf085SecondsPerCellAndSavesTheCellBeforeEach) {
    open();
    frames(0.05f);
    tap(1, 2);
    // Enough for the tap to be taken and the first step to begin. With this margin the following
    // checks come 0.90, 1.75 and 2.60 s after the tap, just past the step ends at 0.85, 1.70 and
    // 2.55 s.
    frames(0.05f);
    EXPECT_EQ(heroAt(), (engine::Vec3{0, 0, 0}));
    // The hero's cell is saved as each step sets out from it.
    EXPECT_EQ(savedProgress()->getLocProgress()->position, (engine::Vec2{0, 0}));
    frames(0.85f);
    EXPECT_EQ(heroAt(), (engine::Vec3{0, 1, 0}));
    EXPECT_EQ(savedProgress()->getLocProgress()->position, (engine::Vec2{0, 1}));
    frames(0.85f);
    EXPECT_EQ(heroAt(), (engine::Vec3{0, 2, 0}));
    EXPECT_EQ(savedProgress()->getLocProgress()->position, (engine::Vec2{0, 2}));
    frames(0.85f);
    EXPECT_EQ(heroAt(), (engine::Vec3{1, 2, 0}));
    frames(0.1f);
    // Two steps in the same direction start walk_lt once; the turn towards (1, 2) starts walk_rt,
    // and the end of the walk starts the standing animation.
    EXPECT_EQ(heroView().animations, (std::vector<std::string>{"walk_lt", "walk_rt", "main_rt"}));
    EXPECT_EQ(presenter->getHero()->getDirection(), HeroUnit::kStanding);
    // The cell reached is saved when the walk ends.
    EXPECT_EQ(savedProgress()->getLocProgress()->position, (engine::Vec2{1, 2}));
}

TEST_F(GameMapPresenterTest, AWalkThroughALevelStopsInFrontOfItAndOffersItsFight) {
    open();
    frames(0.05f);
    tap(4, 0);
    // Time for three steps, yet one is taken: the level on (2, 0) ends the walk at (1, 0).
    frames(0.05f + 0.85f * 3);
    EXPECT_EQ(heroAt(), (engine::Vec3{1, 0, 0}));
    ASSERT_EQ(view.fights.size(), 1u);
    EXPECT_EQ(view.fights[0], (std::vector<std::string>{"test.map", "t.near", "Near flag", "Description for Level X",
                                                         "hero1"}));
    EXPECT_EQ(heroView().animations.back(), "main_rt");
    // The view stands on the hero's cell, not a frame further towards the level.
    EXPECT_EQ(heroView().position, presenter->coorFromPos({1, 0, 0}));

    // Taps wait while the popup is open, and are taken once it closes.
    tap(0, 1);
    // Longer than one step, so a tap taken too early would show as a move.
    frames(1.0f);
    EXPECT_EQ(heroAt(), (engine::Vec3{1, 0, 0}));
    // Going idle again is what lets the waiting tap through, without a second tap. The way from
    // (1, 0) to (0, 1) leads back over (0, 0), hence two steps.
    presenter->initWithIdleAction();
    frames(0.05f + 0.85f * 2);
    EXPECT_EQ(heroAt(), (engine::Vec3{0, 1, 0}));
}

TEST_F(GameMapPresenterTest, ATapDuringAWalkFinishesTheStepThenWalksTheNewPath) {
    open();
    frames(0.05f);
    tap(1, 2);
    frames(0.4f);
    // The hero's position stays on the old cell until the step ends, even 0.4 s into it.
    EXPECT_EQ(heroAt(), (engine::Vec3{0, 0, 0}));
    tap(2, 0);
    // 0.4 + 0.5 s passes the step end at 0.85 s. The new path starts from (0, 1), where that step
    // ends, and goes back over (0, 0).
    frames(0.5f);
    EXPECT_EQ(heroAt(), (engine::Vec3{0, 1, 0}));
    frames(0.85f);
    EXPECT_EQ(heroAt(), (engine::Vec3{0, 0, 0}));
    frames(0.85f);
    EXPECT_EQ(heroAt(), (engine::Vec3{1, 0, 0}));
    // (2, 0) holds a level: the walk stops in front of it.
    frames(0.85f);
    EXPECT_EQ(heroAt(), (engine::Vec3{1, 0, 0}));
    EXPECT_EQ(view.fights.size(), 1u);
}

TEST_F(GameMapPresenterTest, AWalkOntoACellThatShowsNothingStopsAndTheMapKeepsTakingTaps) {
    progress().setLocProgress("test.holes", {0, 0});
    open();
    frames(0.05f);
    // The tapped cell shows a unit, but the way to it leads over (1, 0), which shows nothing.
    tap(2, 0);
    frames(2.0f);
    EXPECT_EQ(heroAt(), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(presenter->getHero()->getDirection(), HeroUnit::kStanding);
    ASSERT_NE(presenter->getCurrentAction(), nullptr);
    // Still idle and not finished, so the failed walk left an action that waits for taps.
    EXPECT_FALSE(presenter->getCurrentAction()->isDone());
}

TEST_F(GameMapPresenterTest, AnUnreachableTapLeavesTheMapIdle) {
    open();
    frames(0.05f);
    // Handed straight to the presenter, without going through a unit's onClicked().
    presenter->handleBasePixelClicked({cell(1, 1)});
    frames(0.5f);
    EXPECT_EQ(heroAt(), (engine::Vec3{0, 0, 0}));
    EXPECT_FALSE(presenter->getCurrentAction()->isDone());
}

TEST_F(GameMapPresenterTest, AnUnreachableTapMidWalkEndsTheWalkWhereTheHeroStands) {
    open();
    frames(0.05f);
    tap(0, 2);
    frames(0.3f); // part of the way to the first cell
    ASSERT_NE(presenter->getHero()->getDirection(), HeroUnit::kStanding) << "the hero is walking";
    presenter->handleBasePixelClicked({cell(1, 1)});
    const engine::Vec3 stoppedAt = heroAt();
    // The hero stands at once, before another frame runs.
    EXPECT_EQ(presenter->getHero()->getDirection(), HeroUnit::kStanding);
    // Longer than the two steps of 0.85 s that the old walk had planned.
    frames(2.0f);
    EXPECT_EQ(heroAt(), stoppedAt) << "the old walk takes no further step";
    EXPECT_EQ(presenter->getHero()->getDirection(), HeroUnit::kStanding);
    ASSERT_NE(presenter->getCurrentAction(), nullptr);
    EXPECT_FALSE(presenter->getCurrentAction()->isDone());
    tap(0, 2);
    frames(2.0f);
    EXPECT_NE(heroAt(), stoppedAt) << "the map still takes taps";
}

TEST_F(GameMapPresenterTest, ScrollingNeverGoesLeftOfTwoHalfWidths) {
    open();
    frames(0.05f);
    tap(0, 2);
    frames(0.05f + 0.85f * 2);
    const float halfWidth = presenter->getProjection().getHalfWidth();
    // More than ten scrolls show that the view followed the walk, and make skipping the first one
    // valid.
    ASSERT_GT(view.scrolls.size(), 10u);
    // The first scroll is the one made on opening, which centres on the hero and is not held to
    // the limit. The 0.01 allows for float rounding.
    for (engine::Vec2 scroll : std::vector<engine::Vec2>(view.scrolls.begin() + 1, view.scrolls.end()))
        EXPECT_GE(scroll.x, 2 * halfWidth - 0.01f);
}

TEST_F(GameMapPresenterTest, TheDetailsOfferWhatThePlayerMayDoWithEachHero) {
    // hero3 is owned and current, hero1 is owned but not current, and hero2 is not owned: one hero
    // for each kind of offer.
    progress().heroes.push_back(std::make_unique<HeroProgressObject>("hero3", 1.0f, 0.0f));
    progress().heroes.push_back(std::make_unique<HeroProgressObject>("hero1", 2.0f, 0.0f));
    progress().setCurrentHero("hero3");
    open();
    presenter->onHeroesBtnClicked();
    ASSERT_EQ(view.lists.size(), 1u);
    // The list has heroes that are not owned too, and its order is not the order in which they
    // were gained.
    EXPECT_EQ(view.lists[0], (std::vector<std::string>{"hero1", "hero2", "hero3"}));
    presenter->heroSelected("hero3");
    presenter->heroSelected("hero1");
    presenter->heroSelected("hero2");
    presenter->heroSelected("no_such_hero");
    // Four selections but three popups: an unknown id opens none.
    ASSERT_EQ(view.shown.size(), 3u);
    EXPECT_EQ(view.shown[0].type, eHeroUpgrade);
    EXPECT_EQ(view.shown[1].type, eHeroUseAndUpgrade);
    EXPECT_FLOAT_EQ(view.shown[1].level, 2.0f);
    EXPECT_EQ(view.shown[2].type, eHeroBuy);
    EXPECT_FLOAT_EQ(view.shown[2].level, 0.0f);
}

// A new player fights with the starter hero without owning it; its details offer it for sale,
// as an upgrade only an owned hero gets would be refused for good.
TEST_F(GameMapPresenterTest, TheCurrentHeroNotYetOwnedIsOfferedForSale) {
    open();
    ASSERT_FALSE(progress().isHeroGained("hero1"));
    presenter->heroSelected("hero1");
    ASSERT_EQ(view.shown.size(), 1u);
    EXPECT_EQ(view.shown[0].type, eHeroBuy);
    presenter->onHeroBuyClicked("hero1");
    EXPECT_TRUE(savedProgress()->isHeroGained("hero1"));
    presenter->heroSelected("hero1");
    ASSERT_EQ(view.shown.size(), 2u);
    // Now owned and still current, so there is nothing to use and the upgrade alone is offered.
    EXPECT_EQ(view.shown[1].type, eHeroUpgrade);
}

TEST_F(GameMapPresenterTest, BuyingAHeroPaysItsPriceMakesItCurrentAndReplacesTheHero) {
    progress().coins = 130.75f;
    progress().save();
    open();
    presenter->onHeroBuyClicked("hero2");
    const auto onDisk = savedProgress();
    // 130.75 less the price of 100; the fraction of a coin is kept.
    EXPECT_FLOAT_EQ(onDisk->coins, 30.75f);
    EXPECT_TRUE(onDisk->isHeroGained("hero2"));
    EXPECT_EQ(onDisk->currentHeroUid, "hero2");
    ASSERT_EQ(view.updated.size(), 1u);
    EXPECT_EQ(view.updated[0].heroId, "hero2");
    EXPECT_EQ(view.updated[0].type, eHeroUpgrade);
    // A hero just bought starts at level 0, not at -1, which would mean no level was found.
    EXPECT_FLOAT_EQ(view.updated[0].level, 0.0f);
    EXPECT_EQ(presenter->getHero()->getHeroId(), "hero2");
    EXPECT_EQ(heroAt(), (engine::Vec3{0, 0, 0}));
}

TEST_F(GameMapPresenterTest, APurchaseOrUpgradeTooDearChangesNothing) {
    // One coin short of the price of 100. The purchase is refused, so the upgrade after it is
    // asked for a hero that is not owned.
    progress().coins = 99;
    progress().save();
    open();
    presenter->onHeroBuyClicked("hero2");
    presenter->onHeroeUpClicked("hero2");
    EXPECT_FLOAT_EQ(savedProgress()->coins, 99.0f);
    EXPECT_FALSE(savedProgress()->isHeroGained("hero2"));
    EXPECT_TRUE(view.updated.empty());
    EXPECT_TRUE(view.shopCoins.empty());
    EXPECT_EQ(presenter->getHero()->getHeroId(), "hero1");
}

TEST_F(GameMapPresenterTest, UpgradingPaysTheNextLevelAndCountsTheCoinsDown) {
    progress().coins = 100;
    progress().heroes.push_back(std::make_unique<HeroProgressObject>("hero2", 1.0f, 0.0f));
    progress().save();
    open();
    presenter->onHeroeUpClicked("hero2");
    // Going from level 1 to level 2 costs 20 coins.
    EXPECT_FLOAT_EQ(savedProgress()->coins, 80.0f);
    EXPECT_FLOAT_EQ(savedProgress()->getHeroProgress("hero2")->level, 2.0f);
    ASSERT_EQ(view.shopCoins.size(), 1u);
    // The total is what is left after paying, and the change is negative, so the counter can start
    // from 80 + 20 = 100.
    EXPECT_EQ(view.shopCoins[0].total, 80);
    EXPECT_EQ(view.shopCoins[0].gained, -20);
    EXPECT_EQ(view.shopLevels[0], 2);
    EXPECT_FLOAT_EQ(view.updated.back().level, 2.0f);
}

TEST_F(GameMapPresenterTest, UsingAnOwnedHeroMakesItCurrent) {
    progress().heroes.push_back(std::make_unique<HeroProgressObject>("hero2", 3.0f, 0.0f));
    progress().save();
    open();
    presenter->onHeroeUseClicked("hero2");
    EXPECT_EQ(savedProgress()->currentHeroUid, "hero2");
    EXPECT_EQ(presenter->getHero()->getHeroId(), "hero2");
    EXPECT_FLOAT_EQ(view.updated.back().level, 3.0f);
}

TEST_F(GameMapPresenterTest, ChangingHeroDuringAWalkEndsTheOldWalkSafely) {
    progress().heroes.push_back(std::make_unique<HeroProgressObject>("hero2", 0.0f, 0.0f));
    progress().save();
    open();
    frames(0.05f);
    tap(1, 2);
    frames(0.3f);
    // 0.3 s into the first step, so the old hero is replaced while its step is still running.
    presenter->onHeroeUseClicked("hero2");
    frames(3.0f);
    EXPECT_EQ(presenter->getHero()->getHeroId(), "hero2");
    // The new hero has its own view, and an empty list shows that nothing of the old walk was
    // played on it, though 3 s would have covered all three steps.
    EXPECT_TRUE(heroView().animations.empty());
    presenter->initWithIdleAction();
    tap(0, 2);
    frames(0.05f + 0.85f * 3);
    // Two steps from (0, 0): the step cut short did not count.
    EXPECT_EQ(heroAt(), (engine::Vec3{0, 2, 0}));
}

TEST_F(GameMapPresenterTest, LeavingTheMapSavesTheProgressAndEndsTheDirector) {
    // Has to exist before onBackClicked(), which ends the director, and the frame stepped after it
    // lets that end take effect.
    testkit::HeadlessDirector director;
    open();
    frames(0.05f);
    tap(0, 1);
    frames(0.05f + 0.85f);
    presenter->onBackClicked();
    director.stepFrames(1);
    EXPECT_TRUE(engine::Director::getInstance()->isEnded());
    EXPECT_EQ(savedProgress()->getLocProgress()->position, (engine::Vec2{0, 1}));
}
