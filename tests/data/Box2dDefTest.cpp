/*
 * Checks the definitions that describe Box2D bodies and fixtures. A circle or rectangle definition
 * holds a body definition and a fixture definition pointing at its shape; setters change these in
 * place, and a world then builds the real body from them. Sizes need care: circles are made from a
 * diameter, rectangles from half widths.
 */
#include "data/CircleBox2dDef.h"
#include "data/RectBox2dDef.h"

#include <gtest/gtest.h>

namespace {

TEST(CircleBox2dDef, IsSizedByDiameter) {
    CircleBox2dDef c(1.0f);
    EXPECT_FLOAT_EQ(c.getRadius(), 0.5f);
    EXPECT_EQ(c.getBox2dSize(), b2Vec2(0.5f, 0.5f));
    const b2Shape* shape = c.getFixtureDef().shape;
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->GetType(), b2Shape::e_circle);
    EXPECT_FLOAT_EQ(shape->m_radius, 0.5f);
    EXPECT_EQ(static_cast<const b2CircleShape*>(shape)->m_p, b2Vec2(0, 0));
}

// The size passed in is 2 by 1 and the radius becomes 1, half of the larger side. The shape behind
// the fixture definition has to follow, or bodies made later would keep the old radius.
TEST(CircleBox2dDef, ResizeTakesTheLargerHalf) {
    CircleBox2dDef c(1.0f);
    c.setBox2dSize({2.0f, 1.0f});
    EXPECT_FLOAT_EQ(c.getRadius(), 1.0f);
    EXPECT_FLOAT_EQ(c.getFixtureDef().shape->m_radius, 1.0f);
}

TEST(RectBox2dDef, IsSizedByHalfWidths) {
    RectBox2dDef r(1.0f, 2.0f);
    EXPECT_EQ(r.getBox2dSize(), b2Vec2(1.0f, 2.0f));
    ASSERT_EQ(r.getFixtureDef().shape, &r.getShape());
    const b2PolygonShape& shape = r.getShape();
    ASSERT_EQ(shape.m_count, 4);
    // Takes the smallest and largest corner coordinates, so the test does not depend on the order
    // in which Box2D stores the vertices.
    b2Vec2 lo = shape.m_vertices[0], hi = shape.m_vertices[0];
    for (int i = 1; i < shape.m_count; ++i) {
        lo = b2Min(lo, shape.m_vertices[i]);
        hi = b2Max(hi, shape.m_vertices[i]);
    }
    EXPECT_EQ(lo, b2Vec2(-1.0f, -2.0f)); // 2 wide, 4 tall, centred on the body
    EXPECT_EQ(hi, b2Vec2(1.0f, 2.0f));
}

TEST(BaseBox2dDef, DefaultsAndSetters) {
    RectBox2dDef r(1, 1);
    // A reference taken before the setters run, so the later checks through it show that they
    // alter this same fixture definition.
    const b2FixtureDef& f = r.getFixtureDef();
    EXPECT_EQ(r.getBodyDef().type, b2_dynamicBody);
    EXPECT_EQ(f.friction, 0.0f);
    EXPECT_EQ(f.restitution, 1.0f);
    EXPECT_EQ(f.density, 1.0f);
    EXPECT_FALSE(f.isSensor);
    EXPECT_EQ(f.filter.categoryBits, 1);
    EXPECT_EQ(f.filter.maskBits, 0xFFFF);
    EXPECT_EQ(f.filter.groupIndex, 0);
    EXPECT_EQ(r.getBox2dPoint(), b2Vec2(0, 0));

    r.setBits(8, 10);
    r.setSensor(true);
    r.setBox2dPoint({3, -4});
    EXPECT_EQ(f.filter.categoryBits, 8);
    EXPECT_EQ(f.filter.maskBits, 10);
    EXPECT_TRUE(f.isSensor);
    EXPECT_EQ(r.getBox2dPoint(), b2Vec2(3, -4));
    EXPECT_EQ(r.getBodyDef().position, b2Vec2(3, -4));
}

TEST(BaseBox2dDef, FactoriesSetTheBodyType) {
    EXPECT_EQ(CircleBox2dDef::getStaticInstance(1)->getBodyDef().type, b2_staticBody);
    EXPECT_EQ(CircleBox2dDef::getDynamicInstance(1)->getBodyDef().type, b2_dynamicBody);
    EXPECT_EQ(RectBox2dDef::getStaticInstance(1, 1)->getBodyDef().type, b2_staticBody);
    EXPECT_EQ(RectBox2dDef::getDynamicInstance(1, 1)->getBodyDef().type, b2_dynamicBody);
}

// With no gravity and no step taken, the body stays exactly where its definition put it. The world
// owns the body and fixture and frees them when it goes out of scope.
TEST(BaseBox2dDef, ShapeMakesARealBox2dBody) {
    b2World world(b2Vec2(0, 0));
    auto def = RectBox2dDef::getDynamicInstance(0.5f, 1.0f);
    def->setBox2dPoint({2, 3});
    b2Body* body = world.CreateBody(&def->getBodyDef());
    b2Fixture* fixture = body->CreateFixture(&def->getFixtureDef());
    EXPECT_EQ(body->GetPosition(), b2Vec2(2, 3));
    EXPECT_FLOAT_EQ(body->GetMass(), 2.0f); // 1 x 2 at density 1
    EXPECT_EQ(fixture->GetRestitution(), 1.0f);
}

} // namespace
