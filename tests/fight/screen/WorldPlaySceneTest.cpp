/*
 * Runs the fight screen without a display and checks it from outside: touches, button taps and the
 * back key go in, and node positions, popup visibility, recorded events and log lines come out.
 * The fixture installs a headless director and a recording platform bridge; its open method starts
 * a level and replaces the map with an empty scene that notes its arguments. Time moves by stepped
 * frames of 1/60 s, so expected positions and counts follow from frame numbers. A test that
 * launches the hero first waits for the aiming state, and one that taps a popup first lets it
 * grow.
 */
#include "fight/FightFolders.h"

#include "fight/core/GameBody.h"
#include "fight/core/HudElement.h"
#include "fight/play/WorldPlayPresenter.h"
#include "fight/play/AimPreview.h"
#include "fight/screen/FightArrow.h"
#include "fight/screen/FightPlayAids.h"
#include "fight/screen/LosePopup2.h"
#include "fight/screen/PausePopup2.h"
#include "fight/screen/ScreenPicture.h"
#include "fight/screen/WinPopup2.h"
#include "fight/screen/WorldPlayScene.h"
#include "fight/sprites/B2BaseSprite.h"

#include "actions/LambdaAction.h"
#include "base/UniResourcesHelper.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "host/desktop/DesktopPlatformBridge.h"
#include "platform/PlatformBridge.h"
#include "support/Gestures.h"
#include "support/HeadlessDirector.h"
#include "support/LogCapture.h"
#include "support/PngFixture.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

using engine::Vec2;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr engine::Size kWindow{720.0f, 1280.0f};

// A fight screen of the fixture arena in a 720 × 1280 window at the res_xl profile (designed
// size 720: 36 pixels per physics unit, origin at the window centre), run by the headless
// director and driven through its dispatcher. The buttons' pictures come from a folder of the
// test; the arena's art is missing, as a content pack without it would be.
class WorldPlaySceneTest : public FightFolders {
protected:
    void SetUp() override {
        FightFolders::SetUp();
        headless = std::make_unique<testkit::HeadlessDirector>(kWindow);
        // The scale is chosen so that the widest designed width comes out as 720 pixels, the full
        // width of the window.
        UniResourcesHelper::init(720.0f / UniResourcesHelper::kMaxDesignedWidth, kWindow, 720);
        auto& files = engine::FileUtils::getInstance();
        files.addSearchPath(pictures.path());
        files.addSearchPath(std::string(BOUNCE_CONTENT_DIR) + "/fonts");
        // A button takes its picture's size, so these three files have to exist for the taps to
        // have something to land on.
        for (const char* name : {"test/pause.png", "test/main_btn.png", "test/second_btn.png"})
            testkit::writePng(pictures, name, 80, 60, {0, 160, 0, 255});
        auto recorder = std::make_unique<DesktopPlatformBridge>(DesktopPlatformBridge::Storage::MemoryOnly);
        bridge = recorder.get();
        PlatformBridge::install(std::move(recorder));
    }
    void TearDown() override {
        // The test's own reference goes first, so that it does not keep the screen alive past the
        // director's shutdown; the bridge is taken away after the screen can no longer report to
        // it.
        keepScreen.reset();
        headless->shutDown();
        PlatformBridge::install(nullptr);
        FightFolders::TearDown();
    }

    // Starts the level and leaves screen pointing at the fight screen, which is the first child of
    // the scene. The last argument is the factory the screen calls to leave for the map: here it
    // records the arguments and returns an empty scene, so the size of mapArguments is the number
    // of departures.
    WorldPlayScene& open(const std::string& level) {
        engine::Scene* scene = WorldPlayScene::scene(
            "arena", level, [this](const std::map<std::string, std::string>& arguments) {
                mapArguments.push_back(arguments);
                return engine::Scene::create();
            });
        screen = dynamic_cast<WorldPlayScene*>(scene->getChildren().at(0));
        keepScreen.reset(screen);
        headless->runScene(scene);
        return *screen;
    }

    void frames(int count) { headless->stepFrames(count); }
    WorldPlayPresenter& presenter() { return *screen->getWorldPlayPresenter(); }
    // The first player of the arena, or null when the level loaded none. heroOnScreen does not
    // check for that, so it needs a level with a hero whose sprite is a B2BaseSprite.
    GameBody* hero() {
        return presenter().getPlayers().empty() ? nullptr : *presenter().getPlayers().begin();
    }
    Vec2 heroOnScreen() { return dynamic_cast<B2BaseSprite*>(hero()->getSprite())->getPosition(); }

