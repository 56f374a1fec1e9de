/*
 * Builds the event lists for a finger's tap or straight drag.
 */
#include "engine/events/Gesture.h"

#include <cassert>

namespace engine {

Gesture Gesture::tap(Vec2 at) {
    return {{{TouchPhase::Began, at}, {TouchPhase::Ended, at}}};
}

Gesture Gesture::drag(Vec2 from, Vec2 to, int moves) {
    assert(moves > 0);
    if (moves < 1)
        moves = 1;
    Gesture gesture;
    gesture.touches.push_back({TouchPhase::Began, from});
    for (int i = 1; i <= moves; ++i)
        gesture.touches.push_back(
            {TouchPhase::Moved, from + (to - from) * (static_cast<float>(i) / static_cast<float>(moves))});
    // Repeats the last computed point, not `to`: rounding in from + (to - from) * 1 can leave the
    // two slightly apart.
    gesture.touches.push_back({TouchPhase::Ended, gesture.touches.back().location});
    return gesture;
}

} // namespace engine
