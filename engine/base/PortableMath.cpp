#include "engine/base/PortableMath.h"

#include <cmath>

namespace engine::portable {

namespace {

constexpr double kPi = 3.14159265358979311600e+00;
constexpr double kHalfPi = 1.57079632679489655800e+00;
constexpr double kTwoOverPi = 6.36619772367581382433e-01;
constexpr double kTwoPi = 6.28318530717958623200e+00;
// pi/2 in three parts, the first two of 33 bits, so that k times each is exact for |k| < 2^20.
constexpr double kHalfPi1 = 1.57079632673412561417e+00;
constexpr double kHalfPi2 = 6.07710050630396597660e-11;
constexpr double kHalfPi3 = 2.02226624871116645580e-21;
// Past this the quadrant count k no longer fits the exact products above.
constexpr double kReduceLimit = 1.0e6;

// x reduced to r in about [-pi/4, pi/4] with x = r + k pi/2; returns k mod 4.
int reduce(double x, double& r) {
    if (std::fabs(x) > kReduceLimit)
        x = std::fmod(x, kTwoPi); // exact, so the same everywhere (if less accurate this far out)
    const double k = std::floor(x * kTwoOverPi + 0.5);
    r = ((x - k * kHalfPi1) - k * kHalfPi2) - k * kHalfPi3;
    const long long quadrant = static_cast<long long>(k) % 4;
    return static_cast<int>(quadrant < 0 ? quadrant + 4 : quadrant);
}

// Taylor series on |r| <= pi/4 (the first term left out is below 1e-19), by Horner in r^2.
double sinKernel(double r) {
    const double z = r * r;
    double p = 1.0 / 355687428096000.0; // 1/17!
    p = p * z - 1.0 / 1307674368000.0;  // 1/15!
    p = p * z + 1.0 / 6227020800.0;     // 1/13!
    p = p * z - 1.0 / 39916800.0;       // 1/11!
    p = p * z + 1.0 / 362880.0;         // 1/9!
    p = p * z - 1.0 / 5040.0;           // 1/7!
    p = p * z + 1.0 / 120.0;            // 1/5!
    p = p * z - 1.0 / 6.0;              // 1/3!
    return r + r * z * p;
}

double cosKernel(double r) {
    const double z = r * r;
    double p = -1.0 / 6402373705728000.0; // -1/18!
    p = p * z + 1.0 / 20922789888000.0;   // 1/16!
    p = p * z - 1.0 / 87178291200.0;      // 1/14!
    p = p * z + 1.0 / 479001600.0;        // 1/12!
    p = p * z - 1.0 / 3628800.0;          // 1/10!
    p = p * z + 1.0 / 40320.0;            // 1/8!
    p = p * z - 1.0 / 720.0;              // 1/6!
    p = p * z + 1.0 / 24.0;               // 1/4!
    return 1.0 - 0.5 * z + z * z * p;
}

// atan on [0, 1]: two halvings, atan(t) = 2 atan(t / (1 + sqrt(1 + t^2))), bring t below
// tan(pi/16) < 0.2, where the series' first term left out (t^29 / 29) is below 1e-21.
double atanUnit(double t) {
    for (int i = 0; i < 2; ++i)
        t = t / (1.0 + std::sqrt(1.0 + t * t));
    const double z = t * t;
    double p = 1.0 / 27.0;
    for (int n = 25; n >= 3; n -= 2)
        p = (n % 4 == 3 ? 1.0 : -1.0) / n + z * p;
    // p = 1/3 - z/5 + z^2/7 - ... + z^12/27, so that atan(t) = t - t^3 p.
    return 4.0 * (t - t * z * p);
}

} // namespace

double sin(double x) {
    if (!std::isfinite(x))
        return x - x; // NaN
    if (x == 0.0)
        return x; // with its sign
    double r = 0.0;
    switch (reduce(x, r)) {
    case 0:
        return sinKernel(r);
    case 1:
        return cosKernel(r);
    case 2:
        return -sinKernel(r);
    default:
        return -cosKernel(r);
    }
}

double cos(double x) {
    if (!std::isfinite(x))
        return x - x;
    double r = 0.0;
    switch (reduce(x, r)) {
    case 0:
        return cosKernel(r);
    case 1:
        return -sinKernel(r);
    case 2:
        return -cosKernel(r);
    default:
        return sinKernel(r);
    }
}

double tan(double x) {
    return sin(x) / cos(x);
}

double atan2(double y, double x) {
    if (std::isnan(x) || std::isnan(y))
        return x + y;
    const double ax = std::fabs(x), ay = std::fabs(y);
    double a = 0.0;
    if (ay == 0.0) {
        a = std::signbit(x) ? kPi : 0.0;
    } else if (ax == 0.0) {
        a = kHalfPi;
    } else if (std::isinf(ax) && std::isinf(ay)) {
        a = std::signbit(x) ? 3.0 * kPi / 4.0 : kPi / 4.0;
    } else if (std::isinf(ax)) {
        a = std::signbit(x) ? kPi : 0.0;
    } else if (std::isinf(ay)) {
        a = kHalfPi;
    } else {
        a = ay <= ax ? atanUnit(ay / ax) : kHalfPi - atanUnit(ax / ay);
        if (std::signbit(x))
            a = kPi - a;
    }
    return std::signbit(y) ? -a : a;
}

} // namespace engine::portable
