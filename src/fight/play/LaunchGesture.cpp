/*
 * Turns an angle into a drag that runs the opposite way: for angle 0 it ends left of `from`, for
 * π/2 straight below it.
 */
#include "fight/play/LaunchGesture.h"

#include "fight/play/WorldPlayPresenter.h"

#include "base/ScaledValue.h"
#include "engine/base/PortableMath.h"

#include <cmath>

engine::Vec2 LaunchGesture::dragEnd(engine::Vec2 from, float angle) {
    const float length = scaledValue(WorldPlayPresenter::kMinDragLength) * kLengthFactor;
    return {from.x - engine::portable::cos(angle) * length, from.y - engine::portable::sin(angle) * length};
}

engine::Gesture LaunchGesture::aimedAt(engine::Vec2 from, float angle) {
    return engine::Gesture::drag(from, dragEnd(from, angle), kMoves);
}
