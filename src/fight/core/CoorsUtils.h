#pragma once

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

#include <box2d/b2_math.h>

// Conversions between physics units (origin at the arena centre) and screen pixels.
class CoorsUtils {
public:
    // The screen point of a physics point; with an anchor, the anchor turned by `angle` is
    // taken off so that a rotated picture stays centred on its body.
    static engine::Vec2 getScreenCoorsFromBox2D(b2Vec2 p, float angle, float scale, float offsetX,
                                                float offsetY, engine::Vec2 anchor, bool addAnchor);
    static engine::Size getScreenSizeFromBox2D(b2Vec2 halfSize, float scale);
    static b2Vec2 getBox2DCoorsFromScreen(engine::Vec2 p, float scale, float offsetX, float offsetY);
    // Half sizes in physics units.
    static b2Vec2 getBox2DSizeFromScreen(engine::Size s, float scale);
};
