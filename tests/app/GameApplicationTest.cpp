/*
 * Checks how GameApplication turns a window size into a resource profile, and what it does at
 * launch and when it goes to the background and returns. The choice ends up in the search paths of
 * FileUtils and in UniResourcesHelper, and the tests read it back from there. The fixture opens a
 * GameSession around each test, with a bridge that records its calls, and `methods` turns the
 * record into lines that can be compared.
 */
#include "app/GameApplication.h"
#include "app/GameSession.h"
#include "base/Resolution.h"
#include "base/UniResourcesHelper.h"
#include "host/desktop/DesktopPlatformBridge.h"
#include "platform/PlatformBridge.h"

#include "engine/files/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// A window size with the profile folder and the designed size expected for it.
struct ProfileCase {
    float width;
    float height;
    const char* folder;
    int designed;
};

class GameApplicationTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameSession::Setup setup;
        setup.resourceRoot = root.path();
        // The paths are joined by plain concatenation, so the folder's path has to end with a
        // slash.
        setup.writableFolder = root.path() + "writable/";
        auto recorder =
            std::make_unique<DesktopPlatformBridge>(DesktopPlatformBridge::Storage::MemoryAndFile);
        // Taken before the move, since the setup and then the session own the bridge. The pointer
        // is good only until TearDown ends the session.
        bridge = recorder.get();
        setup.bridge = std::move(recorder);
        session.emplace(std::move(setup));
    }
    // Ends the session while `app` still exists. Left to the destructor, it would go after `app`,
    // which is declared later and so destroyed earlier.
    void TearDown() override { session.reset(); }

    // One line for each event, with the method's name followed by its arguments. Empty arguments
    // are left out and `params` are not included, so a test that cares about those reads the
    // events directly.
    std::vector<std::string> methods() const {
        std::vector<std::string> names;
        for (const auto& event : bridge->events()) {
            std::string name = event.method;
            for (const auto& arg : event.args)
                if (!arg.empty())
                    name += " " + arg;
            names.push_back(name);
        }
        return names;
    }

    testkit::TempFolder root;
    std::optional<GameSession> session; // live from SetUp to TearDown
    DesktopPlatformBridge* bridge = nullptr;
    GameApplication app;
};

TEST_F(GameApplicationTest, ProfileComesFromTheShorterSideInEitherOrientation) {
    // The shorter side picks the largest row it reaches: 1999 falls short of 2000 and gets 1440,
    // and 719.9 is not rounded up to 720. Anything below 480, even an empty window, gets the
    // smallest row.
    const ProfileCase cases[] = {
        {1080, 1920, "res_xl", 720},   {1440, 2560, "res_4xl", 1440}, {2000, 3000, "res_6xl", 2000},
        {1999, 3000, "res_4xl", 1440}, {719.9f, 1280, "res_l", 640},  {720, 1280, "res_xl", 720},
        {1200, 1920, "res_3xl", 1200}, {640, 960, "res_l", 640},      {639, 960, "res_m", 480},
        {480, 800, "res_m", 480},      {320, 480, "res_m", 480},      {0, 0, "res_m", 480},
        {4096, 4096, "res_6xl", 2000},
    };
    for (const auto& c : cases) {
        for (const engine::Size size : {engine::Size{c.width, c.height}, engine::Size{c.height, c.width}}) {
            EXPECT_EQ(app.getSearchPath(size), c.folder) << size.width << " x " << size.height;
            EXPECT_EQ(app.getDesignedSize(size), c.designed) << size.width << " x " << size.height;
        }
    }
}

TEST_F(GameApplicationTest, TheProfileTableRunsFromTheLargestDown) {
    std::vector<std::pair<int, std::string>> rows;
    for (const auto& profile : Resolution::table())
        rows.emplace_back(profile.threshold, profile.folder);
    // Compared as one list, so the order of the rows is fixed along with their values.
    EXPECT_EQ(rows, (std::vector<std::pair<int, std::string>>{{2000, "res_6xl"},
                                                              {1440, "res_4xl"},
                                                              {1200, "res_3xl"},
                                                              {720, "res_xl"},
                                                              {640, "res_l"},
                                                              {480, "res_m"}}));
}

TEST_F(GameApplicationTest, ResourcePathsPutTheProfileFirstAndTheDataFilesLast) {
    // A leftover path set beforehand is missing from the list expected below, which shows that the
    // paths are replaced and not added to.
    engine::FileUtils::getInstance().setSearchPaths({"left/over"});
    app.initResourcesPath({1080, 1920});

    EXPECT_EQ(engine::FileUtils::getInstance().getSearchPaths(),
              (std::vector<std::string>{root.path() + "fonts/", root.path() + "pngs/res_xl/",
                                        root.path() + "GameObjects/", root.path() + "GameObjects/Editor/"}));
    auto* helper = UniResourcesHelper::getInstance();
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(helper->getDesignedSize(), 720);
    // The shorter side of 1080 gives the 720 profile, and 720 / 3200 = 0.225.
    EXPECT_FLOAT_EQ(helper->scaleValue(1.0f), 0.225f);
    EXPECT_EQ(helper->getWinSize(), (engine::Size{1080, 1920}));
}

