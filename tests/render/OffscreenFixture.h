#pragma once

#include "app/GameSession.h"

#include "engine/files/FileUtils.h"
#include "engine/files/Image.h"
#include "engine/files/TextureCache.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/PngFixture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <optional>

// A running scene drawn by the offscreen SDL renderer into a window-sized picture, with the
// game's fonts and a folder of test pictures on the search path.
class OffscreenFixture : public ::testing::Test {
protected:
    explicit OffscreenFixture(engine::Size window = {400, 300}) : window_(window) {}

    void SetUp() override {
        GameSession::Setup setup;
        setup.searchPaths = {pictures.path(), std::string(BOUNCE_CONTENT_DIR) + "/fonts"};
        setup.windowSize = window_;
        auto renderer = engine::SdlRenderer::createOffscreen(window_);
        ASSERT_NE(renderer, nullptr);
        sdl = renderer.get();
        setup.renderer = std::move(renderer);
        session.emplace(std::move(setup));
        director = &session->director();
        scene = engine::Scene::create();
        director->runWithScene(scene);
        director->mainLoop(0);
    }

    void TearDown() override { session.reset(); }

    // Draws one frame and returns it (rows from the top).
    engine::Image frame() {
        director->mainLoop(1.0f / 60.0f);
        return sdl->readFrame();
    }

    std::string picture(const std::string& name, int w, int h, engine::Color4B color) {
        testkit::writePng(pictures, name, w, h, color);
        return name;
    }

    testkit::TempFolder pictures;
    std::optional<GameSession> session;   // live from SetUp to TearDown
    engine::Director* director = nullptr; // owned by the session
    engine::SdlRenderer* sdl = nullptr; // owned by the director
    engine::Scene* scene = nullptr;

private:
    engine::Size window_;
};

// A pixel of a frame at scene coordinates (y up).
inline engine::Color4B pixelAt(const engine::Image& image, int x, int y) {
    const int row = image.getHeight() - 1 - y;
    const std::uint8_t* p = &image.getData()[(static_cast<std::size_t>(row) * image.getWidth() + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// How many pixels of a scene rectangle (y up, inclusive of its bottom-left, exclusive of its
// top-right) pass `test`.
template <typename Test> int countPixels(const engine::Image& image, engine::Rect r, Test test) {
    int n = 0;
    for (int y = static_cast<int>(r.getMinY()); y < static_cast<int>(r.getMaxY()); ++y)
        for (int x = static_cast<int>(r.getMinX()); x < static_cast<int>(r.getMaxX()); ++x)
            if (x >= 0 && y >= 0 && x < image.getWidth() && y < image.getHeight() &&
                test(pixelAt(image, x, y)))
                ++n;
    return n;
}

inline bool isBlack(engine::Color4B c) {
    return c.r < 8 && c.g < 8 && c.b < 8;
}
