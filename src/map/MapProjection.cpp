/*
 * Converts between grid and map coordinates with one cell scale and the grid's ranges. Until
 * setExtents has run the scale is zero, so sizes and positions collapse to zero.
 */
#include "map/MapProjection.h"

#include "base/UniResourcesHelper.h"

namespace {
float roundOff(float v) {
    // trunc(2u) odd and positive: the half cell above belongs to the next cell.
    if (static_cast<int32_t>(2.0f * v) % 2 == 1)
        v += 1.0f;
    return static_cast<float>(static_cast<int32_t>(v));
}
} // namespace

void MapProjection::setExtents(int designedSize, float maxDiff, float minDiff, float maxSum, float minSum) {
    // Dividing by 0.819 cancels the factor in getHalfWidth: at the full designed width, half a
    // cell is 480 wide.
    cellScale_ = static_cast<float>(designedSize) / UniResourcesHelper::kMaxDesignedWidth * 960.0f * 0.5f / 0.819f;
    maxDiff_ = static_cast<int32_t>(maxDiff);
    minDiff_ = static_cast<int32_t>(minDiff);
    maxSum_ = static_cast<int32_t>(maxSum);
    minSum_ = static_cast<int32_t>(minSum);
}

float MapProjection::getHalfWidth() const {
    return 0.819f * cellScale_;
}

float MapProjection::getHalfHeight() const {
    return static_cast<float>(0.574 * static_cast<double>(cellScale_));
}

engine::Size MapProjection::getMapSize() const {
    return {getHalfWidth() * static_cast<float>((maxDiff_ - minDiff_) + 2),
            getHalfHeight() * static_cast<float>((maxSum_ - minSum_) + 2)};
}

engine::Vec2 MapProjection::coorFromPos(engine::Vec3 p) const {
    const float hw = getHalfWidth(), hh = getHalfHeight();
    // The smallest x − y lands one half width in from the left edge.
    return {hw + hw * ((p.x - p.y) - static_cast<float>(minDiff_)),
            hh * ((p.x + p.y) - static_cast<float>(minSum_)) + cellScale_ * p.z};
}

int MapProjection::zOrderFromPos(engine::Vec3 p) const {
    // With a maxSum_ of 10, a sum of 10 gives 22 and a sum of 9 gives 24.
    return static_cast<int>(2.0f * (2.0f * static_cast<float>(maxSum_) - (p.x + p.y) + 1.0f));
}

engine::Vec3 MapProjection::posFromCoors(engine::Vec2 c) const {
    // The half sizes divide below, so an unset scale returns the origin.
    if (cellScale_ <= 0.0f)
        return {};
    const float a = c.x / getHalfWidth(), b = c.y / getHalfHeight();
    const float u = (a + b) * 0.5f - 1.0f, v = (b - a) * 0.5f - 1.0f;
    return {roundOff(u), roundOff(v), 0.0f};
}
