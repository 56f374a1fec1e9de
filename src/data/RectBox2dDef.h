/*
 * Keeps a box's half sizes beside the Box2D polygon made from them, so the size reads back as the
 * exact pair that was set.
 */
#pragma once

#include "data/BaseBox2dDef.h"

#include <memory>

// An axis-aligned box centred on its body, sized by its half-widths.
class RectBox2dDef : public BaseBox2dDef {
public:
    RectBox2dDef(float halfWidth, float halfHeight);

    static std::unique_ptr<RectBox2dDef> getStaticInstance(float halfWidth, float halfHeight);
    static std::unique_ptr<RectBox2dDef> getDynamicInstance(float halfWidth, float halfHeight);

    void setBox2dSize(b2Vec2 halfSize) override;
    b2Vec2 getBox2dSize() const override { return {halfWidth_, halfHeight_}; }
    // The reference stays valid only as long as this definition lives.
    const b2PolygonShape& getShape() const { return shape_; }

private:
    float halfWidth_ = 0.0f;
    float halfHeight_ = 0.0f;
    b2PolygonShape shape_;
};
