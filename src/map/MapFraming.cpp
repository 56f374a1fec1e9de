#include "map/MapFraming.h"

#include <algorithm>
#include <cmath>

MapFraming::MapFraming(const MapProjection& projection, Cells cells, engine::Size view, Margins margins)
    : projection_(projection), cells_(cells), view_(view), margins_(margins) {}

bool MapFraming::onIsland(engine::Vec2 p) const {
    const float hw = projection_.getHalfWidth(), hh = projection_.getHalfHeight();
    if (hw <= 0.0f || hh <= 0.0f)
        return false;
    // Back through the projection: a cell's diamond hangs below its point, so cell (x, y)
    // covers the grid positions from (x − 1, y − 1) to (x, y).
    const float diff = (p.x - hw) / hw + static_cast<float>(projection_.getMinDiff());
    const float sum = p.y / hh + static_cast<float>(projection_.getMinSum());
    const float x = 0.5f * (sum + diff), y = 0.5f * (sum - diff);
    return x >= static_cast<float>(cells_.minX - 1) && x <= static_cast<float>(cells_.maxX) &&
           y >= static_cast<float>(cells_.minY - 1) && y <= static_cast<float>(cells_.maxY);
}

bool MapFraming::showsOnlyIsland(engine::Vec2 c) const {
    const float w = 0.5f * view_.width, h = 0.5f * view_.height;
    return onIsland({c.x - w, c.y - h}) && onIsland({c.x + w, c.y - h}) && onIsland({c.x - w, c.y + h}) &&
           onIsland({c.x + w, c.y + h});
}

engine::Vec2 MapFraming::islandMiddle() const {
    const float x = 0.5f * static_cast<float>(cells_.minX - 1 + cells_.maxX);
    const float y = 0.5f * static_cast<float>(cells_.minY - 1 + cells_.maxY);
    return projection_.coorFromPos({x, y, 0.0f});
}

float MapFraming::reach(engine::Vec2 toMiddle) const {
    // The centre moves by t × toMiddle; the point moves the other way in the view.
    float t = 1.0f;
    const float side = std::max(0.0f, 0.5f * view_.width - margins_.side);
    if (std::fabs(toMiddle.x) > 0.0f)
        t = std::min(t, side / std::fabs(toMiddle.x));
    // Up: the point sinks toward the bottom margin; down: it rises toward the top one.
    const float room =
        toMiddle.y > 0.0f ? 0.5f * view_.height - margins_.bottom : 0.5f * view_.height - margins_.top;
    if (std::fabs(toMiddle.y) > 0.0f)
        t = std::min(t, std::max(0.0f, room) / std::fabs(toMiddle.y));
    return t;
}

engine::Vec2 MapFraming::centreFor(engine::Vec2 point) const {
    const engine::Vec2 middle = islandMiddle();
    if (showsOnlyIsland(point) || !showsOnlyIsland(middle))
        return point;
    const engine::Vec2 toMiddle = middle - point;
    const float most = reach(toMiddle);
    auto at = [&](float t) { return point + toMiddle * t; };
    if (!showsOnlyIsland(at(most)))
        return at(most);
    // The centres that show the island alone are a convex set holding the middle, so along the
    // way they are one stretch up to it: find where it begins.
    float lo = 0.0f, hi = most;
    for (int i = 0; i < 24; ++i) {
        const float mid = 0.5f * (lo + hi);
        (showsOnlyIsland(at(mid)) ? hi : lo) = mid;
    }
    return at(hi);
}
