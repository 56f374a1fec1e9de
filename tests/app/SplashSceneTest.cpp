/*
 * Launches the game in a headless window and checks what the splash shows, when it leaves and
 * where it goes: to the tutorial fight until that has been won, to the world map afterwards. A
 * test first puts the player's progress on disk with givenProgress, then shows the splash, then
 * taps it or feeds it time. Results are read from the Director's running scene, the arguments
 * recorded by the map factory and the events kept by the platform bridge. A departure takes two
 * steps, the request and the scene change at the start of the next frame, so many checks step one
 * more frame before looking.
 */
#include "app/GameApplication.h"
#include "app/SplashPresenter.h"
#include "app/SplashScene.h"

#include "fight/screen/WorldPlayScene.h"
#include "host/desktop/DesktopPlatformBridge.h"
#include "map/GameMapScene.h"
#include "platform/PlatformBridge.h"
#include "resources/FileSystem.h"
#include "resources/PlayerProgressResource.h"
#include "resources/ResourcesPool.h"

#include "engine/files/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/Gestures.h"
#include "support/HeadlessDirector.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr engine::Size kWindow{720.0f, 1280.0f};

// What a player's progress holds of the tutorial before the launch.
enum class Tutorial { NoProgressFile, NeverPlayed, Failed, Won, WonThenFailed };

// The game launched on the shipped content in a 720 × 1280 headless window, with a progress
// folder of the test; the world map is a marked empty scene that records its arguments.
class SplashSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameSession::Setup setup;
        setup.resourceRoot = std::string(BOUNCE_CONTENT_DIR) + "/";
        setup.writableFolder = saved.path();
        auto recorder = std::make_unique<DesktopPlatformBridge>(DesktopPlatformBridge::Storage::MemoryOnly);
        // The raw pointer has to be taken before the move, which leaves recorder empty. It is what
        // count() reads the events through.
        bridge = recorder.get();
        setup.bridge = std::move(recorder);
        headless = std::make_unique<testkit::HeadlessDirector>(kWindow, std::move(setup));
    }
    // Also called from inside a test to relaunch the game, so it has to leave the fixture ready
    // for another SetUp. The director is shut down while the application still exists.
    void TearDown() override {
        headless->shutDown();
        app.reset();
    }

    void givenProgress(Tutorial tutorial) {
        // NoProgressFile writes nothing, while NeverPlayed still reaches save() and leaves a file
        // without any new attempt. The two differ on disk although neither has played.
        if (tutorial != Tutorial::NoProgressFile) {
            auto& progress = ResourcesPool::getInstance().getResource<PlayerProgressResource>(
                ResourcesPool::kPlayerProgress, "");
            auto attempt = [&](LevelState state) {
                progress.addAttemptResult("loc1.tutorial", AttemptResultObject("", 0, {}, state));
            };
            if (tutorial == Tutorial::Failed)
                attempt(LevelState::Failed);
            // WonThenFailed passes both this condition and the next, so it records Success first
            // and Failed second. The order matters, since the case is about a later failure not
            // undoing a win.
            if (tutorial == Tutorial::Won || tutorial == Tutorial::WonThenFailed)
                attempt(LevelState::Success);
            if (tutorial == Tutorial::WonThenFailed)
                attempt(LevelState::Failed);
            progress.save();
        }
        // The launch reads the progress afresh from the file.
        GameSession::current()->reloadDataFiles();
        // Guards the setup itself: a file left behind, or one that was not written, would make the
        // test check a different case from the one it names.
        ASSERT_EQ(engine::FileUtils::getInstance().isFileExist(saved.path() + PlayerProgressResource::kPath),
                  tutorial != Tutorial::NoProgressFile);
    }

    // The real launch, then the first frame (whose updates the splash already gets), after
    // which the splash is running.
    void launch(float firstFrame = testkit::kFrameTime, bool markedMap = true) {
        app = std::make_unique<GameApplication>();
        if (markedMap)
            app->setMapSceneFactory([this](const std::map<std::string, std::string>& arguments) {
                // One entry is added per call of the factory, so the size of mapArguments tells
                // how many times a departure to the map was made.
                mapArguments.push_back(arguments);
                engine::Scene* map = engine::Scene::create();
                map->setName("map");
                // The child is needed: a map scene with no children counts as one that could not
                // be built, and the splash would stay, as
                // AMapThatCannotBeBuiltLeavesTheSplashAndSaysSo shows.
                map->addChild(engine::Node::create());
                return map;
            });
        ASSERT_TRUE(app->launch());
        headless->stepFrames(1, firstFrame);
        ASSERT_NE(splash(), nullptr);
    }

    // The splash is the first child of the running scene, not the scene itself. The result is null
    // when nothing runs, the scene is empty or its first child is something else, so a null also
    // means that the splash has been left.
    SplashScene* splash() const {
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        if (!running || running->getChildren().empty())
            return nullptr;
        return dynamic_cast<SplashScene*>(running->getChildren().front());
    }
    bool onTutorial() const {
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        if (!running || running->getChildren().empty())
            return false;
        auto* fight = dynamic_cast<WorldPlayScene*>(running->getChildren().front());
        return fight && fight->getLocationId() == "game.quorvantile.location1" &&
               fight->getLevelId() == "loc1.tutorial";
    }
    // Recognises the marked scene by its name. A test that launches with markedMap false looks at
    // the type of the first child instead.
    bool onMap() const {
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        return running && running->getName() == "map";
    }
    // A scene change is asked for and waits for the next frame.
    static bool leaving() {
        const auto* director = engine::Director::getInstance();
        return director->getNextScene() != director->getRunningScene();
    }
    // Counts matching arguments, not events: each comparison adds 0 or 1, so one event carrying
    // the text twice would count as two.
    int count(const std::string& method, const std::string& text) const {
        int n = 0;
        for (const auto& event : bridge->events())
            for (const auto& arg : event.args)
                n += event.method == method && arg == text;
        return n;
    }
    void tapSplash() {
        // Half the content size is the button's centre in its own coordinates, which is then
        // converted to the world position the tap needs. The splash must be running, since
        // splash() is used unchecked.
        const engine::Button* button = splash()->getButton();
        testkit::tap(button->convertToWorldSpace(button->getContentSize().toVec2() * 0.5f), 0, 0);
    }

    // Declared first and therefore destroyed last, so the folder outlives the director and the
    // application that work on it.
    testkit::TempFolder saved;
    DesktopPlatformBridge* bridge = nullptr; // owned by PlatformBridge
    std::unique_ptr<testkit::HeadlessDirector> headless;
    std::unique_ptr<GameApplication> app;
    std::vector<std::map<std::string, std::string>> mapArguments;
};

