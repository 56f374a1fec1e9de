/*
 * Checks how the map's units and cells are shown by their views: which pictures appear, where they
 * stand, what a tap does and how the actions play out. Most tests share one sprite definition
 * built from two small pictures in a temporary folder, lay out a Grid of cells, give the unit the
 * grid's presenter, and only then attach a view on a running scene. Taps go through the window
 * after a stepped frame, while actions are held in a RefPtr and stepped by hand, so their timing
 * does not depend on the director. The hero's choice of animations is checked without a scene,
 * against a fake view that records the names it is given.
 */
#include "FakeUnitView.h"
#include "GridFixture.h"

#include "map/HeroUnit.h"
#include "map/PixelView.h"
#include "map/UnitKinds.h"
#include "map/UnitView.h"

#include "actions/BaseAction.h"
#include "engine/base/RefPtr.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "support/Gestures.h"
#include "support/HeadlessDirector.h"
#include "support/LogCapture.h"
#include "support/PngFixture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using maptest::field;
using maptest::Grid;
using maptest::object;

namespace {

class UnitViewTest : public testkit::DirectorTest {
protected:
    UnitViewTest() {
        testkit::writePng(pictures, "map/marker.png", 40, 40);
        testkit::writePng(pictures, "map/ground.png", 60, 30);
        engine::FileUtils::getInstance().setSearchPaths({pictures.path()});
        // "main" has a single path and becomes a button; "walk" has a list of paths, the form of
        // an animation, and gets no button.
        def.addArtObject("map", "main", ArtObject({0.5f, 0.0f}, {}, std::string("map/marker.png")));
        def.addArtObject("map", "base", ArtObject({0.5f, 0.5f}, {}, std::string("map/ground.png")));
        def.addArtObject("map", "walk", ArtObject({}, {}, std::vector<std::string>{"map/marker.png", "map/ground.png"}));
        scene = runScene();
    }

    // A view of `def` on the scene, attached to the unit.
    UnitView* attach(BaseUnit& unit) {
        // Attach comes after the unit has its presenter and its cells: the tests expect the draw
        // order and the button's state to be right as soon as this returns.
        UnitView* view = UnitView::create(&def);
        scene->addChild(view);
        view->setPresenter(&unit);
        return view;
    }

    testkit::TempFolder pictures;
    BaseSpriteDef def;
    engine::Scene* scene = nullptr;
};

} // namespace

TEST_F(UnitViewTest, OnlyLevelsAndPropertiesTakeTaps) {
    Grid grid(field(3, 3));
    LevelUnit level(eLevel, "tpl", "loc1.level1", "");
    PropertyUnit property(eProperty, "tpl");
    StaticUnit obstacle(eStatic, "tpl");
    EffectUnit effect(eLoot, "tpl");
    HeroUnit hero(eHero);
    LootUnit loot(eLoot, "tpl", nullptr);
    struct Case {
        BaseUnit* unit;
        bool clickable;
    };
    // Each unit gets a view of its own from the same definition, so a difference in touch can only
    // come from the unit.
    for (Case c : {Case{&level, true}, Case{&property, true}, Case{&obstacle, false}, Case{&effect, false},
                   Case{&hero, false}, Case{&loot, false}}) {
        c.unit->setSuperPresenter(&grid.presenter);
        UnitView* view = attach(*c.unit);
        ASSERT_NE(view->getButton("main"), nullptr);
        EXPECT_EQ(view->getButton("main")->isTouchEnabled(), c.clickable) << c.unit->getType();
        // A unit that takes no taps must still show its picture: touch is switched off, not the
        // button itself.
        EXPECT_TRUE(view->getButton("main")->isVisible());
    }
}

TEST_F(UnitViewTest, AStaticDrawsAtTheNearestCornerOfItsCells) {
    // The unit's three cells form an L: (2, 5), (3, 5) and (2, 6).
    PixelFactory::Objects objects = field(4, 7);
    objects.push_back(object(2, 5, 2, 1, eStatic));
    objects.push_back(object(2, 6, 1, 1, eUndef));
    Grid grid(objects);
    StaticUnit obstacle(eStatic, "tpl");
    obstacle.setSuperPresenter(&grid.presenter);
    obstacle.setSuperBasePixels({grid.at(2, 5), grid.at(3, 5), grid.at(2, 6)});
    UnitView* view = attach(obstacle);
    // The order expected is that of (2, 6), the cell with the smallest x and the largest y, raised
    // by 3.
    EXPECT_EQ(view->getLocalZOrder(), grid.presenter.zOrderFromPos({2, 6, 0}) + 3);
}