    // Waits at most 600 frames, 10 s of play, so a fight that never gets to aiming fails instead
    // of hanging. The helper returns void because the ASSERT macros need it, and a failed one
    // leaves the helper, not the calling test.
    void untilAiming() {
        for (int i = 0; i < 600 && !presenter().isAiming(); ++i)
            frames(1);
        ASSERT_TRUE(presenter().isAiming());
    }
    // A drag down from the middle of the window, long enough to launch straight up.
    void launchUp() {
        // The hero flies opposite to the drag: 300 pixels down sends it up. The fight must be
        // aiming beforehand, or the check below would pass without a launch.
        testkit::drag({360, 640}, {360, 340}, 4);
        ASSERT_FALSE(presenter().isAiming());
    }
    // A tap at the middle of a button, a frame after each of down and up.
    static void tapOn(const engine::Node* button) {
        // Half the content size is a point measured from the button's own corner, so the anchor
        // does not matter: for an 80 × 60 picture it is (40, 30), then turned into window
        // coordinates.
        testkit::tap(button->convertToWorldSpace(button->getContentSize().toVec2() * 0.5f));
    }
    static void back() { testkit::pressKey(engine::KeyCode::KEY_BACK); }
    // Each comparison adds 0 or 1. The method is tested first, so the first argument is read for
    // sendView events alone; other events may carry none, and at would throw on them.
    int views(const std::string& name) const {
        int n = 0;
        for (const auto& event : bridge->events())
            n += event.method == "sendView" && event.args.at(0) == name;
        return n;
    }

    testkit::TempFolder pictures;
    std::unique_ptr<testkit::HeadlessDirector> headless;
    DesktopPlatformBridge* bridge = nullptr; // owned by PlatformBridge
    WorldPlayScene* screen = nullptr;        // owned by the running scene, and by keepScreen
    // Tests that leave for the map still look at the fight screen the map replaced.
    engine::RefPtr<WorldPlayScene> keepScreen;
    std::vector<std::map<std::string, std::string>> mapArguments;
};

// The z order, the place among the children and the index in names have to agree, as the later
// tests reach a layer by name and rely on what it covers.
TEST_F(WorldPlaySceneTest, FiveLayersInDrawingOrderHoldEverything) {
    open("arena.win");
    const char* names[] = {"back_layer", "game_layer", "front_layer", "popup_layer", "debug_layer"};
    ASSERT_EQ(screen->getChildrenCount(), 5u);
    for (int i = 0; i < 5; ++i) {
        engine::Node* layer = screen->getLayer(names[i]);
        ASSERT_NE(layer, nullptr) << names[i];
        EXPECT_EQ(layer->getLocalZOrder(), i);
        EXPECT_EQ(screen->getChildren()[static_cast<std::size_t>(i)], layer);
        EXPECT_EQ(layer->getPosition(), Vec2(0, 0));
    }
    EXPECT_EQ(screen->getArrow()->getParent(), screen->getLayer("back_layer"));
    EXPECT_FALSE(screen->getArrow()->isVisible()) << "no arrow before the first aim";
    EXPECT_EQ(screen->getBackImage()->getParent(), screen->getLayer("back_layer"));
    EXPECT_EQ(screen->getBottomImage()->getParent(), screen->getLayer("front_layer"));
    EXPECT_EQ(screen->getPauseButton()->getParent(), screen->getLayer("front_layer"));
    EXPECT_EQ(screen->getBackShadow()->getParent(), screen->getLayer("popup_layer"));
    EXPECT_EQ(screen->getPausePopup()->getParent(), screen->getBackShadow());
    EXPECT_TRUE(screen->getLayer("debug_layer")->getChildren().empty());
    // Every body of the arena has its picture in its definition's layer.
    EXPECT_EQ(dynamic_cast<B2BaseSprite*>(hero()->getSprite())->getParent(), screen->getLayer("game_layer"));

    // A node for the screen itself or for a layer that does not exist is not added.
    engine::RefPtr<engine::Node> stray(engine::Node::create());
    screen->addChild(stray.get());
    screen->addChild(stray.get(), 3);
    screen->addNode(stray.get(), "no_such_layer");
    EXPECT_EQ(screen->getLayer("no_such_layer"), nullptr);
    EXPECT_EQ(stray->getParent(), nullptr);
    EXPECT_EQ(screen->getChildrenCount(), 5u);
}

