#include "fight/play/AimPreview.h"

#include <box2d/b2_distance.h>

#include <algorithm>
#include <cmath>

namespace {

bool collides(const b2Filter& a, const b2Filter& b) {
    if (a.groupIndex == b.groupIndex && a.groupIndex != 0)
        return a.groupIndex > 0;
    return (a.maskBits & b.categoryBits) != 0 && (a.categoryBits & b.maskBits) != 0;
}

// Every fixture whose box meets the swept box of the cast.
class Candidates : public b2QueryCallback {
public:
    explicit Candidates(const b2Fixture* hero) : hero_(hero) {}
    bool ReportFixture(b2Fixture* fixture) override {
        if (fixture->GetBody() != hero_->GetBody() && !fixture->IsSensor() &&
            collides(hero_->GetFilterData(), fixture->GetFilterData()))
            found.push_back(fixture);
        return true;
    }
    std::vector<b2Fixture*> found;

private:
    const b2Fixture* hero_; // the hero's fixture, owned by its body; never null
};

bool inside(const engine::Rect& arena, b2Vec2 p) {
    return arena.containsPoint(engine::Vec2(p.x, p.y));
}

// Dots from `from` (not included) every `spacing` along `direction` for `length`.
void addDots(std::vector<b2Vec2>& dots, b2Vec2 from, b2Vec2 direction, float length, float spacing,
             const engine::Rect& arena) {
    for (float at = spacing; at <= length; at += spacing) {
        const b2Vec2 dot = from + at * direction;
        if (!inside(arena, dot))
            return;
        dots.push_back(dot);
    }
}

} // namespace

AimPreview::Hit AimPreview::castHero(const b2Body& hero, b2Vec2 centre, b2Vec2 translation) {
    Hit hit;
    const b2Fixture* fixture = hero.GetFixtureList();
    const b2World* world = hero.GetWorld();
    if (!fixture || !world)
        return hit;
    const b2Shape* shape = fixture->GetShape();
    const b2Transform from(centre, hero.GetTransform().q);
    const b2Transform to(centre + translation, hero.GetTransform().q);
    b2AABB start, end;
    shape->ComputeAABB(&start, from, 0);
    shape->ComputeAABB(&end, to, 0);
    b2AABB swept;
    swept.Combine(start, end);
    Candidates candidates(fixture);
    world->QueryAABB(&candidates, swept);

    b2ShapeCastInput input;
    input.proxyB.Set(shape, 0);
    input.transformB = from;
    input.translationB = translation;
    for (const b2Fixture* other : candidates.found) {
        const b2Shape* otherShape = other->GetShape();
        for (int32 child = 0; child < otherShape->GetChildCount(); ++child) {
            input.proxyA.Set(otherShape, child);
            input.transformA = other->GetBody()->GetTransform();
            b2ShapeCastOutput output;
            // A shape it already touches (the line it rests on) is no obstacle: the cast
            // reports none for it.
            if (!b2ShapeCast(&output, &input) || output.lambda >= hit.fraction)
                continue;
            hit.found = true;
            hit.fraction = output.lambda;
            hit.normal = output.normal;
        }
    }
    hit.centre = centre + hit.fraction * translation;
    return hit;
}

AimPreview AimPreview::compute(const b2Body& hero, b2Vec2 direction, const engine::Rect& arena) {
    AimPreview preview;
    const float length = direction.Length();
    if (!std::isfinite(length) || length <= 0.0f)
        return preview;
    const b2Vec2 unit = (1.0f / length) * direction;
    // Far enough to cross the whole arena from anywhere inside it.
    const float reach = std::sqrt(arena.size.width * arena.size.width + arena.size.height * arena.size.height);
    const b2Vec2 start = hero.GetPosition();
    const Hit first = castHero(hero, start, reach * unit);
    preview.turn = first.centre;
    preview.turns = first.found;
    addDots(preview.dots, start, unit, first.fraction * reach, kDotSpacing, arena);
    if (!first.found)
        return preview;
    // The mirror image of the way in about the surface met.
    b2Vec2 bounce = unit - 2.0f * b2Dot(unit, first.normal) * first.normal;
    bounce.Normalize();
    const Hit second = castHero(hero, first.centre, kBounceLength * bounce);
    if (inside(arena, first.centre))
        preview.dots.push_back(first.centre);
    addDots(preview.dots, first.centre, bounce, second.fraction * kBounceLength, kDotSpacing, arena);
    return preview;
}
