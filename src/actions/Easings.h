#pragma once

// The curves of normalised time that the sprites pass to `CustomEase`. Plain functions, so
// they exist before any code runs.
struct Easings {
    using Curve = float (*)(float);

    // Overshoots to about 1.1 near t = 0.58 and settles at 1.
    static float backOut(float t);
    static float linear(float t);
    // Three hops of height 1, 0.75 and 0.5, back at 0 between them and at the end.
    static float jumping(float t);

    static constexpr Curve kBackOut = &backOut;
    static constexpr Curve kLinear = &linear;
    static constexpr Curve kJumping = &jumping;
};