// The rotation is 90 minus the angle in degrees, with the fraction dropped after the subtraction:
// 0.3 rad is 17.19°, which leaves 72.81 and gives 72, and -0.01 rad leaves 90.57 and gives 90.
TEST_F(WorldPlaySceneTest, ArrowRotationIsTheAngleInWholeDegreesClockwiseFromUp) {
    struct Case {
        float angle;
        int degrees;
    } cases[] = {{0.0f, 90}, {kPi / 2, 0}, {-0.01f, 90}, {kPi, -90}, {0.3f, 72}};
    open("arena.win");
    for (const Case& c : cases) {
        EXPECT_EQ(WorldPlayScene::radToAngles(c.angle), c.degrees) << c.angle;
        screen->updateArrow({100, 200}, c.angle, 350, true);
        EXPECT_EQ(screen->getArrow()->getRotation(), static_cast<float>(c.degrees)) << c.angle;
    }
    EXPECT_EQ(screen->getArrow()->getPosition(), Vec2(100, 200));
    EXPECT_EQ(screen->getArrow()->getContentSize(), engine::Size(10, 350));
    // The anchor at the middle of the lower edge makes the arrow turn about its foot, which stays
    // on the given position while the length grows away from it.
    EXPECT_EQ(screen->getArrow()->getAnchorPoint(), Vec2(0.5f, 0.0f));
    EXPECT_TRUE(screen->getArrow()->isVisible());
    screen->updateArrow({0, 0}, 0, 0, false);
    EXPECT_FALSE(screen->getArrow()->isVisible());
}

TEST(FightArrowTest, SevenPicturesSpreadUpTheHeightFadingOut) {
    testkit::HeadlessDirector headless;
    FightArrow* arrow = FightArrow::create(std::vector<std::string>(7, "ui/none.png"));
    ASSERT_NE(arrow, nullptr);
    engine::RefPtr<FightArrow> keep(arrow);
    arrow->setContentSize({10, 700});
    // Picture i has opacity 255 × (7 - i) / 7 with the fraction dropped: the second has 218.57, so
    // 218, and the last 36.43, so 36.
    const int opacities[] = {255, 218, 182, 145, 109, 72, 36};
    ASSERT_EQ(arrow->getPictures().size(), 7u);
    for (std::size_t i = 0; i < 7; ++i) {
        const engine::ImageView* picture = arrow->getPictures()[i];
        EXPECT_EQ(picture->getParent(), arrow);
        // Seven pictures share the height of 700, so they stand 100 apart, the first at 100 and
        // the last at the very top; x is half of the width 10.
        EXPECT_EQ(picture->getPosition(), Vec2(5, 100.0f * static_cast<float>(i + 1))) << i;
        EXPECT_EQ(picture->getOpacity(), opacities[i]) << i;
        EXPECT_EQ(picture->getAnchorPoint(), Vec2(0.5f, 0.5f));
    }
    EXPECT_TRUE(FightArrow::create({}) != nullptr);
}

TEST_F(WorldPlaySceneTest, WhilePausedNeitherTheFightNorTheCoinsMoveAndContinueResumesBoth) {
    open("arena.win");
    untilAiming();
    // Up and to the left, clear of the arena's one blob.
    testkit::drag({360, 640}, {460, 340}, 4);
    ASSERT_FALSE(presenter().isAiming());
    frames(10);
    const Vec2 flying = heroOnScreen();
    screen->animateCoins({100, 100}, 5);
    // The newest child of the layer is the coin just started. It is held by reference because the
    // end of the flight takes it off the layer, and the test still asks for its parent then.
    engine::RefPtr<engine::Node> coin(screen->getLayer("front_layer")->getChildren().back());
    frames(6); // 0.1 s of the 0.5 s flight
    const Vec2 coinBefore = coin->getPosition();
    const Vec2 heroBefore = heroOnScreen();
    EXPECT_NE(heroBefore, flying);

    back();
    EXPECT_TRUE(screen->isPaused());
    EXPECT_TRUE(screen->getPausePopup()->isVisible());
    EXPECT_TRUE(screen->getBackShadow()->isVisible());
    // Two seconds, four times the length of a coin's flight, so a coin that kept moving under the
    // pause would be long gone.
    frames(120);
    EXPECT_EQ(heroOnScreen(), heroBefore);
    EXPECT_EQ(coin->getPosition(), coinBefore);
    EXPECT_EQ(screen->getHudCount(), 1u);

    tapOn(screen->getPausePopup()->getContinueButton()); // one frame after each of down and up
    EXPECT_FALSE(screen->isPaused());
    EXPECT_FALSE(screen->getPausePopup()->isVisible());
    EXPECT_FALSE(screen->getBackShadow()->isVisible());
    EXPECT_NE(heroOnScreen(), heroBefore);
    EXPECT_NE(coin->getPosition(), coinBefore);
    // The coin has 0.4 s of its flight left, less the two frames of the tap.
    frames(21);
    EXPECT_EQ(screen->getHudCount(), 1u);
    frames(3);
    EXPECT_EQ(screen->getHudCount(), 0u);
    EXPECT_EQ(coin->getParent(), nullptr);
}

