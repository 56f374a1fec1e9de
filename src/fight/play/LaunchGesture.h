#pragma once

#include "engine/base/Vec2.h"
#include "engine/events/Gesture.h"

// The drag that launches the hero at an aim, as every player made of code draws it: down at
// `from`, four moves to twice the shortest drag that launches, away from the aim (the fight
// aims from the end of the drag back to its start), and up there; one event a frame. Angles
// are in radians, 0 right, π/2 straight up; points in scene coordinates.
//
//     director->getTouchQueue().pushGesture(LaunchGesture::aimedAt(windowMiddle, angle));
struct LaunchGesture {
    static constexpr int kMoves = 4;
    // The drag's length in shortest launching drags.
    static constexpr float kLengthFactor = 2.0f;

    static engine::Gesture aimedAt(engine::Vec2 from, float angle);
    // Where that drag ends.
    static engine::Vec2 dragEnd(engine::Vec2 from, float angle);
};
