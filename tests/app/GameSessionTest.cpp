/*
 * Checks that a GameSession sets up the state the whole process shares, such as folders, bridge,
 * renderer and director, and takes it all down again in an order that works. Each test opens
 * sessions in inner scopes, because the teardown happens in the destructor and is examined after
 * the closing brace. A bridge that keeps event labels and a node that looks around as it leaves
 * the screen show what is still there during that teardown. Temporary folders stand for the
 * player's saved data, so what one session saves can be looked for on disk or read by a later one.
 */
#include "app/GameSession.h"

#include "base/UniResourcesHelper.h"
#include "fight/core/GameBody.h"
#include "fight/headless/FightDriver.h"
#include "fight/sprites/BaseSprite.h"
#include "platform/AnalyticWrapper.h"
#include "platform/PlatformBridge.h"
#include "resources/FileSystem.h"
#include "resources/PlayerProgressResource.h"
#include "resources/ResourcesPool.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Random.h"
#include "engine/files/FileUtils.h"
#include "engine/files/TextureCache.h"
#include "engine/render/headless/HeadlessRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include "support/PngFixture.h"
#include "support/TempFolder.h"
#include "support/ThreadsafeDeathTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Keeps the labels of the events it is sent.
class ViewsBridge : public APlatformBridge {
public:
    explicit ViewsBridge(std::vector<std::string>& views) : views_(views) {}
    void sendEvent(const std::string&, const std::string&, const std::string& label) override {
        // Only the label is kept, so the order of this list is the order in which events reached
        // the bridge.
        views_.push_back(label);
    }
    void sendEventValue(const std::string&, const std::string&, const std::string&,
                        const std::string&) override {}
    void sendCustomEvent(const std::string&, const std::string&, const EventParams&) override {}
    void sendView(const std::string&) override {}
    void showInterstitialAd() override {}
    std::optional<std::string> showNativeAlert(const std::string&, const std::string&, const std::string&,
                                               const std::string&, const std::string&) override {
        return std::nullopt;
    }

private:
    std::vector<std::string>& views_; // owned by the test
};

// On leaving the screen, notes what the process still offers at that moment.
class ExitWitness : public engine::Node {
public:
    // Lives in the test and not in the node, because the node is destroyed with the session and
    // the findings are read afterwards.
    struct Seen {
        bool called = false;
        bool bridge = false;
        std::string writable;
        std::size_t resources = 0;
    };
    explicit ExitWitness(Seen& seen) : seen_(seen) {}
    void onExit() override {
        seen_.called = true;
        seen_.bridge = PlatformBridge::get() != nullptr;
        seen_.writable = engine::FileUtils::getInstance().getWritablePath();
        seen_.resources = ResourcesPool::getInstance().size();
        // Sent from inside the teardown: its label reaches the list only if the bridge can still
        // deliver at that point.
        AnalyticWrapper::logViewItemChecked("witness_exit");
        engine::Node::onExit();
    }

private:
    Seen& seen_; // owned by the test
};

// Without `views` the setup carries no bridge of its own. The renderer is a headless one, so no
// window is needed.
GameSession::Setup fightSetup(const std::string& writable, std::vector<std::string>* views = nullptr) {
    GameSession::Setup setup;
    setup.searchPaths = {BOUNCE_FIXTURES_DIR "/fight/"};
    setup.writableFolder = writable;
    if (views)
        setup.bridge = std::make_unique<ViewsBridge>(*views);
    setup.renderer = std::make_unique<engine::HeadlessRenderer>();
    setup.windowSize = {1080.0f, 1920.0f};
    return setup;
}

// Asking for the progress also brings it into the pool, so a test that calls this has something to
// be saved at the end.
PlayerProgressResource& progress() {
    return ResourcesPool::getInstance().getResource<PlayerProgressResource>(ResourcesPool::kPlayerProgress,
                                                                            "");
}