TEST_F(WorldPlaySceneTest, TwoCoinFlightsInOneFrameEachEndOnTheirOwn) {
    open("arena.win");
    engine::Node* front = screen->getLayer("front_layer");
    // The layer already holds the bottom picture and the pause button, so coins are counted from
    // here and found at the indexes that follow.
    const std::size_t before = front->getChildrenCount();
    screen->animateCoins({100, 300}, 1);
    screen->animateCoins({600, 500}, 2);
    ASSERT_EQ(front->getChildrenCount(), before + 2);
    engine::RefPtr<engine::Node> first(front->getChildren()[before]);
    engine::RefPtr<engine::Node> second(front->getChildren()[before + 1]);
    // Both fly to (360, 1280) in 30 frames. After 15 the first has gone half of the 260 from 100,
    // to 230, and the second half of the 240 back from 600, to 480.
    frames(15); // 0.25 s: each halfway along its own way to the top centre
    EXPECT_NEAR(first->getPositionX(), 230, 1);
    EXPECT_NEAR(second->getPositionX(), 480, 1);
    screen->animateCoins({360, 100}, 3); // a third, later
    // This makes 31 frames for the first two, one past the end of their flight, and 16 for the
    // third, which therefore is the one still counted.
    frames(16);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(second->getParent(), nullptr);
    EXPECT_EQ(first->getPosition(), Vec2(360, 1280));
    EXPECT_EQ(second->getPosition(), Vec2(360, 1280));
    EXPECT_EQ(screen->getHudCount(), 1u);
    frames(15);
    EXPECT_EQ(screen->getHudCount(), 0u);
    EXPECT_EQ(front->getChildrenCount(), before);
}

// The animations may start others and delete themselves or others while they are stepped:
// the walk steps those there when it began and still there at their turn, and one deleted
// during its own step goes when the step is over (the sanitizer build checks the memory).
TEST_F(WorldPlaySceneTest, AnimationsThatStartOrDeleteAnimationsWhileSteppedLeaveTheWalkSound) {
    open("arena.win");
    ASSERT_EQ(screen->getHudCount(), 0u);
    engine::Node* front = screen->getLayer("front_layer");
    const std::size_t before = front->getChildrenCount();
    int laterSteps = 0, deletedSteps = 0, selfSteps = 0;
    HudElement* deleted = nullptr;
    HudElement* self = nullptr;
    // Makes an animation without a picture. Its function is called once a frame and returns true
    // when the animation is finished and can be dropped.
    auto hud = [](auto function) {
        return std::make_unique<HudElement>(nullptr, LambdaAction::create(function));
    };

    // Starts coins enough to move the list, and deletes an animation further down.
    screen->addHud(hud([&](float) {
        for (int i = 0; i < 16; ++i)
            screen->animateCoins({100, 100}, 1);
        screen->deleteHud(deleted);
        return true;
    }));
    // On its second step it deletes itself and then still moves its picture.
    engine::Node* picture = engine::Node::create();
    front->addChild(picture);
    // The picture pointer is copied into the function, but self is captured by reference, because
    // it gets its value only after the element has been built.
    auto selfDeleting = std::make_unique<HudElement>(picture, LambdaAction::create([&, picture](float) {
                                                         if (++selfSteps == 2) {
                                                             screen->deleteHud(self);
                                                             picture->setPosition(1, 2);
                                                         }
                                                         return false;
                                                     }));
    // The raw pointer is taken before the move hands the element to the screen; after the element
    // is deleted it must not be used again.
    self = selfDeleting.get();
    screen->addHud(std::move(selfDeleting));
    screen->addHud(hud([&](float) {
        ++laterSteps;
        return false;
    }));
    auto toDelete = hud([&](float) {
        ++deletedSteps;
        return false;
    });
    deleted = toDelete.get();
    screen->addHud(std::move(toDelete));

    // The step goes through the list in the order of adding: the first animation starts 16 coins,
    // deletes the last one and ends, then the picture's and the counting one take their turn. That
    // leaves two plus the coins.
    frames(1);
    EXPECT_EQ(selfSteps, 1);
    EXPECT_EQ(laterSteps, 1);
    EXPECT_EQ(deletedSteps, 0) << "deleted before its turn";
    EXPECT_EQ(screen->getHudCount(), 2u + 16u) << "the picture's, the counting one and the coins";
    ASSERT_EQ(front->getChildrenCount(), before + 1 + 16);
    // The loop begins after the picture, which was added before the coins. Coins still at their
    // start show that an animation added during a step waits for the next frame.
    for (std::size_t i = before + 1; i < front->getChildrenCount(); ++i)
        EXPECT_EQ(front->getChildren()[i]->getPosition(), Vec2(100, 100)) << "coins started this frame wait";
    frames(1);
    EXPECT_EQ(selfSteps, 2);
    EXPECT_EQ(laterSteps, 2);
    EXPECT_EQ(screen->getHudCount(), 1u + 16u);
    // Deleting an animation also takes its picture off the layer, so just the 16 coins remain on
    // top of the earlier children.
    EXPECT_EQ(front->getChildrenCount(), before + 16) << "the picture is off the screen";
    EXPECT_NE(front->getChildren().back()->getPosition(), Vec2(100, 100));
    // Together with the frame before, the coins have had 31 steps and are gone; the counting
    // animation returns false each time and so stays.
    frames(30);
    EXPECT_EQ(screen->getHudCount(), 1u);
    EXPECT_EQ(front->getChildrenCount(), before);
}

