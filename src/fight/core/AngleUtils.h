#pragma once

// Angle wrapping and the snapping of an aim to one of 101 evenly spaced angles.
class AngleUtils {
public:
    static constexpr int kAnglesCount = 100;

    // Into (0, 2π]: 0 gives 2π, negative angles move up by whole turns.
    static float rad0to2Pi(float a);
    // low + (high − low) ÷ 100 × index.
    static float getAngle(int index, float low, float high);
    // Wraps, clamps to [low, high] and snaps down to one of the 101 steps.
    static float angleToRange(float a, float low, float high);
};