// Every piece of shared state is as in a process that has run nothing.
void expectEmpty() {
    EXPECT_EQ(GameSession::current(), nullptr);
    // Asks only for a director that is alive, since the plain getInstance could make the very
    // object that must not be there.
    EXPECT_EQ(engine::Director::getInstanceIfAlive(), nullptr);
    EXPECT_EQ(PlatformBridge::get(), nullptr);
    EXPECT_EQ(ResourcesPool::getInstance().size(), 0u);
    EXPECT_FALSE(FileSystem::isBuilt());
    EXPECT_EQ(engine::TextureCache::getInstance().size(), 0u);
    EXPECT_EQ(engine::AutoreleasePool::getInstance().size(), 0u);
    EXPECT_TRUE(engine::FileUtils::getInstance().getSearchPaths().empty());
    std::error_code ignored;
    EXPECT_EQ(engine::FileUtils::getInstance().getDefaultResourceRootPath(),
              std::filesystem::current_path(ignored).string() + "/");
    EXPECT_EQ(UniResourcesHelper::getInstance(), nullptr);
    EXPECT_EQ(BaseSprite::PTM_RATIO, 0);
    EXPECT_EQ(BaseSprite::X_OFFSET, 0);
    EXPECT_EQ(BaseSprite::Y_OFFSET, 0);
    EXPECT_EQ(GameBody::nextCreationNumber(), 0u);
    // The random source draws as a new process's does.
    const int drawn = engine::random(0, 1 << 30);
    engine::Random::seed(engine::Random::kProcessSeed);
    EXPECT_EQ(drawn, engine::random(0, 1 << 30));
}

} // namespace

TEST(GameSessionTest, SetsUpTheFoldersBeforeTheFileSystemAndHandsTheDirectorItsRenderer) {
    testkit::TempFolder saved;
    std::vector<std::string> views;
    {
        GameSession session(fightSetup(saved.path(), &views));
        EXPECT_EQ(GameSession::current(), &session);
        auto& files = engine::FileUtils::getInstance();
        EXPECT_EQ(files.getWritablePath(), saved.path());
        ASSERT_EQ(files.getSearchPaths().size(), 1u);
        EXPECT_EQ(files.getSearchPaths()[0], BOUNCE_FIXTURES_DIR "/fight/");
        EXPECT_EQ(&session.director(), engine::Director::getInstanceIfAlive());
        EXPECT_NE(dynamic_cast<engine::HeadlessRenderer*>(session.director().getRenderer()), nullptr);
        EXPECT_EQ(session.director().getWinSize().width, 1080.0f);
        // The session installs its bridge for the whole process, which is how the event logged
        // below finds its way to `views`.
        EXPECT_EQ(PlatformBridge::get(), session.bridge());
        AnalyticWrapper::logViewItemChecked("during");
    }
    // Read after the session has ended, so this also shows that neither its start nor its end sent
    // a labelled event.
    EXPECT_EQ(views, (std::vector<std::string>{"during"}));
}

TEST(GameSessionTest, EndsTheScenesFirstWhileTheBridgeFilesAndPoolAreStillThere) {
    testkit::TempFolder saved;
    std::vector<std::string> views;
    ExitWitness::Seen seen;
    {
        GameSession session(fightSetup(saved.path(), &views));
        // The one resource in the pool, which the witness must still find there when it leaves.
        progress().coins = 77.0f;
        auto* scene = engine::Scene::create();
        auto* witness = new ExitWitness(seen);
        witness->autorelease();
        scene->addChild(witness);
        session.director().runWithScene(scene);
        // A turn of the main loop brings the scene on screen before the session ends. The witness
        // can only report on leaving if it was there.
        session.director().mainLoop(FightDriver::kFrameTime);
    }
    // Nothing in the test ends the scene, so the call came from the session's destructor. The
    // checks that follow hold only if scenes go before the bridge, the writable folder and the
    // pool.
    ASSERT_TRUE(seen.called);
    EXPECT_TRUE(seen.bridge);
    EXPECT_EQ(seen.writable, saved.path());
    EXPECT_EQ(seen.resources, 1u);
    EXPECT_EQ(views.back(), "witness_exit");
    // Then the pool is saved into the session's own folder.
    EXPECT_TRUE(std::filesystem::exists(saved.path() + PlayerProgressResource::kPath));
}

