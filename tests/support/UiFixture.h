#pragma once

#include "engine/files/FileUtils.h"
#include "engine/files/TextureCache.h"
#include "engine/render/headless/HeadlessRenderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/Gestures.h"
#include "support/HeadlessDirector.h"
#include "support/PngFixture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

// A running scene in a 720 × 1280 window drawn by the headless renderer, the game's fonts
// on the search path and a folder for pictures made by the test. Shared by the tests of the
// engine's widgets and of the game's toolkit.
class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::destroyInstance();
        engine::TextureCache::getInstance().removeAllTextures();
        auto& files = engine::FileUtils::getInstance();
        files.purge();
        files.setSearchPaths({pictures.path(), std::string(BOUNCE_CONTENT_DIR) + "/fonts"});
        director = engine::Director::getInstance();
        director->setWinSize({720, 1280});
        director->setRenderer(std::make_unique<engine::HeadlessRenderer>());
        scene = engine::Scene::create();
        director->runWithScene(scene);
        frame();
    }

    void TearDown() override {
        engine::Director::destroyInstance();
        engine::TextureCache::getInstance().removeAllTextures();
        engine::FileUtils::getInstance().purge();
    }

    void frame() { testkit::stepFrames(1); }

    // A picture of one colour, written into the picture folder under `name`.
    std::string picture(const std::string& name, int width, int height, engine::Color4B color) {
        testkit::writePng(pictures, name, width, height, color);
        return name;
    }

    // Touches in scene coordinates (y up), through the director's dispatcher; no frame between.
    void touch(engine::TouchPhase phase, engine::Vec2 at) { testkit::touch(phase, at); }
    void tap(engine::Vec2 at) {
        touch(engine::TouchPhase::Began, at);
        touch(engine::TouchPhase::Ended, at);
    }

    const engine::HeadlessRenderer& drawn() {
        frame();
        return static_cast<const engine::HeadlessRenderer&>(*director->getRenderer());
    }

    testkit::TempFolder pictures;
    engine::Director* director = nullptr;
    engine::Scene* scene = nullptr;
};
