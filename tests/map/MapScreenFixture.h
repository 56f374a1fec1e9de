#pragma once

#include "MapFolders.h"

#include "map/GameMapPresenter.h"
#include "map/GameMapScene.h"
#include "map/HeroDetailsPopup2.h"
#include "map/HerosListPopup2.h"
#include "map/PixelFactory.h"

#include "base/UniResourcesHelper.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "support/Gestures.h"
#include "support/HeadlessDirector.h"
#include "support/PngFixture.h"

#include <memory>

// A map screen on the map fixture content in a 720 × 1280 window at the designed size 720,
// run by the headless director and driven through its dispatcher. The pictures the taps need
// (markers, roads, buttons, hero list pictures) come from a folder of the test; the rest is
// missing, as a content pack without it would be.
class MapScreenFixture : public MapFolders {
protected:
    static constexpr engine::Size kWindow{720.0f, 1280.0f};

    void SetUp() override {
        MapFolders::SetUp();
        headless = std::make_unique<testkit::HeadlessDirector>(kWindow);
        UniResourcesHelper::init(720.0f / UniResourcesHelper::kMaxDesignedWidth, kWindow, 720);
        auto& files = engine::FileUtils::getInstance();
        files.addSearchPath(pictures.path());
        files.addSearchPath(std::string(BOUNCE_CONTENT_DIR) + "/fonts");
        struct Picture {
            const char* name;
            int width, height;
        };
        for (Picture p : {Picture{"map/road/main.png", 60, 20}, Picture{"map/road/base.png", 200, 140},
                          Picture{"map/rock/main.png", 60, 60}, Picture{"map/flag/main.png", 40, 40},
                          Picture{"test/heroes.png", 120, 120}, Picture{"test/fight_back.png", 100, 80},
                          Picture{"test/main_btn.png", 160, 80}, Picture{"test/green_main_btn.png", 160, 80},
                          Picture{"test/tag.png", 180, 140}, Picture{"test/level_frame.png", 80, 80},
                          Picture{"heroes/hero1/inventory_list.png", 100, 100},
                          Picture{"heroes/hero2/inventory_list.png", 100, 100},
                          Picture{"heroes/hero3/inventory_list.png", 100, 100},
                          Picture{"heroes/hero2/inventory_main.png", 300, 300}})
            testkit::writePng(pictures, p.name, p.width, p.height, {200, 120, 40, 255});
    }

    void TearDown() override {
        headless->shutDown();
        MapFolders::TearDown();
    }

    GameMapScene& open(GameMapScene::Parameters parameters = {}) {
        headless->runScene(GameMapScene::scene(parameters));
        return screen();
    }
    // The map screen of the running scene.
    GameMapScene& screen() const {
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        auto* map = running && !running->getChildren().empty()
                        ? dynamic_cast<GameMapScene*>(running->getChildren().front())
                        : nullptr;
        EXPECT_NE(map, nullptr);
        return *map;
    }
    GameMapPresenter& presenter() const { return *screen().getPresenter(); }
    BasePixel* cell(int x, int y) const { return presenter().getFactory().getBasePixel(x, y); }

    void frames(int count) { headless->stepFrames(count); }
    void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }
    // The centre of a node, in scene coordinates.
    static engine::Vec2 centreOf(const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace({0.5f * size.width, 0.5f * size.height});
    }
    static void click(const engine::Node* node) { testkit::tap(centreOf(node)); }
    // Through the heroes button and the list to the page of the hero at `place`.
    HeroDetailsPopup2* openHeroPage(GameMapScene& map, int place) {
        click(map.getHeroesButton());
        seconds(0.6f);
        click(map.getHerosListPopup()->getPlaces()[static_cast<std::size_t>(place)]);
        seconds(0.6f);
        return map.getHeroDetailsPopup();
    }

    std::unique_ptr<testkit::HeadlessDirector> headless;
    testkit::TempFolder pictures;
};
