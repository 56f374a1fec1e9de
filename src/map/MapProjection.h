#pragma once

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/base/Vec3.h"

#include <cstdint>

// The world map's isometric projection: grid positions to screen positions inside the map
// node, drawing order by depth, and back. A step of +1 in x goes half a cell right and half a
// cell up, +1 in y half a cell left and half a cell up; cells farther up are farther away and
// drawn first. Set up once the grid reports its ranges.
class MapProjection {
public:
    // The cell scale for the display profile's designed size, and the grid's ranges of
    // x − y and x + y (truncated to whole numbers).
    void setExtents(int designedSize, float maxDiff, float minDiff, float maxSum, float minSum);

    float getCellScale() const { return cellScale_; }
    float getHalfWidth() const;
    float getHalfHeight() const;
    // Room for every cell plus a half cell on each side.
    engine::Size getMapSize() const;

    engine::Vec2 coorFromPos(engine::Vec3 position) const;
    int zOrderFromPos(engine::Vec3 position) const;
    // The grid cell under a map point; the ranges play no part in it.
    engine::Vec3 posFromCoors(engine::Vec2 coordinates) const;

    int32_t getMinDiff() const { return minDiff_; }
    int32_t getMaxDiff() const { return maxDiff_; }
    int32_t getMinSum() const { return minSum_; }
    int32_t getMaxSum() const { return maxSum_; }

private:
    float cellScale_ = 0.0f;
    int32_t minDiff_ = 0;
    int32_t minSum_ = 0;
    int32_t maxDiff_ = 0;
    int32_t maxSum_ = 0;
};
