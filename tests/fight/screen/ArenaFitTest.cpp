#include "fight/screen/ArenaFit.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct Case {
    engine::Size window;
    int designed;
};

// The arena's box on the screen at a fit: its design-unit size at the profile's scale, scaled
// about the window's centre.
struct Placed {
    float left, bottom, right, top;
};

Placed arenaOf(const ArenaFit& fit, const Case& c) {
    const float s = static_cast<float>(c.designed) / 3200.0f;
    const engine::Vec2 centre{0.5f * c.window.width, 0.5f * c.window.height};
    const engine::Vec2 low =
        fit.toWindow(centre + engine::Vec2(-ArenaFit::kHalfWidth, -ArenaFit::kHalfHeight) * s);
    const engine::Vec2 high =
        fit.toWindow(centre + engine::Vec2(ArenaFit::kHalfWidth, ArenaFit::kHalfHeight) * s);
    return {low.x, low.y, high.x, high.y};
}

TEST(ArenaFitTest, AProfilesOwnWindowKeepsTheLayoutAsItIs) {
    for (const Case c : {Case{{480, 854}, 480}, Case{{720, 1280}, 720}, Case{{1440, 2560}, 1440},
                         Case{{2000, 3556}, 2000}, Case{{640, 1138}, 640}}) {
        const ArenaFit fit = ArenaFit::forWindow(c.window, c.designed);
        EXPECT_EQ(fit.scale, 1.0f) << c.window.width;
        EXPECT_EQ(fit.origin, engine::Vec2::ZERO) << c.window.width;
    }
}

TEST(ArenaFitTest, EveryWindowHoldsTheWholeArenaAsLargeAsItFits) {
    // From the smallest window to the largest, both ways round, at the profile each one gets.
    const Case cases[] = {
        {{320, 480}, 480},    {{480, 320}, 480},    {{607, 1080}, 480},   {{1080, 607}, 480},
        {{1080, 1920}, 720},  {{1920, 1080}, 720},  {{1280, 720}, 720},   {{720, 1600}, 720},
        {{1199, 1800}, 720},  {{1439, 3200}, 1200}, {{1999, 2200}, 1440}, {{2160, 3840}, 2000},
        {{3840, 2160}, 2000}, {{2000, 2000}, 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.window.width)) + "x" + std::to_string(int(c.window.height)));
        const ArenaFit fit = ArenaFit::forWindow(c.window, c.designed);
        const Placed a = arenaOf(fit, c);
        EXPECT_GE(a.left, -0.01f);
        EXPECT_GE(a.bottom, -0.01f);
        EXPECT_LE(a.right, c.window.width + 0.01f);
        EXPECT_LE(a.top, c.window.height + 0.01f);
        // It nearly reaches the window's sides, or its top and bottom but for the top bar's band
        // (kept below the arena too, so that it stays centred). Nearly: every window keeps the
        // share of the largest fit that a profile's own window has, about 96 %.
        const float s = static_cast<float>(c.designed) / 3200.0f;
        const float widthShare = (a.right - a.left) / c.window.width;
        const float band = 2.0f * ArenaFit::kTopBand * s * fit.scale;
        const float heightShare = (a.top - a.bottom) / c.window.height;
        const float bandedShare = (a.top - a.bottom + band) / c.window.height;
        EXPECT_TRUE(widthShare > 0.95f || heightShare > 0.95f || bandedShare > 0.95f)
            << widthShare << " across, " << heightShare << " high";
        // Round trip of a point.
        const engine::Vec2 p{12.5f, 700.0f};
        EXPECT_NEAR(fit.toArena(fit.toWindow(p)).x, p.x, 1e-3f);
        EXPECT_NEAR(fit.toArena(fit.toWindow(p)).y, p.y, 1e-3f);
        // The arena stays centred.
        EXPECT_NEAR(0.5f * (a.left + a.right), 0.5f * c.window.width, 0.01f);
    }
}

TEST(ArenaFitTest, TheFitIsOneScaleAboutTheWindowsCentre) {
    const ArenaFit fit = ArenaFit::forWindow({1080, 1920}, 720);
    EXPECT_FLOAT_EQ(fit.scale, 1.5f);
    EXPECT_FLOAT_EQ(fit.toWindow({540, 960}).x, 540.0f);
    EXPECT_FLOAT_EQ(fit.toWindow({540, 960}).y, 960.0f);
}

TEST(ArenaFitTest, NoProfileOrNoWindowLeavesTheLayoutAlone) {
    EXPECT_EQ(ArenaFit::forWindow({0, 0}, 720).scale, 1.0f);
    EXPECT_EQ(ArenaFit::forWindow({720, 1280}, 0).scale, 1.0f);
}

} // namespace
