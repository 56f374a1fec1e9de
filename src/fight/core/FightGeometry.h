#pragma once

#include "engine/base/Size.h"

// Where a fight's physics world lies on its screen: pixels per physics unit, and the physics
// origin in screen pixels, the middle of the window in whole pixels. The fight screen works it
// out from its window and the display profile; the sprites, the presenter, the fight's
// recording and the headless driver take it from there.
struct FightGeometry {
    // A physics unit is a twentieth of the art's designed width.
    static constexpr int kDesignedWidthsPerUnit = 20;

    int scale = 0;
    int originX = 0;
    int originY = 0;

    // The layout of the fight screen of a window of `window` pixels at a display profile of
    // `designedSize`.
    static constexpr FightGeometry forScreen(engine::Size window, int designedSize) {
        return {designedSize / kDesignedWidthsPerUnit, static_cast<int>(0.5f * window.width),
                static_cast<int>(0.5f * window.height)};
    }
};
