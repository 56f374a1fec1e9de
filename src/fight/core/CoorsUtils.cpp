/*
 * Maps between physics and screen space with one scale and offset; physics sizes are halves, so at
 * scale 32 a half width of 0.5 is 32 pixels.
 */
#include "fight/core/CoorsUtils.h"

#include "engine/base/PortableMath.h"

#include <cmath>

engine::Vec2 CoorsUtils::getScreenCoorsFromBox2D(b2Vec2 p, float angle, float scale, float offsetX,
                                                 float offsetY, engine::Vec2 anchor, bool addAnchor) {
    float x = offsetX + p.x * scale;
    float y = offsetY + p.y * scale;
    if (addAnchor) {
        x += anchor.x;
        y += anchor.y;
    }
    // Subtracts the anchor rotated by `angle`. With `addAnchor` and angle 0 the two cancel out; at
    // a quarter turn, anchor (10, 4) moves the point by (14, -6).
    if (anchor.x != 0.0f || anchor.y != 0.0f) {
        float c = engine::portable::cos(angle);
        float s = engine::portable::sin(angle);
        x = x + s * anchor.y - c * anchor.x;
        y = y - s * anchor.x - c * anchor.y;
    }
    return {x, y};
}

engine::Size CoorsUtils::getScreenSizeFromBox2D(b2Vec2 halfSize, float scale) {
    return {2.0f * halfSize.x * scale, 2.0f * halfSize.y * scale};
}

b2Vec2 CoorsUtils::getBox2DCoorsFromScreen(engine::Vec2 p, float scale, float offsetX, float offsetY) {
    return {(p.x - offsetX) / scale, (p.y - offsetY) / scale};
}

b2Vec2 CoorsUtils::getBox2DSizeFromScreen(engine::Size s, float scale) {
    return {s.width / (2.0f * scale), s.height / (2.0f * scale)};
}
