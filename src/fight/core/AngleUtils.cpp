/*
 * Wraps angles in double precision and snaps them to a grid of 100 equal steps between two limits.
 */
#include "fight/core/AngleUtils.h"

#include "base/GameAssert.h"

#include <algorithm>
#include <cmath>
#include <numbers>

float AngleUtils::rad0to2Pi(float a) {
    constexpr double kTwoPi = 2.0 * std::numbers::pi;
    double r = std::fmod(static_cast<double>(a), kTwoPi);
    return static_cast<float>(r > 0.0 ? r : r + kTwoPi);
}

float AngleUtils::getAngle(int index, float low, float high) {
    // An index above the count still gives its angle; callers clamp before they snap.
    if (index > kAnglesCount)
        gameAssert("getAngle idx=%d is out of range", index);
    return low + (high - low) / kAnglesCount * static_cast<float>(index);
}

float AngleUtils::angleToRange(float a, float low, float high) {
    // Wrapping comes first, so an angle just below zero becomes nearly 2π and clamps to `high`.
    a = std::clamp(rad0to2Pi(a), low, high);
    // Truncates: from 1 to 3, 2.05 gives index 52 and so 2.04.
    int index = static_cast<int>((a - low) / ((high - low) / kAnglesCount));
    return getAngle(index, low, high);
}
