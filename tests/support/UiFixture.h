#pragma once

#include "app/GameSession.h"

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

#include <optional>

// A running scene in a 720 × 1280 window drawn by the headless renderer, the game's fonts
// on the search path and a folder for pictures made by the test. Shared by the tests of the
// engine's widgets and of the game's toolkit.
class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        GameSession::Setup setup;
        setup.searchPaths = {pictures.path(), std::string(BOUNCE_CONTENT_DIR) + "/fonts"};
        setup.renderer = std::make_unique<engine::HeadlessRenderer>();
        setup.windowSize = {720, 1280};
        session.emplace(std::move(setup));
        director = &session->director();
        scene = engine::Scene::create();
        director->runWithScene(scene);
        frame();
    }

    void TearDown() override { session.reset(); }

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
    std::optional<GameSession> session;   // live from SetUp to TearDown
    engine::Director* director = nullptr; // owned by the session
    engine::Scene* scene = nullptr;
};
