/*
 * Computes each curve from t alone, without clamping it, so callers may share the functions
 * freely.
 */
#include "actions/Easings.h"

#include "engine/base/PortableMath.h"

#include <cmath>
#include <numbers>

float Easings::backOut(float t) {
    float u = t - 1.0f;
    // With u running from -1 to 0, t = 0 gives -2.70158 + 1.70158 + 1 = 0.
    return u * u * (u * 2.70158f + 1.70158f) + 1.0f;
}

float Easings::linear(float t) {
    return t;
}

float Easings::jumping(float t) {
    const double x = t;
    const double pi = std::numbers::pi;
    if (x < 0.35)
        return static_cast<float>(engine::portable::sin(x * pi / 0.35));
    if (x < 0.7)
        return static_cast<float>(0.75 * engine::portable::sin((x - 0.35) * pi / 0.35));
    // The last hop is 0.3 wide, not 0.35, hence its own divisor; it peaks at t = 0.85.
    return static_cast<float>(0.5 * engine::portable::sin((x - 0.7) * pi / 0.3));
}