TEST_F(WorldPlaySceneTest, BackKeyFollowsThePopups) {
    open("arena.win");
    // Playing: the presenter's back, which pauses.
    back();
    EXPECT_TRUE(screen->getPausePopup()->isVisible());
    EXPECT_EQ(views("screen_pause"), 1);
    // Paused: closes the pause.
    back();
    EXPECT_FALSE(screen->getPausePopup()->isVisible());
    EXPECT_FALSE(screen->isPaused());
    EXPECT_FALSE(screen->getBackShadow()->isVisible());
    // And playing again: pauses again.
    back();
    EXPECT_TRUE(screen->isPaused());
    // Closes the second pause, so that the win popup opens over a running fight and the count of
    // pause reports stands at two.
    back();

    screen->showWin(40, 0);
    back();
    EXPECT_TRUE(screen->getWinPopup()->isVisible());
    EXPECT_FALSE(screen->getPausePopup()->isVisible());
    // Still the two pauses from above: under the win popup the back key neither closes it nor
    // opens the pause, and the same is checked below for the lose popup.
    EXPECT_EQ(views("screen_pause"), 2);

    screen->getWinPopup()->hide();
    screen->showFail(0, 0);
    back();
    EXPECT_TRUE(screen->getLosePopup()->isVisible());
    EXPECT_FALSE(screen->getPausePopup()->isVisible());
    EXPECT_EQ(views("screen_pause"), 2);
}

TEST_F(WorldPlaySceneTest, PauseButtonPausesAndThePauseMapButtonLeavesWithoutAResult) {
    open("arena.win");
    tapOn(screen->getPauseButton());
    EXPECT_TRUE(screen->isPaused());
    // Under the shadow the pause button takes no second tap, and the fight no drag.
    tapOn(screen->getPauseButton());
    EXPECT_EQ(views("screen_pause"), 1);
    frames(40); // past the pop-in
    tapOn(screen->getPausePopup()->getMapButton());
    // The second tap must not leave again: the first has already gone to the map, and one
    // departure is recorded. Its arguments are empty because a fight left from the pause has no
    // result to report.
    tapOn(screen->getPausePopup()->getMapButton());
    ASSERT_EQ(mapArguments.size(), 1u);
    EXPECT_TRUE(mapArguments[0].empty());
    EXPECT_FALSE(screen->isPaused());
}

TEST_F(WorldPlaySceneTest, WinnersContinueReachesTheMapWithTheWinArguments) {
    open("arena.win");
    // The result is given straight to the presenter, so the test does not depend on playing the
    // level out. The 25 coins travel to the map as text, next to the id of the level won.
    presenter().win(25);
    EXPECT_TRUE(screen->getWinPopup()->isVisible());
    EXPECT_TRUE(screen->getBackShadow()->isVisible());
    frames(40);
    tapOn(screen->getWinPopup()->getContinueButton());
    ASSERT_EQ(mapArguments.size(), 1u);
    EXPECT_EQ(mapArguments[0],
              (std::map<std::string, std::string>{{"lvl_win_id", "arena.win"}, {"lvl_coins", "25"}}));
    EXPECT_FALSE(screen->getWinPopup()->isVisible());
    EXPECT_FALSE(screen->getBackShadow()->isVisible());
}

