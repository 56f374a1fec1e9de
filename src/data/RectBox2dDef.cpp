/*
 * Builds a box definition around one member polygon: the fixture setup gets its address, then the
 * sizing step fills it in, and the two factories only add the body type.
 */
#include "data/RectBox2dDef.h"

RectBox2dDef::RectBox2dDef(float halfWidth, float halfHeight) {
    initFixtureWithShape(&shape_);
    setBox2dSize({halfWidth, halfHeight});
}

std::unique_ptr<RectBox2dDef> RectBox2dDef::getStaticInstance(float halfWidth, float halfHeight) {
    auto def = std::make_unique<RectBox2dDef>(halfWidth, halfHeight);
    def->setBodyType(b2_staticBody);
    return def;
}

std::unique_ptr<RectBox2dDef> RectBox2dDef::getDynamicInstance(float halfWidth, float halfHeight) {
    auto def = std::make_unique<RectBox2dDef>(halfWidth, halfHeight);
    def->setBodyType(b2_dynamicBody);
    return def;
}

// Half-widths go in: {2, 1} makes a box 4 wide and 2 high.
void RectBox2dDef::setBox2dSize(b2Vec2 halfSize) {
    halfWidth_ = halfSize.x;
    halfHeight_ = halfSize.y;
    shape_.SetAsBox(halfWidth_, halfHeight_);
}
