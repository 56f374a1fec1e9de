/*
 * Sets the starting body and fixture values that subclasses and setters adjust before a body is
 * made.
 */
#include "data/BaseBox2dDef.h"

BaseBox2dDef::BaseBox2dDef() {
    bodyDef_.type = b2_dynamicBody;
    // No friction and full restitution let a body bounce without losing speed.
    fixtureDef_.friction = 0.0f;
    fixtureDef_.restitution = 1.0f;
    fixtureDef_.density = 1.0f;
    fixtureDef_.isSensor = false;
    fixtureDef_.filter.categoryBits = 1;
    // Accepts every category; group 0 leaves filtering to the category and mask bits.
    fixtureDef_.filter.maskBits = 0xFFFF;
    fixtureDef_.filter.groupIndex = 0;
}

void BaseBox2dDef::setBits(uint16_t category, uint16_t mask) {
    fixtureDef_.filter.categoryBits = category;
    fixtureDef_.filter.maskBits = mask;
}

void BaseBox2dDef::setBox2dPoint(b2Vec2 point) {
    point_ = point;
    // Stored in both places so getBox2dPoint and the body definition agree.
    bodyDef_.position = point;
}
