// The portable sine, cosine and arc tangent: close to the true values, exact where the true
// value is a float, and the same bits on every CPU (the ARM64 build runs these same tests, so
// the pinned fingerprints below hold on both).
#include "engine/base/PortableMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

using engine::portable::atan2;
using engine::portable::cos;
using engine::portable::sin;

std::uint32_t bitsOf(float f) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

// How many floats lie between a and b.
std::int64_t floatsApart(float a, float b) {
    // Maps the bits to integers that rise with the float's value, since a negative float's raw
    // bits grow as it falls. The negative float nearest zero, bits 0x80000001, becomes -1, and
    // -0.0 becomes 0 like +0.0, so neighbours are one apart even across zero. Sixty-four bits
    // leave room for the difference of two such values.
    auto ordered = [](float f) {
        const std::int64_t bits = bitsOf(f);
        return bits & 0x80000000 ? 0x80000000 - bits : bits;
    };
    return std::llabs(ordered(a) - ordered(b));
}

// FNV-1a over the bits of a sequence of floats.
struct Fingerprint {
    std::uint64_t value = 0xcbf29ce484222325ull;
    void add(float f) {
        const std::uint32_t bits = bitsOf(f);
        // Takes the low byte first by shifting, so the result does not depend on the CPU's byte
        // order. The product wraps at 64 bits, and the order of the add calls matters.
        for (int i = 0; i < 4; ++i)
            value = (value ^ ((bits >> (8 * i)) & 0xffu)) * 0x100000001b3ull;
    }
};

TEST(PortableMathTest, SineAndCosineAreWithinOneFloatOfTheTrueValueOverTheFightsAngles) {
    std::int64_t worstSin = 0, worstCos = 0;
    for (int i = -200000; i <= 200000; ++i) {
        const float x = static_cast<float>(i) * 1.0e-4f; // -20 .. 20 radians
        // Widening is exact, so the reference is computed for the rounded x that the function
        // under test gets, not for the decimal i * 1.0e-4.
        const long double lx = x;
        // Plain sin is the portable one through the using declaration; std::sin is the reference,
        // rounded to float only at the end.
        worstSin = std::max(worstSin, floatsApart(sin(x), static_cast<float>(std::sin(lx))));
        worstCos = std::max(worstCos, floatsApart(cos(x), static_cast<float>(std::cos(lx))));
    }
    EXPECT_LE(worstSin, 1);
    EXPECT_LE(worstCos, 1);
}

TEST(PortableMathTest, ArcTangentIsWithinOneFloatOfTheTrueValueAllRoundTheCircle) {
    std::int64_t worst = 0;
    for (int i = 0; i < 100000; ++i) {
        const double turn = static_cast<double>(i) / 100000.0 * 6.283185307179586;
        // The factors 1 to 7 and 1 to 5 move the point off the unit circle, at i = 6 by 7 and 2.
        // The angle is then no longer turn, so the truth is taken from the scaled y and x.
        const float y = static_cast<float>(std::sin(turn)) * (1.0f + static_cast<float>(i % 7));
        const float x = static_cast<float>(std::cos(turn)) * (1.0f + static_cast<float>(i % 5));
        const float truth =
            static_cast<float>(std::atan2(static_cast<long double>(y), static_cast<long double>(x)));
        worst = std::max(worst, floatsApart(atan2(y, x), truth));
    }
    EXPECT_LE(worst, 1);
}

TEST(PortableMathTest, DoublesAreCloseToTheTrueValue) {
    for (double x : {-1.0e5, -7.5, -1.0, -1.0e-9, 0.5, 1.0, 2.5, 3.14159, 100.0, 1.0e5, 3.0e6}) {
        // The allowed error grows with the argument: 4.5e-16 at 0.5, but about 3e-10 at 3.0e6.
        EXPECT_NEAR(sin(x), static_cast<double>(std::sin(static_cast<long double>(x))),
                    4e-16 + 1e-16 * std::fabs(x))
            << x;
        EXPECT_NEAR(cos(x), static_cast<double>(std::cos(static_cast<long double>(x))),
                    4e-16 + 1e-16 * std::fabs(x))
            << x;
    }
    for (double t : {-1.0e6, -3.0, -1.0, -0.2, 1.0e-12, 0.3, 1.0, 2.0, 1.0e8})
        EXPECT_NEAR(atan2(t, 1.0), static_cast<double>(std::atan(static_cast<long double>(t))), 3e-16) << t;
}

TEST(PortableMathTest, SpecialValuesAreThoseOfTheCLibrary) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double y, x;
    };
    // The signs of zeros choose the result: (0.0, -1.0) gives pi and (-0.0, -1.0) gives -pi.
    for (Case c : {Case{0.0, 1.0},  Case{-0.0, 1.0}, Case{0.0, -1.0},  Case{-0.0, -1.0}, Case{0.0, 0.0},
                   Case{-0.0, 0.0}, Case{0.0, -0.0}, Case{-0.0, -0.0}, Case{1.0, 0.0},   Case{-1.0, -0.0},
                   Case{inf, inf},  Case{-inf, inf}, Case{inf, -inf},  Case{-inf, -inf}, Case{1.0, inf},
                   Case{-1.0, inf}, Case{1.0, -inf}, Case{-1.0, -inf}, Case{inf, 1.0},   Case{-inf, -1.0}}) {
        const double expected = std::atan2(c.y, c.x), actual = atan2(c.y, c.x);
        EXPECT_EQ(actual, expected) << "atan2(" << c.y << ", " << c.x << ")";
        // EXPECT_EQ holds -0.0 and 0.0 equal, so the sign needs its own check, as for (-0.0, 1.0).
        EXPECT_EQ(std::signbit(actual), std::signbit(expected)) << "atan2(" << c.y << ", " << c.x << ")";
    }
    EXPECT_TRUE(std::isnan(atan2(nan, 1.0)));
    EXPECT_TRUE(std::isnan(atan2(1.0, nan)));
    for (double x : {inf, -inf, nan}) {
        EXPECT_TRUE(std::isnan(sin(x))) << x;
        EXPECT_TRUE(std::isnan(cos(x))) << x;
    }
    EXPECT_EQ(sin(0.0f), 0.0f);
    EXPECT_TRUE(std::signbit(sin(-0.0f)));
    EXPECT_EQ(cos(0.0f), 1.0f);
}

// The bits themselves, pinned: a CPU or a compiler that rounds one step otherwise (a fused
// multiply-add, say) changes these fingerprints, and so would change a fight.
TEST(PortableMathTest, TheBitsAreTheSameOnEveryCpu) {
    Fingerprint sines, cosines, angles;
    for (int i = -50000; i <= 50000; ++i) {
        const float x = static_cast<float>(i) * 3.7e-4f;
        sines.add(sin(x));
        cosines.add(cos(x));
        // The half and the quarter keep both arguments off zero. The remainder takes the sign of
        // i, so y runs from -918.5 to 305.5, and all four quadrants occur.
        angles.add(atan2(static_cast<float>(i % 613) - 306.5f, static_cast<float>(i % 409) - 204.25f));
    }
    EXPECT_EQ(sines.value, 0xabb5fe251c61cbd9ull) << std::hex << sines.value;
    EXPECT_EQ(cosines.value, 0x39626a69d81e74c8ull) << std::hex << cosines.value;
    EXPECT_EQ(angles.value, 0x1d5339ca269d93d7ull) << std::hex << angles.value;
}

} // namespace
