/*
 * Checks the base layers that screens are built on: the window size they take, their anchor, the
 * white fill and the order of initialisation. Every test runs in a session of its own and ends
 * with a count of live engine objects, so it also fails when it leaves one behind. The window size
 * has to be set before a layer is created, because the layer reads it at construction.
 */
#include "toolkit/BaseColorLayer.h"
#include "toolkit/BaseWhiteLayer.h"

#include "app/GameSession.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/render/headless/HeadlessRenderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/HeadlessDirector.h"

#include <gtest/gtest.h>

#include <optional>

using engine::Director;
using engine::RefPtr;
using engine::Size;
using engine::Vec2;

namespace {

class ScreenBaseLayersTest : public ::testing::Test {
protected:
    void SetUp() override {
        session_.emplace(GameSession::Setup{});
        // Counted with the session already live but compared after it has ended, so a scene the
        // test ran must be gone by then. The RefPtr locals of a test body are released before
        // TearDown runs.
        liveBefore_ = engine::Ref::liveObjects();
    }
    void TearDown() override {
        session_.reset();
        EXPECT_EQ(engine::Ref::liveObjects(), liveBefore_);
    }

private:
    std::optional<GameSession> session_;
    long liveBefore_ = 0;
};

// A screen built the way the splash and map screens are: its own initialisation runs the
// colour initialisation first and gives up when that fails.
class SampleScreen : public BaseWhiteLayer {
public:
    // A failed init deletes the screen at once, as nothing else owns it yet; a good one is left to
    // the autorelease pool, so the caller has to retain it to keep it.
    static SampleScreen* create(bool colourFails) {
        auto* screen = new SampleScreen(colourFails);
        if (!screen->init()) {
            delete screen;
            return nullptr;
        }
        screen->autorelease();
        return screen;
    }
    bool init() override {
        if (!InitColor())
            return false;
        ranOwnInit = true;
        return true;
    }
    // With the flag set the base initialisation is not run at all, and init() stops before
    // ranOwnInit is set.
    bool InitColor() override { return !colourFails_ && BaseWhiteLayer::InitColor(); }

    bool ranOwnInit = false;

private:
    explicit SampleScreen(bool colourFails) : colourFails_(colourFails) {}
    bool colourFails_;
};

} // namespace

TEST_F(ScreenBaseLayersTest, ALayerBuiltBeforeTheDirectorKnowsNoWindow) {
    RefPtr<BaseWhiteLayer> layer = BaseWhiteLayer::create();
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->getSize(), Size::ZERO);
}

TEST_F(ScreenBaseLayersTest, TheWindowSizeIsReadOnceAtConstruction) {
    Director::getInstance()->setWinSize({800.0f, 600.0f});
    RefPtr<BaseColorLayer> layer = BaseColorLayer::create();
    Director::getInstance()->setWinSize({1024.0f, 768.0f});
    EXPECT_EQ(layer->getSize(), (Size{800.0f, 600.0f}));
}

TEST_F(ScreenBaseLayersTest, LayersAreAnchoredAtTheirBottomLeftCorner) {
    Director::getInstance()->setWinSize({800.0f, 600.0f});
    RefPtr<BaseColorLayer> plain = BaseColorLayer::create();
    RefPtr<BaseWhiteLayer> white = BaseWhiteLayer::create();
    for (BaseColorLayer* layer : {plain.get(), static_cast<BaseColorLayer*>(white.get())}) {
        EXPECT_EQ(layer->getAnchorPoint(), Vec2::ANCHOR_BOTTOM_LEFT);
        EXPECT_FALSE(layer->isIgnoreAnchorPointForPosition());
    }
}

TEST_F(ScreenBaseLayersTest, AWhiteLayerCoversTheWindowInOpaqueWhite) {
    Director* director = Director::getInstance();
    director->setWinSize({800.0f, 600.0f});
    director->setRenderer(std::make_unique<engine::HeadlessRenderer>());
    auto* scene = engine::Scene::create();
    RefPtr<BaseWhiteLayer> layer = BaseWhiteLayer::create();
    scene->addChild(layer.get());
    director->runWithScene(scene);
    testkit::stepFrames(1);

    // The cast holds because the test itself gave the director this renderer. The scene adds no
    // command, so the single one is the layer's, and corners 0 and 2 are opposite ends of its
    // rectangle.
    const auto& commands = static_cast<engine::HeadlessRenderer&>(*director->getRenderer()).commands();
    ASSERT_EQ(commands.size(), 1u);
    const auto& fill = commands[0];
    EXPECT_EQ(fill.texture, nullptr);
    EXPECT_EQ(fill.color, (engine::Color4B{255, 255, 255, 255}));
    EXPECT_EQ(fill.quad.corners[0], (Vec2{0.0f, 0.0f}));
    EXPECT_EQ(fill.quad.corners[2], (Vec2{800.0f, 600.0f}));
}

TEST_F(ScreenBaseLayersTest, AScreenRunsTheColourInitialisationFirstAndGivesUpWhenItFails) {
    Director::getInstance()->setWinSize({800.0f, 600.0f});
    // The object count in TearDown also checks that the failed screen was deleted.
    EXPECT_EQ(SampleScreen::create(true), nullptr);

    RefPtr<SampleScreen> screen = SampleScreen::create(false);
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->ranOwnInit);
    EXPECT_EQ(screen->getContentSize(), (Size{800.0f, 600.0f}));
    EXPECT_EQ(screen->getOpacity(), 255);
}
