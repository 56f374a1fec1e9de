/*
 * Checks how angles wrap into one turn and how they snap down to a step between two limits.
 */
#include "fight/core/AngleUtils.h"

#include <gtest/gtest.h>

#include <numbers>

TEST(AngleUtilsTest, WrapsIntoZeroToTwoPi) {
    const float pi = std::numbers::pi_v<float>;
    EXPECT_NEAR(AngleUtils::rad0to2Pi(-pi / 2), 3 * pi / 2, 1e-5);
    // Zero comes back as a full turn, so the wrapped range excludes 0 and includes 2 pi.
    EXPECT_NEAR(AngleUtils::rad0to2Pi(0.0f), 2 * pi, 1e-5);
    EXPECT_NEAR(AngleUtils::rad0to2Pi(1.0f), 1.0f, 1e-6);
}

TEST(AngleUtilsTest, SnapsDownToOneOfHundredAndOneSteps) {
    // A step is (high - low) / 100. For 7.0 the wrap leaves 0.717, which is 35 whole steps of
    // 0.02, so 0.7; 0.0 wraps to 2 pi and stops at high.
    struct Case {
        float angle, low, high, expected;
    } cases[] = {{1.0f, 0.0f, 2.0f, 1.0f},
                 {3.5f, 0.0f, 3.0f, 3.0f},
                 {7.0f, 0.0f, 2.0f, 0.7f},
                 {0.0f, 0.3f, 2.8415926f, 2.8415926f},
                 {1.0f, 0.3f, 2.8415926f, 0.3f + 0.025415926f * 27}};
    for (const Case& c : cases)
        EXPECT_NEAR(AngleUtils::angleToRange(c.angle, c.low, c.high), c.expected, 1e-5) << c.angle;
    EXPECT_FLOAT_EQ(AngleUtils::getAngle(150, 0.0f, 2.0f), 3.0f) << "reported, and computed all the same";
}