TEST_F(UnitViewTest, ATapOnAPropertyHandsACopyOfItsCellsToTheCallback) {
    Grid grid(field(2, 2));
    PropertyUnit property(eProperty, "tpl");
    property.setSuperPresenter(&grid.presenter);
    property.setSuperBasePixels({grid.at(0, 0), grid.at(1, 0)});
    std::vector<std::vector<BasePixel*>> taps;
    property.setClickCallback([&](std::vector<BasePixel*> cells) {
        // The vector arrives by value, so clearing it here must leave the unit's own two cells in
        // place, which the last check confirms.
        taps.push_back(cells);
        cells.clear();
    });
    UnitView* view = attach(property);
    // The view is moved after it is attached, so the tap has a known point to hit, whatever place
    // the cells gave the view.
    view->setPosition(engine::Vec2{300, 300});
    stepFrames(1);
    testkit::tap({300, 310});
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0], (std::vector<BasePixel*>{grid.at(0, 0), grid.at(1, 0)}));
    EXPECT_EQ(property.getSuperBasePixels().size(), 2u);
}

TEST_F(UnitViewTest, AnUnsetCallbackAndAnUntouchableViewIgnoreTaps) {
    Grid grid(field(1, 1));
    PropertyUnit property(eProperty, "tpl");
    property.setSuperPresenter(&grid.presenter);
    // No callback is set yet, so this call must return without trying to run one.
    property.onClicked();
    int taps = 0;
    property.setClickCallback([&](std::vector<BasePixel*>) { ++taps; });
    UnitView* view = attach(property);
    view->setPosition(engine::Vec2{300, 300});
    view->setClickable(false);
    stepFrames(1);
    // This is the point that reaches the button in the test above, so a count of zero comes from
    // setClickable(false) and not from a miss.
    testkit::tap({300, 310});
    EXPECT_EQ(taps, 0);
}

TEST_F(UnitViewTest, ASecondRegistrationOfANameKeepsTheFirstButton) {
    UnitView* view = UnitView::create(&def);
    engine::Button* first = view->getButton("main");
    // create() has already registered the "map" pack, so this repeats every name. The same pointer
    // afterwards shows that the first button was neither replaced nor made again.
    view->loadSSWidgets(def.getArtPack("map"));
    EXPECT_EQ(view->getButton("main"), first);
    EXPECT_EQ(view->getButton("walk"), nullptr);
}

TEST_F(UnitViewTest, TheNamedPartsActOnTheButtons) {
    UnitView* view = UnitView::create(&def);
    view->visible("main", true);
    EXPECT_TRUE(view->getButton("main")->isVisible());
    engine::RefPtr<BaseAction> fade(view->fadeOut("main", 0.5f));
    // Half a second is 30 steps of 1/60 s. The ten extra steps allow for rounding, and stepping
    // past the end must leave the opacity at 0.
    for (int i = 0; i < 40; ++i)
        fade->step(1.0f / 60.0f);
    EXPECT_EQ(view->getButton("main")->getOpacity(), 0);
}

TEST_F(UnitViewTest, TwoDropsHopToEitherSideByAnEighthAndAQuarterOfTheHeight) {
    // The sideways distance may lie anywhere from 75 to 100, so the burst is repeated to check the
    // range on more than one result.
    for (int round = 0; round < 20; ++round) {
        UnitView* view = UnitView::create(&def);
        engine::RefPtr<BaseAction> burst(view->jellyDrop(2, 100));
        // Steps of a whole flight time, so that each hop's one step takes it to its end.
        for (int i = 0; i < 10 && !burst->isDone(); ++i)
            burst->step(0.75f);
        ASSERT_TRUE(burst->isDone());
        // A hop of 0.75 s ends at (4/3 dx, -16/9 dy) of the offsets (dx, dy) it was given.
        const auto& particles = view->getParticles();
        // Turns the end point back into the offsets the hop was given. With dx = 90 and dy = 12.5
        // a drop ends at (120, -22.2), and 120 * 0.75 = 90, -22.2 * -9/16 = 12.5.
        auto offset = [&](int i) {
            return engine::Vec2{particles[static_cast<std::size_t>(i)]->getPositionX() * 0.75f,
                                particles[static_cast<std::size_t>(i)]->getPositionY() * -9.0f / 16.0f};
        };
        // The first drop goes right and the second left. For a height of 100 their vertical
        // offsets are 100 / 8 = 12.5 and 100 / 4 = 25.
        EXPECT_GE(offset(0).x, 75.0f - 0.01f);
        EXPECT_LE(offset(0).x, 100.0f + 0.01f);
        EXPECT_NEAR(offset(0).y, 12.5f, 0.01f);
        EXPECT_GE(offset(1).x, -100.0f - 0.01f);
        EXPECT_LE(offset(1).x, -75.0f + 0.01f);
        EXPECT_NEAR(offset(1).y, 25.0f, 0.01f);
        EXPECT_TRUE(particles[0]->isVisible());
        // Two drops were asked for, so the view's third and fourth particles stay hidden.
        EXPECT_FALSE(particles[2]->isVisible());
        EXPECT_FALSE(particles[3]->isVisible());
    }
}

