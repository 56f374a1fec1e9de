#pragma once

#include "data/BaseSpriteDef.h"

#include <memory>

// A positioned piece of map art: a grid position and the art drawn there.
class Pixel {
public:
    Pixel() = default;
    Pixel(float gridX, float gridY, float gridZ, std::unique_ptr<BaseSpriteDef> art)
        : x(gridX), y(gridY), z(gridZ), spriteDef(std::move(art)) {}
    virtual ~Pixel() = default;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    // May be null: such an object gives no cell.
    std::unique_ptr<BaseSpriteDef> spriteDef;
};
