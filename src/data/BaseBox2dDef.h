#pragma once

#include "data/BaseSpriteDef.h"

#include <box2d/box2d.h>

// The physics body a definition asks for: body and fixture definitions ready for Box2D, and
// the point where the body is created. Subclasses own the shape the fixture points at, so a
// shape definition is never copied.
class BaseBox2dDef : public virtual BaseSpriteDef {
public:
    BaseBox2dDef();
    BaseBox2dDef(const BaseBox2dDef&) = delete;
    BaseBox2dDef& operator=(const BaseBox2dDef&) = delete;

    virtual void setBox2dSize(b2Vec2 size) = 0;
    // Half-sizes for every shape: (radius, radius) for a circle, half-widths for a box.
    virtual b2Vec2 getBox2dSize() const = 0;
    ~BaseBox2dDef() override = default;

    void initFixtureWithShape(const b2Shape* shape) { fixtureDef_.shape = shape; }
    void setBits(uint16_t category, uint16_t mask);
    void setSensor(bool sensor) { fixtureDef_.isSensor = sensor; }
    void setBodyType(b2BodyType type) { bodyDef_.type = type; }
    void setBox2dPoint(b2Vec2 point);

    const b2BodyDef& getBodyDef() const { return bodyDef_; }
    const b2FixtureDef& getFixtureDef() const { return fixtureDef_; }
    b2Vec2 getBox2dPoint() const { return point_; }

private:
    b2BodyDef bodyDef_;
    b2FixtureDef fixtureDef_;
    b2Vec2 point_{0.0f, 0.0f};
};