TEST_F(UnitViewTest, AWonLevelFadesAndShrinksWhileFourDropsBurst) {
    Grid grid(field(1, 1));
    LevelUnit level(eLevel, "tpl", "loc1.level1", "");
    level.setSuperPresenter(&grid.presenter);
    UnitView* view = attach(level);
    engine::RefPtr<BaseAction> farewell(level.disappear());
    float elapsed = 0;
    // The limit of 5 s keeps an action that never ends from hanging the run; the check of the
    // elapsed time then fails instead.
    while (!farewell->isDone() && elapsed < 5.0f) {
        farewell->step(1.0f / 60.0f);
        elapsed += 1.0f / 60.0f;
    }
    // A second's wait, then the last drop starts 0.15 s in and flies 0.75 s.
    EXPECT_NEAR(elapsed, 1.9f, 0.1f);
    EXPECT_EQ(view->getButton("main")->getOpacity(), 0);
    EXPECT_NEAR(view->getButton("main")->getScale(), 0.1f, 0.01f);
    for (engine::ImageView* particle : view->getParticles())
        EXPECT_TRUE(particle->isVisible());
}

TEST_F(UnitViewTest, ACellShowsItsBaseHangingFromItsTopCentre) {
    Grid grid(field(1, 1));
    PixelView* view = PixelView::create(&def);
    scene->addChild(view);
    view->setPresenter(grid.at(0, 0));
    // Setting the presenter links both ways: the cell must know its view as well.
    EXPECT_EQ(grid.at(0, 0)->getView(), view);
    SSAnimatedSprite base = view->getAniamtedSprite("base");
    ASSERT_NE(base.sprite, nullptr);
    EXPECT_TRUE(base.sprite->isVisible());
    // The definition passes (0.5, 0.5) for the base, but a cell's view anchors it at the top
    // centre.
    EXPECT_EQ(base.sprite->getAnchorPoint(), (engine::Vec2{0.5f, 1.0f}));
    EXPECT_FALSE(view->getAniamtedSprite("main").sprite->isVisible());
    EXPECT_EQ(view->getPosition(), grid.presenter.coorFromPos({0, 0, 0}));
}

// The hero's standing picture is a button drawn over the animations: left shown, it would
// hide every step of the walk.
TEST_F(UnitViewTest, AWalkingHeroShowsItsWalkInPlaceOfItsStandingPicture) {
    // The animation has to be in the definition before attach() creates the view, because the view
    // builds its parts from the definition at that moment.
    def.addArtObject("map", "walk_lb", ArtObject({}, {}, std::vector<std::string>{"map/marker.png", "map/marker.png"}));
    Grid grid(field(3, 3));
    HeroUnit hero(eHero);
    hero.setSuperPresenter(&grid.presenter);
    UnitView* view = attach(hero);
    ASSERT_TRUE(view->getButton("main")->isVisible());
    hero.setPosition({1, 1, 0});
    // Going from (1, 1) to (0, 1) lowers x by one, which selects "walk_lb".
    hero.setNextPosition({0, 1, 0});
    EXPECT_FALSE(view->getButton("main")->isVisible());
    EXPECT_TRUE(view->getAniamtedSprite("walk_lb").sprite->isVisible());
}

