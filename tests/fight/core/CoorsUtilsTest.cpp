/*
 * Checks the conversions of sizes and points between Box2D units and screen pixels, in both
 * directions, with values that come out exact.
 */
#include "fight/core/CoorsUtils.h"

#include <gtest/gtest.h>

TEST(CoorsUtilsTest, ConvertsBetweenPhysicsAndScreen) {
    // Box2D sizes are half extents, hence the doubling: 1.0 * 2 * 100 = 200.
    EXPECT_EQ(CoorsUtils::getScreenSizeFromBox2D(b2Vec2(1.0f, 0.5f), 100.0f), engine::Size(200.0f, 100.0f));
    EXPECT_EQ(CoorsUtils::getBox2DSizeFromScreen(engine::Size(200.0f, 100.0f), 100.0f), b2Vec2(1.0f, 0.5f));
    // Scale 10 with offsets 100 and 200: x = 1 * 10 + 100 = 110, y = -2 * 10 + 200 = 180.
    EXPECT_EQ(CoorsUtils::getScreenCoorsFromBox2D(b2Vec2(1.0f, -2.0f), 0.0f, 10.0f, 100.0f, 200.0f,
                                                  engine::Vec2::ZERO, true),
              engine::Vec2(110.0f, 180.0f));
    EXPECT_EQ(CoorsUtils::getBox2DCoorsFromScreen(engine::Vec2(110.0f, 180.0f), 10.0f, 100.0f, 200.0f),
              b2Vec2(1.0f, -2.0f));
    // An anchor added and then taken off unrotated leaves the point where it was.
    EXPECT_EQ(CoorsUtils::getScreenCoorsFromBox2D(b2Vec2(1.0f, 1.0f), 0.0f, 10.0f, 0.0f, 0.0f,
                                                  engine::Vec2(5.0f, 5.0f), true),
              engine::Vec2(10.0f, 10.0f));
}
