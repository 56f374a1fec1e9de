/*
 * Sets up a circle centred on its body and connects it to the inherited fixture definition; the
 * two factories differ only in body type.
 */
#include "data/CircleBox2dDef.h"

#include <algorithm>

CircleBox2dDef::CircleBox2dDef(float diameter) {
    shape_.m_p.SetZero();
    // The fixture keeps a pointer to this member, so later size changes reach it without
    // connecting it again.
    initFixtureWithShape(&shape_);
    setBox2dSize({diameter, diameter});
}

std::unique_ptr<CircleBox2dDef> CircleBox2dDef::getStaticInstance(float diameter) {
    auto def = std::make_unique<CircleBox2dDef>(diameter);
    def->setBodyType(b2_staticBody);
    return def;
}

std::unique_ptr<CircleBox2dDef> CircleBox2dDef::getDynamicInstance(float diameter) {
    auto def = std::make_unique<CircleBox2dDef>(diameter);
    def->setBodyType(b2_dynamicBody);
    return def;
}

void CircleBox2dDef::setBox2dSize(b2Vec2 size) {
    // Sides of 40 and 60 give a radius of 30.
    shape_.m_radius = std::max(size.x * 0.5f, size.y * 0.5f);
}
