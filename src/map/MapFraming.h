#pragma once

#include "map/MapProjection.h"

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

// Where the map screen centres its view to show a map point: on the point itself while the
// view there shows the island alone; else moved toward the island's middle just as far as it
// takes for the view to show no sky beside the island, and never so far that the point comes
// nearer the view's edges than the margins. An island smaller than the view is shown
// centred on the point, as the sky beside it cannot be helped.
class MapFraming {
public:
    // The grid's cells, x from minX to maxX and y from minY to maxY.
    struct Cells {
        int minX = 0, minY = 0, maxX = 0, maxY = 0;
    };
    // Pixels the point keeps from the view's sides, bottom and top.
    struct Margins {
        float side = 0.0f, bottom = 0.0f, top = 0.0f;
    };

    MapFraming(const MapProjection& projection, Cells cells, engine::Size view, Margins margins);

    // The map point to put at the view's middle.
    engine::Vec2 centreFor(engine::Vec2 point) const;
    // Whether a view centred there shows the island's ground in every corner.
    bool showsOnlyIsland(engine::Vec2 centre) const;
    engine::Vec2 islandMiddle() const;
    // Whether a map point lies on the island's ground (the grid's diamonds).
    bool onIsland(engine::Vec2 point) const;

private:
    // How far toward the island's middle (0: not at all, 1: all the way) the centre may move
    // with the point kept inside the margins.
    float reach(engine::Vec2 toMiddle) const;

    MapProjection projection_;
    Cells cells_;
    engine::Size view_;
    Margins margins_;
};
