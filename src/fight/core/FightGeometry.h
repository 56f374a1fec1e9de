#pragma once

#include "engine/base/Size.h"

// Where a fight's physics world lies on its screen: pixels per physics unit, and the physics
// origin in screen pixels, the middle of the window in whole pixels. The fight screen works it
// out from its window and the display profile and hands it to its sprites and presenter; the
// fight's recording reads it from the screen, and the headless driver lays out its own the same
// way.
struct FightGeometry {
    // A physics unit is a twentieth of the art's designed width.
    static constexpr int kDesignedWidthsPerUnit = 20;

    int scale = 0;
    int originX = 0;
    int originY = 0;

    // `scale` pixels a unit, the origin in the middle of `window`.
    static constexpr FightGeometry centredIn(engine::Size window, int scale) {
        return {scale, static_cast<int>(0.5f * window.width), static_cast<int>(0.5f * window.height)};
    }
    // The fight screen's layout in a window of `window` pixels at a display profile of
    // `designedSize`.
    static constexpr FightGeometry forScreen(engine::Size window, int designedSize) {
        return centredIn(window, designedSize / kDesignedWidthsPerUnit);
    }
};
