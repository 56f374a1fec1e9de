#include "map/MapFraming.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A 20 × 20 island at the 720 profile (a cell 216 pixels across), seen in a phone's window.
constexpr engine::Size kView{720.0f, 1280.0f};
constexpr MapFraming::Cells kIsland{0, 0, 19, 19};

MapProjection projection(int cells) {
    MapProjection p;
    p.setExtents(720, static_cast<float>(cells - 1), static_cast<float>(1 - cells),
                 static_cast<float>(2 * cells - 2), 0.0f);
    return p;
}

engine::Vec2 cellPoint(const MapProjection& p, float x, float y) {
    return p.coorFromPos({x, y, 0.0f});
}

} // namespace

TEST(MapFramingTest, AViewThatShowsTheIslandAloneStaysOnThePoint) {
    const MapProjection p = projection(20);
    const MapFraming framing(p, kIsland, kView, {100.0f, 300.0f, 300.0f});
    for (engine::Vec2 point : {framing.islandMiddle(), cellPoint(p, 12, 8), cellPoint(p, 6, 9)}) {
        ASSERT_TRUE(framing.showsOnlyIsland(point));
        EXPECT_EQ(framing.centreFor(point), point);
    }
}

TEST(MapFramingTest, AtTheIslandsEdgeTheViewMovesInJustFarEnoughToShowNoSky) {
    const MapProjection p = projection(20);
    // With margins that allow it, the view moves until it shows the island alone, and no less:
    // from points on the way from the island's middle to its corners (the side corners are
    // too narrow for a portrait view, so from halfway).
    const MapFraming framing(p, kIsland, kView, {0.0f, 0.0f, 0.0f});
    const engine::Vec2 middle = framing.islandMiddle();
    struct Way {
        engine::Vec2 corner;
        float part;
    };
    for (Way way : {Way{cellPoint(p, 0, 0), 0.75f}, Way{cellPoint(p, 19, 19), 0.75f},
                    Way{cellPoint(p, 19, 0), 0.5f}, Way{cellPoint(p, 0, 19), 0.5f}}) {
        const engine::Vec2 point = middle + (way.corner - middle) * way.part;
        SCOPED_TRACE(testing::Message() << point.x << ", " << point.y);
        ASSERT_FALSE(framing.showsOnlyIsland(point));
        const engine::Vec2 centre = framing.centreFor(point);
        EXPECT_TRUE(framing.showsOnlyIsland(centre));
        EXPECT_FALSE(framing.showsOnlyIsland(point + (centre - point) * 0.97f));
        // Toward the island's middle.
        const engine::Vec2 toMiddle = framing.islandMiddle() - point, moved = centre - point;
        EXPECT_NEAR(toMiddle.x * moved.y - toMiddle.y * moved.x, 0.0f, 1.0f);
        EXPECT_GT(toMiddle.x * moved.x + toMiddle.y * moved.y, 0.0f);
    }
}

TEST(MapFramingTest, ThePointNeverComesNearerTheViewsEdgesThanTheMargins) {
    const MapProjection p = projection(20);
    const MapFraming::Margins margins{250.0f, 400.0f, 500.0f};
    const MapFraming framing(p, kIsland, kView, margins);
    for (engine::Vec2 point :
         {cellPoint(p, 0, 0), cellPoint(p, 19, 19), cellPoint(p, 19, 0), cellPoint(p, 1, 1)}) {
        SCOPED_TRACE(testing::Message() << point.x << ", " << point.y);
        const engine::Vec2 centre = framing.centreFor(point);
        // The point as the view shows it, from its bottom left corner.
        const engine::Vec2 shown = point - centre + engine::Vec2{0.5f * kView.width, 0.5f * kView.height};
        EXPECT_GE(shown.x, margins.side - 0.5f);
        EXPECT_LE(shown.x, kView.width - margins.side + 0.5f);
        EXPECT_GE(shown.y, margins.bottom - 0.5f);
        EXPECT_LE(shown.y, kView.height - margins.top + 0.5f);
    }
    // At the near corner the margin stops the view before the sky is gone.
    const engine::Vec2 corner = cellPoint(p, 0, 0);
    EXPECT_FALSE(framing.showsOnlyIsland(framing.centreFor(corner)));
    EXPECT_NE(framing.centreFor(corner), corner);
}

TEST(MapFramingTest, AnIslandSmallerThanTheViewIsShownOnThePoint) {
    const MapProjection p = projection(3);
    const MapFraming framing(p, {0, 0, 2, 2}, kView, {0.0f, 0.0f, 0.0f});
    for (engine::Vec2 point : {cellPoint(p, 0, 0), cellPoint(p, 2, 2), framing.islandMiddle()})
        EXPECT_EQ(framing.centreFor(point), point);
}

TEST(MapFramingTest, TheIslandIsTheGridsDiamondsHangingBelowTheirPoints) {
    const MapProjection p = projection(20);
    const MapFraming framing(p, kIsland, kView, {});
    const float hh = p.getHalfHeight();
    // The near corner cell's diamond: its point on top, its bottom corner two half heights below.
    const engine::Vec2 near = cellPoint(p, 0, 0);
    EXPECT_TRUE(framing.onIsland(near));
    EXPECT_TRUE(framing.onIsland(near - engine::Vec2{0.0f, 1.9f * hh}));
    EXPECT_FALSE(framing.onIsland(near - engine::Vec2{0.0f, 2.1f * hh}));
    // Above the far corner's point lies sky.
    const engine::Vec2 far = cellPoint(p, 19, 19);
    EXPECT_TRUE(framing.onIsland(far - engine::Vec2{0.0f, 0.1f * hh}));
    EXPECT_FALSE(framing.onIsland(far + engine::Vec2{0.0f, 0.1f * hh}));
}