TEST(GameSessionTest, TearDownLeavesEveryPieceOfSharedStateEmpty) {
    testkit::TempFolder saved;
    testkit::TempFolder pictures;
    std::vector<std::string> views;
    {
        GameSession::Setup setup = fightSetup(saved.path(), &views);
        // A second search path, so that the picture written further down can be found by its bare
        // name.
        setup.searchPaths.push_back(pictures.path());
        GameSession session(std::move(setup));
        // A fight makes bodies, loads data files; the screen sets the physics scale.
        FightDriver driver;
        driver.start("arena", "arena.win");
        ASSERT_TRUE(driver.presenter().getLoadFailure().empty()) << driver.presenter().getLoadFailure();
        EXPECT_GT(GameBody::nextCreationNumber(), 0u);
        // From here each call moves another piece of shared state off its starting value. Without
        // that, expectEmpty would pass even if the teardown forgot to clear it.
        BaseSprite::setSizes(160, 540, 960);
        engine::Random::seed(99);
        UniResourcesHelper::init(0.225f, {720, 1280}, 720);
        testkit::writePng(pictures, "dot.png", 2, 2, {255, 0, 0, 255});
        // Asserts that the picture was really loaded, since a failed load would leave the texture
        // cache empty from the start and prove nothing.
        ASSERT_NE(engine::TextureCache::getInstance().addImage("dot.png"), nullptr);
        session.director().runWithScene(engine::Scene::create());
        session.director().mainLoop(FightDriver::kFrameTime);
        EXPECT_GT(ResourcesPool::getInstance().size(), 0u);
    }
    expectEmpty();
}

TEST(GameSessionTest, ASecondSessionStartsCleanOnItsOwnFolder) {
    testkit::TempFolder first;
    testkit::TempFolder second;
    {
        GameSession session(fightSetup(first.path()));
        // The changed value is saved to the first folder as the session ends. The third session
        // below reads it from there, while the second one has a folder of its own and must not see
        // it.
        progress().coins = 77.0f;
        BaseSprite::setSizes(160, 1, 2);
        UniResourcesHelper::init(0.225f, {720, 1280}, 720);
    }
    {
        GameSession session(fightSetup(second.path()));
        EXPECT_NE(progress().coins, 77.0f); // read from the second folder, not kept from the first
        EXPECT_EQ(BaseSprite::PTM_RATIO, 0);
        EXPECT_EQ(UniResourcesHelper::getInstance(), nullptr);
        EXPECT_EQ(session.director().getSceneCount(), 0u);
    }
    {
        GameSession session(fightSetup(first.path()));
        EXPECT_EQ(progress().coins, 77.0f); // the first session's progress was saved with it
    }
    expectEmpty();
}

TEST(GameSessionTest, ClearsWhatARunOutsideASessionLeftBeforeSettingUp) {
    testkit::TempFolder stray;
    // Set before the progress is touched, so that what is left over has a folder of its own to be
    // saved to. No session exists yet, and the scene and the progress are left in place on
    // purpose.
    engine::FileUtils::getInstance().setWritablePath(stray.path());
    progress().coins = 5.0f;
    engine::Director::getInstance()->runWithScene(engine::Scene::create());
    testkit::TempFolder saved;
    {
        GameSession session(fightSetup(saved.path()));
        // Already empty inside the new session, so the clearing is done by its constructor and
        // does not wait for its end.
        EXPECT_EQ(ResourcesPool::getInstance().size(), 0u);
        EXPECT_EQ(session.director().getSceneCount(), 0u);
    }
    // What was left was saved where it was made, not into the new session's folder.
    EXPECT_TRUE(std::filesystem::exists(stray.path() + PlayerProgressResource::kPath));
    expectEmpty();
}

#ifndef NDEBUG
// Built only where NDEBUG is not defined, as the check that stops the program is a debug one.
TEST(GameSessionDeathTest, TwoLiveSessionsAtOnceAreAProgrammingError) {
    TESTKIT_USE_THREADSAFE_DEATH_TESTS();
    testkit::TempFolder saved;
    // Both sessions are made inside the statement, which runs in a child process, so the shared
    // state of the test program itself is untouched. The first must still be alive when the second
    // is made, and the text is looked for in what the dying process wrote to its error output.
    EXPECT_DEATH(
        {
            GameSession first(fightSetup(saved.path()));
            GameSession second(fightSetup(saved.path()));
        },
        "one session at a time");
}
#endif