TEST_F(WorldPlaySceneTest, RetryAfterALossRestartsWithTheShadowHiddenAndTheBackKeyBackOnThePresenter) {
    open("arena.fail");
    presenter().fail(3);
    EXPECT_TRUE(screen->getLosePopup()->isVisible());
    frames(40);
    tapOn(screen->getLosePopup()->getRetryButton());
    // One interstitial is counted for the retry, and by the time the tap is over the fight has
    // already been restarted.
    EXPECT_EQ(bridge->interstitialCount(), 1);
    EXPECT_FALSE(screen->getLosePopup()->isVisible());
    EXPECT_FALSE(screen->getBackShadow()->isVisible());
    EXPECT_EQ(presenter().getGameplayCore().getCoins(), 0);
    untilAiming(); // the new fight runs
    back();
    EXPECT_TRUE(screen->isPaused());
    EXPECT_TRUE(screen->getPausePopup()->isVisible());
    // Closes the pause again, so the second failure comes in a running fight.
    back();

    // The map button of the lose popup reports the failure.
    presenter().fail(2);
    frames(40);
    tapOn(screen->getLosePopup()->getMapButton());
    ASSERT_EQ(mapArguments.size(), 1u);
    EXPECT_EQ(mapArguments[0],
              (std::map<std::string, std::string>{{"lvl_fail_id", "arena.fail"}, {"lvl_coins", "2"}}));
}

TEST_F(WorldPlaySceneTest, ACancelledTouchReachesThePresenterAsACancellation) {
    open("arena.win");
    untilAiming();
    testkit::touchDown({360, 640});
    // A frame is stepped after each touch event, so that the screen has handled it before the next
    // one or a check follows.
    frames(1);
    testkit::touchMove({360, 340});
    frames(1);
    EXPECT_TRUE(screen->getArrow()->isVisible());
    EXPECT_NEAR(screen->getArrow()->getRotation(), 0.0f, 2.0f); // straight up
    testkit::touchCancel({360, 340});
    frames(1);
    EXPECT_FALSE(screen->getArrow()->isVisible());
    EXPECT_TRUE(presenter().isAiming()) << "a cancelled drag launches nothing";
    // The same drag released launches.
    launchUp();
}

TEST_F(WorldPlaySceneTest, ALevelThatCannotBeLoadedShowsTheScreenWithAWorkingPauseButton) {
    open("arena.missing");
    EXPECT_EQ(presenter().getLoadFailure(), "GameObjects/no_such_level.json: missing or empty");
    // The screen has to keep running frames with no creatures in it, and the pause is tried twice,
    // since it is the way back to the map.
    frames(60);
    EXPECT_TRUE(presenter().getCreatures().empty());
    tapOn(screen->getPauseButton());
    EXPECT_TRUE(screen->isPaused());
    EXPECT_TRUE(screen->getPausePopup()->isVisible());
    frames(40);
    tapOn(screen->getPausePopup()->getContinueButton());
    EXPECT_FALSE(screen->isPaused());
    frames(60);
    // And the pause leads back to the map.
    tapOn(screen->getPauseButton());
    frames(40);
    tapOn(screen->getPausePopup()->getMapButton());
    ASSERT_EQ(mapArguments.size(), 1u);
    EXPECT_TRUE(mapArguments[0].empty());
}

TEST_F(WorldPlaySceneTest, MissingPicturesDrawNothingAndTheFightGoesOn) {
    open("arena.win"); // the fixture arena ships no art at all
    EXPECT_EQ(screen->getBackImage()->getTexture(), nullptr);
    EXPECT_EQ(screen->getBottomImage()->getTexture(), nullptr);
    untilAiming();
    // The flight runs for two seconds with the background and bottom nodes present but without
    // textures.
    launchUp();
    frames(120);
    EXPECT_TRUE(screen->isRunning());
}

