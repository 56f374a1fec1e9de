// Which display profile's pictures the fight draws its arena with, window by window: the one
// whose designed size is nearest the size the fitted arena is drawn at, and at what pixel scale,
// so that a picture keeps the size the window's own profile gives it.
#include "base/PictureProfile.h"
#include "base/Resolution.h"
#include "fight/screen/ArenaFit.h"

#include "engine/files/FileUtils.h"
#include "support/PngFixture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
    engine::Size window;
    const char* folder; // empty: the window's own profile
    float pixelScale;
};

TEST(PictureProfileTest, TheFightDrawsFromTheProfileNearestTheSizeItsArenaIsDrawnAt) {
    const Case cases[] = {
        // A profile's own window: its own pictures, as the seed drew them.
        {{720, 1280}, "", 1.0f},
        {{1440, 2560}, "", 1.0f},
        {{480, 854}, "", 1.0f},
        // The common phone: the 720 profile's arena drawn 1.5 times as large, at 1080.
        {{1080, 1920}, "pngs/res_3xl/", 720.0f / 1200.0f},
        // The desktop window on a 1080-pixel screen: the 480 profile's drawn at about 607.
        {{607, 1080}, "pngs/res_l/", 480.0f / 640.0f},
        // Landscape: the arena takes the height, drawn far smaller than the profile's size.
        {{1280, 720}, "pngs/res_m/", 720.0f / 480.0f},
        // Wide enough for the top bar beside the arena: drawn at about the profile's own size.
        {{1920, 1080}, "", 1.0f},
        // The smallest window: the smallest profile is the nearest there is.
        {{320, 480}, "", 1.0f},
        {{2160, 3840}, "", 1.0f},
    };
    for (const Case& c : cases) {
        const std::string name =
            std::to_string(int(c.window.width)) + "x" + std::to_string(int(c.window.height));
        SCOPED_TRACE(name);
        const Resolution& own = Resolution::forWindow(c.window.width, c.window.height);
        const ArenaFit fit = ArenaFit::forWindow(c.window, own.threshold);
        const PictureProfile profile = PictureProfile::forDrawnScale(own.threshold, fit.scale);
        EXPECT_EQ(profile.folder, c.folder) << "drawn at " << static_cast<float>(own.threshold) * fit.scale;
        EXPECT_FLOAT_EQ(profile.pixelScale, c.pixelScale);
    }
}

TEST(PictureProfileTest, NearestTakesTheLargerOfTwoAsNearAndClampsAtBothEnds) {
    EXPECT_EQ(Resolution::nearest(960.0f).folder, "res_3xl"); // 240 from 720 and from 1200
    EXPECT_EQ(Resolution::nearest(100.0f).folder, "res_m");
    EXPECT_EQ(Resolution::nearest(9000.0f).folder, "res_6xl");
    EXPECT_EQ(Resolution::nearest(1300.0f).folder, "res_3xl");
}

TEST(PictureProfileTest, APictureTheProfileLacksComesFromTheSearchPathsAtItsOwnSize) {
    testkit::TempFolder root;
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.purge();
    files.setDefaultResourceRootPath(root.path());
    files.setSearchPaths({"pngs/res_xl"});
    testkit::writePng(root, "pngs/res_xl/a.png", 6, 6, {0, 0, 0, 255});
    testkit::writePng(root, "pngs/res_xl/b.png", 6, 6, {0, 0, 0, 255});
    testkit::writePng(root, "pngs/res_3xl/a.png", 10, 10, {0, 0, 0, 255});
    const PictureProfile sharper = PictureProfile::forDrawnScale(720, 1.5f);
    EXPECT_EQ(sharper.source("a.png").file, "pngs/res_3xl/a.png");
    EXPECT_FLOAT_EQ(sharper.source("a.png").pixelScale, 0.6f);
    EXPECT_EQ(sharper.source("b.png").file, "b.png");
    EXPECT_FLOAT_EQ(sharper.source("b.png").pixelScale, 1.0f);
    const PictureProfile own;
    EXPECT_EQ(own.source("a.png").file, "a.png");
    EXPECT_FLOAT_EQ(own.source("a.png").pixelScale, 1.0f);
    files.purge();
}

} // namespace
