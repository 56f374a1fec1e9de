#pragma once

#include "engine/base/Vec2.h"
#include "engine/events/Event.h"

#include <vector>

namespace engine {

// One event of a gesture, in scene coordinates (y up).
struct GestureTouch {
    TouchPhase phase = TouchPhase::Began;
    Vec2 location;
};

// What one finger does, one event a frame, in scene coordinates: a tap, or a drag along a
// straight line. Made by code that plays in a finger's place; a `TouchQueue` delivers it.
//
//     Gesture::drag({360, 640}, {360, 496}, 4);   // down, four moves, up: six frames
struct Gesture {
    std::vector<GestureTouch> touches;

    // Down at `at` and, a frame later, up there.
    static Gesture tap(Vec2 at);
    // Down at `from`, `moves` evenly spaced moves, the last one at `to`, and up where the last
    // move left the finger.
    static Gesture drag(Vec2 from, Vec2 to, int moves);
};

} // namespace engine
