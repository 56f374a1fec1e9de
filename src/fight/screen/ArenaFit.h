#pragma once

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

// Where the fight's arena sits in a window. The fight lays itself out in window pixels at
// the display profile's scale, its physics origin at the window's centre; its arena layers
// are then scaled about that centre by `scale`, so that the whole arena (walls, rails, the
// hero's finish line) and the pause button above it are as large as the window allows. A
// window of the profile's own shape (its designed size across, 16 : 9 or taller) keeps the
// layout as it is: scale 1, nothing moved.
struct ArenaFit {
    // The part of the screen the arena needs, in design units about its centre: the rails
    // and their caps with a little floor of blue around them.
    static constexpr float kHalfWidth = 1450.0f;
    static constexpr float kHalfHeight = 2312.0f;
    // Room above the arena for the top bar: the pause button's margin, its height and a gap.
    static constexpr float kTopBand = 420.0f;
    // Room the top bar and the pause button need beside the arena where the arena takes the
    // window's full height.
    static constexpr float kSideRoom = 2500.0f;

    float scale = 1.0f;
    // Where the arena layers' own (0, 0) lands in the window.
    engine::Vec2 origin;

    // The fit of a window at a profile of that designed size.
    static ArenaFit forWindow(engine::Size window, int designedSize);

    // A window point in the arena layers' coordinates, and back.
    engine::Vec2 toArena(engine::Vec2 windowPoint) const;
    engine::Vec2 toWindow(engine::Vec2 arenaPoint) const;
};