TEST_F(WorldPlaySceneTest, EachFallbackIsLoggedOncePerCause) {
    // The capture starts before the level is opened, because the missing background is logged
    // while the screen is being built.
    testkit::LogCapture log;
    open("arena.win");
    EXPECT_EQ(log.count("fight screen: no picture 2_fight_back.png;"), 1) << log.text();
    // The same name adds no second line, while a name not seen before gets its own; the layer
    // messages further down are kept apart by layer name in the same way.
    createScreenPicture("2_fight_back.png");
    createScreenPicture("no_such_picture.png");
    EXPECT_EQ(log.count("fight screen: no picture 2_fight_back.png;"), 1) << log.text();
    EXPECT_EQ(log.count("fight screen: no picture no_such_picture.png;"), 1) << log.text();

    engine::RefPtr<engine::Node> stray(engine::Node::create());
    for (int i = 0; i < 3; ++i) {
        screen->addNode(stray.get(), "no_such_layer");
        screen->addNode(stray.get(), "another_missing_layer");
        screen->addChild(stray.get());
    }
    EXPECT_EQ(log.count("fight screen: no layer \"no_such_layer\""), 1) << log.text();
    EXPECT_EQ(log.count("fight screen: no layer \"another_missing_layer\""), 1) << log.text();
    EXPECT_EQ(log.count("fight screen: a node added to the screen itself is dropped"), 1) << log.text();
}

// The hint lasts 240 frames in two halves: up to 120 the finger and the growing arrow, then the
// sliding barrel. The checks are made after 60, 122 and 252 frames, clear of the turning points.
TEST_F(WorldPlaySceneTest, TheAimingHintRunsFourSecondsThenLeavesNothingBehind) {
    open("arena.win");
    frames(1);
    const std::size_t huds = screen->getHudCount();
    const Vec2 from{360, 300}, to{360, 900};
    screen->playTutorialAnimation(from, to);
    EXPECT_EQ(screen->getHudCount(), huds + 1);
    frames(60); // 1 s: the finger is up, the arrow grows along the way
    EXPECT_TRUE(screen->getTutorialFinger()->isVisible());
    EXPECT_TRUE(screen->getArrow()->isVisible());
    EXPECT_EQ(screen->getArrow()->getPosition(), from);
    EXPECT_EQ(screen->getArrow()->getRotation(), 0.0f);
    // The way is 600 long, from y 300 to 900, and after one second the arrow has covered a third
    // of it, about 200; the tolerance of 12 leaves room for a frame's growth.
    EXPECT_NEAR(screen->getArrow()->getContentSize().height, 600.0f / 3.0f, 12.0f);
    EXPECT_FALSE(screen->getBarrelShadow()->isVisible());
    frames(62); // past 2 s: the finger is gone and the ghost barrel slides
    EXPECT_FALSE(screen->getTutorialFinger()->isVisible());
    EXPECT_FALSE(screen->getArrow()->isVisible());
    EXPECT_TRUE(screen->getBarrelShadow()->isVisible());
    frames(130); // past 4 s
    EXPECT_EQ(screen->getHudCount(), huds);
    // The ghost barrel remains in the scene, but at the end of its way and fully transparent, so
    // nothing of the hint can be seen.
    EXPECT_EQ(screen->getBarrelShadow()->getPosition(), to);
    EXPECT_EQ(screen->getBarrelShadow()->getOpacity(), 0);
}

} // namespace

namespace {

// The bare base screen, with a way to add layers of its own.
class LayeredScreen : public WorldBaseScene {
public:
    static LayeredScreen* create() {
        // The returned screen does not belong to the caller, so the test wraps it in a RefPtr to
        // keep it.
        auto* screen = new LayeredScreen();
        return engine::autoreleasedIfInitialised(screen, screen->init());
    }
    using WorldBaseScene::createLayer;
};

TEST(WorldBaseSceneTest, ADuplicateLayerIsAChildButTheFirstKeepsTheName) {
    testkit::HeadlessDirector headless;
    engine::RefPtr<LayeredScreen> screen(LayeredScreen::create());
    engine::Node* first = screen->getLayer(WorldBaseScene::kGameLayer);
    screen->createLayer({10, 20}, WorldBaseScene::kGameLayer);
    ASSERT_EQ(screen->getChildrenCount(), 6u);
    EXPECT_EQ(screen->getLayer(WorldBaseScene::kGameLayer), first);
    engine::Node* extra = screen->getChildren().back();
    EXPECT_NE(extra, first);
    // The base screen's own five layers take the orders 0 to 4, and a further one goes on top of
    // them with 5.
    EXPECT_EQ(extra->getLocalZOrder(), 5);
    EXPECT_EQ(extra->getPosition(), Vec2(10, 20));
    // Without a presenter the touches go nowhere.
    EXPECT_EQ(screen->getTouchHandler(), nullptr);
    std::vector<engine::Touch*> none;
    // An empty touch list and a null event are passed: with no handler to call, the method has to
    // return without looking at either.
    screen->touchesBegan(none, nullptr);
}

} // namespace