TEST_F(SplashSceneTest, TheFirstSceneIsTheSplashPictureOverTheWholeWindow) {
    givenProgress(Tutorial::NoProgressFile);
    launch();
    SplashScene* screen = splash();
    EXPECT_EQ(screen->getContentSize(), kWindow);
    EXPECT_EQ(screen->getColor(), (engine::Color3B{255, 255, 255}));
    EXPECT_EQ(screen->getOpacity(), 255);
    const engine::Button* button = screen->getButton();
    ASSERT_NE(button->getCurrentTexture(), nullptr) << "splash.png is not on the search paths";
    // Half of the 720 × 1280 window; with the anchor in the middle the picture is centred.
    EXPECT_EQ(button->getPosition(), (engine::Vec2{360, 640}));
    EXPECT_EQ(button->getAnchorPoint(), (engine::Vec2{0.5f, 0.5f}));
    EXPECT_EQ(count("sendView", "screen_splash"), 1);
}

TEST_F(SplashSceneTest, TheTutorialUntilItIsWonAndTheMapAfter) {
    // The order matters. SetUp does not renew the saved folder, so a progress file stays from one
    // case to the next: NoProgressFile must come before any case that saves, and the cases that
    // expect the tutorial before those that record a win.
    const std::pair<Tutorial, bool> cases[] = {
        {Tutorial::NoProgressFile, false}, {Tutorial::NeverPlayed, false},
        {Tutorial::Failed, false},         {Tutorial::Won, true},
        {Tutorial::WonThenFailed, true},
    };
    for (const auto& [tutorial, toMap] : cases) {
        // A failure shows the case as its enum value, for example 3 for Won.
        SCOPED_TRACE(static_cast<int>(tutorial));
        TearDown();
        SetUp();
        // The vector belongs to the fixture and survives TearDown and SetUp, so arguments from the
        // previous case would otherwise be counted in this one.
        mapArguments.clear();
        givenProgress(tutorial);
        launch();
        tapSplash();
        headless->stepFrames(1);
        EXPECT_EQ(onMap(), toMap);
        EXPECT_EQ(onTutorial(), !toMap);
        if (toMap)
            EXPECT_EQ(mapArguments, (std::vector<std::map<std::string, std::string>>{
                                        {{"location", "game.quorvantile.location1"}}}));
        else
            EXPECT_TRUE(mapArguments.empty());
    }
}

TEST_F(SplashSceneTest, ATapLeavesAtOnceAndTheTimerNeverFires) {
    givenProgress(Tutorial::Won);
    launch();
    headless->stepFrames(29); // 0.5 s with the first frame
    ASSERT_NE(splash(), nullptr);
    // Fetched before the tap and used only until the next frame is stepped. Until then the splash
    // is still the running scene and keeps its presenter.
    SplashPresenter* presenter = splash()->getPresenter();
    tapSplash();
    // The replacement is asked for; it takes effect at the start of the next frame.
    EXPECT_EQ(mapArguments.size(), 1u);
    EXPECT_EQ(count("sendEvent", "splash_scene_click"), 1);
    // The timed departure is gone: stepping the presenter far beyond 2 s leaves no second time.
    presenter->update(5.0f);
    EXPECT_EQ(mapArguments.size(), 1u);
    // Some 3.3 s of frames, so a timed departure surviving in the director's own updates would
    // show up as a second map.
    headless->stepFrames(200);
    EXPECT_TRUE(onMap());
    EXPECT_EQ(mapArguments.size(), 1u);
}