TEST_F(UnitViewTest, MissingPicturesDrawNothingAndDoNotCrash) {
    BaseSpriteDef bare;
    bare.addArtObject("map", "main", ArtObject({0.5f, 0.5f}, {}, std::string("map/none.png")));
    bare.addArtObject("map", "idle", ArtObject({}, {}, std::vector<std::string>{"map/none_1.png"}));
    UnitView* unitView = UnitView::create(&bare);
    PixelView* cellView = PixelView::create(&bare);
    scene->addChild(unitView);
    scene->addChild(cellView);
    unitView->visible("main", true);
    unitView->runSSAnimation("idle", true);
    // Frames are stepped so that the views are also drawn with their pictures missing, not only
    // created.
    stepFrames(2);
    EXPECT_NE(unitView->getButton("main"), nullptr);
    EXPECT_EQ(UnitView::create(nullptr), nullptr);
    EXPECT_EQ(PixelView::create(nullptr), nullptr);
}

TEST(HeroUnitTest, WalkingAnimationsChangeOnlyWithTheDirection) {
    Grid grid(field(5, 5));
    HeroUnit hero(eHero);
    FakeUnitView view;
    hero.setSuperPresenter(&grid.presenter);
    view.setPresenter(&hero);
    // A hero that has not walked yet has nothing to stop, so no standing animation is asked for.
    hero.stop();
    EXPECT_TRUE(view.animations.empty());

    hero.setPosition({4, 4, 0});
    // Each row holds the whole record so far, not just what the step added. The second step lowers
    // x again like the first and adds nothing; then y - 1 gives "walk_rb", x + 1 gives "walk_rt"
    // and y + 1 gives "walk_lt".
    const struct {
        engine::Vec3 next;
        std::vector<std::string> animations;
    } steps[] = {
        {{3, 4, 0}, {"walk_lb"}},
        {{2, 4, 0}, {"walk_lb"}},
        {{2, 3, 0}, {"walk_lb", "walk_rb"}},
        {{3, 3, 0}, {"walk_lb", "walk_rb", "walk_rt"}},
        {{3, 4, 0}, {"walk_lb", "walk_rb", "walk_rt", "walk_lt"}},
    };
    for (const auto& step : steps) {
        // The next cell is set while the hero still stands in the old one, as the direction is the
        // difference between the two. In the other order the difference would be zero.
        hero.setNextPosition(step.next);
        hero.setPosition(step.next);
        EXPECT_EQ(view.animations, step.animations);
    }
    hero.stop();
    // The standing picture keeps the side of the last step: after "walk_lt" comes "main_lt".
    EXPECT_EQ(view.animations.back(), "main_lt");
    EXPECT_EQ(hero.getDirection(), HeroUnit::kStanding);
    hero.stop();
    // Four walks and one standing picture make five; the second stop() adds none.
    EXPECT_EQ(view.animations.size(), 5u);
}

TEST_F(UnitViewTest, TheHeroSlidesBetweenScreenPointsWithoutChangingItsCell) {
    Grid grid(field(2, 2));
    HeroUnit hero(eHero);
    hero.setSuperPresenter(&grid.presenter);
    UnitView* view = attach(hero);
    engine::RefPtr<BaseAction> slide(hero.move(0.85f, {0, 0}, {100, 50}));
    EXPECT_EQ(view->getPosition(), (engine::Vec2{0, 0}));
    // 30 steps of a sixtieth of the duration are half the slide, so x is half of 100. The 40 steps
    // that follow run past the end, and the view must rest exactly on the end point.
    for (int i = 0; i < 30; ++i)
        slide->step(0.85f / 60.0f);
    EXPECT_NEAR(view->getPositionX(), 50.0f, 0.5f);
    for (int i = 0; i < 40; ++i)
        slide->step(0.85f / 60.0f);
    EXPECT_TRUE(slide->isDone());
    EXPECT_EQ(view->getPosition(), (engine::Vec2{100, 50}));
    EXPECT_EQ(hero.getPosition(), (engine::Vec3{0, 0, 0}));
}

TEST_F(UnitViewTest, AMissingPictureOfTheMapIsLoggedAsTheMapsOwn) {
    Grid grid(field(3, 3));
    LevelUnit level(eLevel, "tpl", "loc1.level1", "");
    level.setSuperPresenter(&grid.presenter);
    // Capturing starts just before the view is attached, so the one line counted comes from making
    // the view or attaching it.
    testkit::LogCapture log;
    attach(level);
    EXPECT_EQ(log.count("map: no picture "), 1) << log.text();
    EXPECT_EQ(log.count("fight screen:"), 0) << log.text();
}