TEST_F(WorldPlaySceneTest, ThePreviewsDotsFollowTheDragAndHideUnderAPopup) {
    open("arena.win");
    untilAiming();
    const FightPlayAids& aids = *screen->getPlayAids();
    EXPECT_EQ(aids.visibleDots(), 0);
    testkit::touchDown({360, 640});
    frames(1);
    testkit::touchMove({340, 340});
    frames(1);
    const AimPreview& preview = presenter().getAimPreview();
    ASSERT_FALSE(preview.dots.empty());
    // The screen shows at most kDots dots, so a longer preview is cut to that number and a shorter
    // one leaves the rest hidden.
    EXPECT_EQ(aids.visibleDots(), static_cast<int>(std::min<std::size_t>(preview.dots.size(), FightPlayAids::kDots)));
    EXPECT_EQ(aids.getDots().front()->getPosition(), presenter().screenPosition(preview.dots.front()));
    EXPECT_EQ(aids.getDots().front()->getParent(), screen->getLayer("game_layer"));

    // The pause comes while the finger is still down, so the preview itself is still there. The
    // dots must go at once and stay hidden while frames run under the popup.
    screen->showPause();
    EXPECT_EQ(aids.visibleDots(), 0) << "hidden under the pause";
    frames(60);
    EXPECT_EQ(aids.visibleDots(), 0);
    testkit::touchCancel({340, 340});
    tapOn(screen->getPausePopup()->getContinueButton());
    frames(1);
    EXPECT_FALSE(screen->isPaused());
    EXPECT_EQ(aids.visibleDots(), 0) << "the drag is over";
}

TEST_F(WorldPlaySceneTest, FastForwardAndRecallShowBesideThePauseAfterThreeAndTenSecondsOfFlight) {
    // The pictures are written before the level opens, so that the buttons find them and have a
    // size of 80 × 80 to be tapped.
    for (const char* name : {FightPlayAids::kFastForwardImage, FightPlayAids::kFastForwardOnImage,
                             FightPlayAids::kRecallImage})
        testkit::writePng(pictures, name, 80, 80, {255, 154, 31, 255});
    open("arena.column");
    untilAiming();
    // The column arena: put between its two logs, the hero launched straight up bounces
    // between them for ever.
    hero()->getPhysicsBody()->SetTransform(b2Vec2(0.0f, 0.0f), 0.0f);
    launchUp();
    const FightPlayAids& aids = *screen->getPlayAids();
    engine::Button* fast = aids.getFastForwardButton();
    engine::Button* recall = aids.getRecallButton();
    EXPECT_FALSE(fast->isVisible());
    EXPECT_FALSE(recall->isVisible());
    EXPECT_EQ(fast->getParent(), screen->getPauseButton()->getParent());
    EXPECT_LT(fast->getPosition().x, screen->getPauseButton()->getPosition().x);
    EXPECT_LT(recall->getPosition().x, fast->getPosition().x);
    EXPECT_EQ(fast->getPosition().y, screen->getPauseButton()->getPosition().y);

    // Waits for the presenter's own condition instead of a number of frames; the hero's endless
    // bouncing keeps the flight going until it comes. The extra frame lets the buttons catch up
    // with the presenter.
    while (!presenter().canFastForward())
        frames(1);
    frames(1);
    EXPECT_TRUE(fast->isVisible());
    EXPECT_FALSE(recall->isVisible());
    tapOn(fast);
    EXPECT_TRUE(presenter().isFastForward());

    while (!presenter().canRecall())
        frames(1);
    frames(1);
    EXPECT_TRUE(recall->isVisible());
    // Neither shows over the pause, which keeps its buttons.
    tapOn(screen->getPauseButton());
    ASSERT_TRUE(screen->isPaused());
    EXPECT_FALSE(fast->isVisible());
    EXPECT_FALSE(recall->isVisible());
    frames(60); // the popup opens
    EXPECT_FALSE(recall->isVisible());
    tapOn(screen->getPausePopup()->getContinueButton());
    ASSERT_FALSE(screen->isPaused());
    // The recall was available before the pause, so it returns with the fight and needs no new
    // wait.
    EXPECT_TRUE(recall->isVisible());

    tapOn(recall);
    EXPECT_NE(hero()->getState(), GameState::Active) << "the recall landed the hero";
    // The recall ends the flight, and the fight must come round to the next aim by itself, with
    // the fast forward switched off and both buttons hidden again.
    untilAiming();
    EXPECT_FALSE(presenter().isFastForward()) << "off with the end of the turn";
    EXPECT_FALSE(fast->isVisible());
    EXPECT_FALSE(recall->isVisible());
    EXPECT_EQ(views("screen_win"), 0) << "a creature is left: the fight goes on";
}
