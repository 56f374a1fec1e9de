#include "map/MapProjection.h"

#include <gtest/gtest.h>

namespace {
// The projection of a 1600 profile over x − y in -3..2 and x + y in 0..6.
MapProjection projection() {
    MapProjection p;
    p.setExtents(1600, 2, -3, 6, 0);
    return p;
}
} // namespace

TEST(MapProjectionTest, TheCellScaleFollowsTheDesignedSize) {
    MapProjection p = projection();
    EXPECT_FLOAT_EQ(p.getCellScale(), 1600.0f / 3200.0f * 960.0f * 0.5f / 0.819f);
    EXPECT_FLOAT_EQ(p.getHalfWidth(), 240.0f);
    EXPECT_FLOAT_EQ(p.getHalfHeight(), static_cast<float>(0.574 * static_cast<double>(p.getCellScale())));
    EXPECT_FLOAT_EQ(p.getMapSize().width, 240.0f * 7);
    EXPECT_FLOAT_EQ(p.getMapSize().height, p.getHalfHeight() * 8);
}

TEST(MapProjectionTest, StepsInXAndYGoUpToTheRightAndToTheLeft) {
    MapProjection p = projection();
    const float hw = p.getHalfWidth(), hh = p.getHalfHeight();
    const engine::Vec2 origin = p.coorFromPos({0, 0, 0});
    EXPECT_EQ(origin, (engine::Vec2{hw + hw * 3, 0}));
    EXPECT_EQ(p.coorFromPos({1, 0, 0}), (engine::Vec2{origin.x + hw, hh}));
    EXPECT_EQ(p.coorFromPos({0, 1, 0}), (engine::Vec2{origin.x - hw, hh}));
    EXPECT_FLOAT_EQ(p.coorFromPos({0, 0, 1}).y, p.getCellScale());
}

TEST(MapProjectionTest, NearerCellsDrawOverFartherOnes) {
    MapProjection p = projection();
    EXPECT_EQ(p.zOrderFromPos({0, 0, 0}), 26);
    EXPECT_EQ(p.zOrderFromPos({1, 0, 0}), 24);
    EXPECT_EQ(p.zOrderFromPos({3, 3, 0}), 14);
}

TEST(MapProjectionTest, APointGivesTheCellItFallsIn) {
    MapProjection p;
    p.setExtents(1600, 0, 0, 0, 0);
    const float hw = p.getHalfWidth(), hh = p.getHalfHeight();
    // u = 1, v = -1: whole numbers stay.
    EXPECT_EQ(p.posFromCoors({2 * hw, 2 * hh}), (engine::Vec3{1, -1, 0}));
    // u = 2.55: 2u truncates to 5, odd, so u + 1; v = -0.55 is left alone; both truncated.
    EXPECT_EQ(p.posFromCoors({3.1f * hw, 4.0f * hh}), (engine::Vec3{3, 0, 0}));
    EXPECT_EQ(p.posFromCoors({0, 0}), (engine::Vec3{-1, -1, 0}));
    // Before the ranges are known there is no cell size to divide by.
    EXPECT_EQ(MapProjection().posFromCoors({10, 10}), (engine::Vec3{}));
}