TEST_F(SplashSceneTest, WithNoTapItLeavesInTheFrameWhereTheTimeReachesTwoSeconds) {
    givenProgress(Tutorial::NeverPlayed);
    launch();
    // Quarter-second frames add up exactly: the eighth reaches 2.0 s.
    const float dt = 0.25f;
    // The launch's first frame has already counted 1/60 s, so seven quarters bring the time to
    // about 1.77 s and the eighth to about 2.02 s.
    for (int frame = 1; frame <= 7; ++frame) {
        // The presenter is updated directly and no director frame runs, so the splash stays the
        // running scene and leaving() is what reveals the request.
        splash()->getPresenter()->update(dt);
        ASSERT_FALSE(leaving()) << "left after frame " << frame;
    }
    splash()->getPresenter()->update(dt);
    EXPECT_TRUE(leaving());
    headless->stepFrames(1);
    EXPECT_TRUE(onTutorial());
    // The click event belongs to a tap; leaving by time must not report one.
    EXPECT_EQ(count("sendEvent", "splash_scene_click"), 0);
}

TEST_F(SplashSceneTest, TheDirectorsFramesLeaveAfterTwoSecondsOfFrameTime) {
    givenProgress(Tutorial::Won);
    // The launch frame counts too: 0.25 s plus six frames makes 1.75 s, and the seventh reaches
    // 2.0 s. The factory is called in that frame, and the map runs from the one after.
    launch(0.25f);
    headless->stepFrames(6, 0.25f);
    EXPECT_TRUE(mapArguments.empty());
    headless->stepFrames(1, 0.25f);
    EXPECT_EQ(mapArguments.size(), 1u);
    headless->stepFrames(1, 0.25f);
    EXPECT_TRUE(onMap());
}

TEST_F(SplashSceneTest, WithNoOtherMapTheGamesOwnMapScreenOpens) {
    givenProgress(Tutorial::Won);
    launch(testkit::kFrameTime, false);
    tapSplash();
    headless->stepFrames(1);
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    ASSERT_FALSE(running->getChildren().empty());
    EXPECT_NE(dynamic_cast<GameMapScene*>(running->getChildren().front()), nullptr);
    // One scene means that the map replaced the splash rather than being pushed on top of it.
    EXPECT_EQ(engine::Director::getInstance()->getSceneCount(), 1u);
}

TEST_F(SplashSceneTest, AMapThatCannotBeBuiltLeavesTheSplashAndSaysSo) {
    givenProgress(Tutorial::Won);
    // Runs the splash without launch(), so that it gets a factory whose scene has no children.
    engine::Director::getInstance()->runWithScene(SplashScene::scene(
        {}, [](const std::map<std::string, std::string>&) { return engine::Scene::create(); }));
    // The scene given to runWithScene becomes the running one in this frame; tapSplash needs that.
    headless->stepFrames(1);
    testkit::LogCapture log;
    tapSplash();
    headless->stepFrames(1);
    EXPECT_NE(splash(), nullptr);
    EXPECT_EQ(log.count("splash: no world map screen to open"), 1) << log.text();
}

} // namespace

namespace {

// With the view's effects on (the shipped configuration says nothing of them), "TAP TO START"
// pulses under the picture: its size and opacity rise and fall with the pulse.
TEST_F(SplashSceneTest, TapToStartPulsesUnderThePicture) {
    givenProgress(Tutorial::NoProgressFile);
    launch();
    engine::Text* hint = splash()->getTapHint();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->getString(), SplashScene::kTapHintText);
    EXPECT_TRUE(hint->isVisible());
    EXPECT_LT(hint->getPositionY(), 0.2f * kWindow.height);
    // The starting values lie outside the expected range, so the first frame sets both ends.
    float smallest = 10.0f, largest = 0.0f;
    int faintest = 255, strongest = 0;
    // Covers one whole pulse at 60 frames a second, so both the peak and the trough are sampled.
    for (int frame = 0; frame < static_cast<int>(SplashScene::kPulseTime * 60.0f); ++frame) {
        headless->stepFrames(1);
        // The hint belongs to the splash, so it must not be read once the splash has left on its
        // timer.
        if (!splash())
            break;
        smallest = std::min(smallest, hint->getScale());
        largest = std::max(largest, hint->getScale());
        faintest = std::min<int>(faintest, hint->getOpacity());
        strongest = std::max<int>(strongest, hint->getOpacity());
    }
    EXPECT_GT(largest - smallest, 0.04f);
    EXPECT_GT(strongest - faintest, 80);
}

} // namespace