TEST_F(GameApplicationTest, ScaleIsTheDesignedSizeOverTheArtWidth) {
    // The designed size is divided by 3200, not the window's own side: a width of 700 falls in the
    // 640 profile and gives 640 / 3200 = 0.2. For 2560 x 2000 the shorter side counts, so the
    // scale is 2000 / 3200 = 0.625.
    const std::pair<engine::Size, float> cases[] = {
        {{1440, 2560}, 0.45f}, {{320, 480}, 0.15f}, {{2560, 2000}, 0.625f}, {{700, 1200}, 0.2f}};
    for (const auto& [size, scale] : cases) {
        app.initResourcesPath(size);
        EXPECT_FLOAT_EQ(UniResourcesHelper::getInstance()->scaleValue(1.0f), scale) << size.width;
        EXPECT_FLOAT_EQ(UniResourcesHelper::getInstance()->scaleValue(100.0f), 100.0f * scale) << size.width;
    }
}

TEST_F(GameApplicationTest, LaunchReportsTheOpeningAndRunsTheSplashAtSixtyFramesASecond) {
    auto* director = engine::Director::getInstance();
    director->setWinSize({1080, 1920});
    ASSERT_TRUE(app.launch());

    EXPECT_EQ(methods(), (std::vector<std::string>{"sendEvent common app_open", "sendView screen_splash"}));
    // The expected value is worked out in float and then widened. The same division done in double
    // gives a slightly different number and would not compare equal.
    EXPECT_EQ(director->getAnimationInterval(), static_cast<double>(1.0f / 60.0f));
    EXPECT_EQ(engine::Application::getGLContextAttrs(), (engine::GLContextAttrs{8, 8, 8, 8, 24, 8, 0}));
    EXPECT_EQ(UniResourcesHelper::getInstance()->getDesignedSize(), 720);
    director->mainLoop(1.0f / 60.0f);
    EXPECT_NE(director->getRunningScene(), nullptr);
}

TEST_F(GameApplicationTest, LaunchMakesTheWindowOnlyWhereThereIsNone) {
    std::vector<std::string> made;
    // No window size is set before launch, so the maker is called and has to supply one. The
    // profile is chosen after that, which is why the designed size comes out as 640.
    app.setSurfaceMaker([&](const std::string& title, const engine::GLContextAttrs& attrs) {
        made.push_back(title);
        EXPECT_EQ(attrs.depthBits, 24);
        engine::Director::getInstance()->setWinSize({640, 960});
    });
    app.launch();
    EXPECT_EQ(made, std::vector<std::string>{"My Game"});
    EXPECT_EQ(UniResourcesHelper::getInstance()->getDesignedSize(), 640);

    made.clear();
    // The maker set a size during launch, so a window counts as present now and the maker is not
    // called again.
    app.createSurfaceIfMissing("My Game");
    EXPECT_TRUE(made.empty());
}

TEST_F(GameApplicationTest, BackgroundAndBackReportOneCloseAndOneOpenAndKeepTheProfile) {
    auto* director = engine::Director::getInstance();
    director->setWinSize({1080, 1920});
    app.launch();
    const auto paths = engine::FileUtils::getInstance().getSearchPaths();
    // Drops the events of the launch, so that the list below holds only those of leaving and
    // coming back.
    bridge->clear();

    app.applicationDidEnterBackground();
    EXPECT_FALSE(director->isAnimating());
    // A profile chosen anew for this size would be the 480 one. The checks below still find 720
    // and the old window size.
    director->setWinSize({320, 480}); // a window resized while away changes nothing
    app.applicationWillEnterForeground();
    EXPECT_TRUE(director->isAnimating());

    EXPECT_EQ(methods(),
              (std::vector<std::string>{"sendCustomEvent common app_close", "sendEvent common app_open"}));
    ASSERT_EQ(bridge->events()[0].params.size(), 1u);
    // Only the presence of the time is checked, as its value depends on the run.
    EXPECT_EQ(bridge->events()[0].params.count("time"), 1u);
    EXPECT_EQ(engine::FileUtils::getInstance().getSearchPaths(), paths);
    EXPECT_EQ(UniResourcesHelper::getInstance()->getDesignedSize(), 720);
    EXPECT_EQ(UniResourcesHelper::getInstance()->getWinSize(), (engine::Size{1080, 1920}));
}

TEST_F(GameApplicationTest, TheLatestApplicationIsTheCurrentOne) {
    EXPECT_EQ(engine::Application::getInstance(), &app);
    {
        GameApplication replacement;
        EXPECT_EQ(engine::Application::getInstance(), &replacement);
    }
    // When the replacement goes, the place is left empty. The fixture's application is still alive
    // but does not become current again.
    EXPECT_EQ(engine::Application::getInstance(), nullptr);
}

} // namespace
