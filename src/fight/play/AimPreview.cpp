#include "fight/play/AimPreview.h"

#include <box2d/b2_distance.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace {

bool collides(const b2Filter& a, const b2Filter& b) {
    if (a.groupIndex == b.groupIndex && a.groupIndex != 0)
        return a.groupIndex > 0;
    return (a.maskBits & b.categoryBits) != 0 && (a.categoryBits & b.maskBits) != 0;
}

// The fraction of `translation` at which `box` moved along it first overlaps `other` (0 when
// they overlap at once, above 1 when never), a little early to be safe.
float boxEntry(const b2AABB& box, b2Vec2 translation, const b2AABB& other) {
    const float pad = 2.0f * b2_linearSlop;
    float enter = 0.0f;
    float leave = 1.0f;
    const float lower[2] = {other.lowerBound.x - box.upperBound.x - pad,
                            other.lowerBound.y - box.upperBound.y - pad};
    const float upper[2] = {other.upperBound.x - box.lowerBound.x + pad,
                            other.upperBound.y - box.lowerBound.y + pad};
    const float move[2] = {translation.x, translation.y};
    for (int axis = 0; axis < 2; ++axis) {
        if (move[axis] == 0.0f) {
            if (lower[axis] > 0.0f || upper[axis] < 0.0f)
                return 2.0f;
            continue;
        }
        float t0 = lower[axis] / move[axis];
        float t1 = upper[axis] / move[axis];
        if (t0 > t1)
            std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave)
            return 2.0f;
    }
    return enter;
}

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
    std::vector<Candidate> candidates;
    return castHero(hero, centre, translation, candidates);
}

AimPreview::Hit AimPreview::castHero(const b2Body& hero, b2Vec2 centre, b2Vec2 translation,
                                     std::vector<Candidate>& candidates) {
    Hit hit;
    const b2Fixture* fixture = hero.GetFixtureList();
    const b2World* world = hero.GetWorld();
    if (!fixture || !world)
        return hit;
    const b2Shape* shape = fixture->GetShape();
    const b2Transform from(centre, hero.GetTransform().q);
    b2AABB start;
    shape->ComputeAABB(&start, from, 0);

    // The shapes the cast may meet, in the order the hero's box would meet their boxes: a shape
    // is met no sooner than its box, so once a box lies beyond the touch found, none further
    // can be met sooner. Ties keep the world's order.
    candidates.clear();
    std::size_t number = 0;
    for (const b2Body* body = world->GetBodyList(); body; body = body->GetNext()) {
        if (body == &hero)
            continue;
        for (const b2Fixture* other = body->GetFixtureList(); other; other = other->GetNext()) {
            if (other->IsSensor() || !collides(fixture->GetFilterData(), other->GetFilterData()))
                continue;
            for (int32 child = 0; child < other->GetShape()->GetChildCount(); ++child) {
                const float entry = boxEntry(start, translation, other->GetAABB(child));
                if (entry <= 1.0f)
                    candidates.push_back({entry, number, other, child});
                ++number;
            }
        }
    }
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        return a.entry < b.entry || (a.entry == b.entry && a.number < b.number);
    });

    b2ShapeCastInput input;
    input.proxyB.Set(shape, 0);
    input.transformB = from;
    input.translationB = translation;
    std::size_t hitNumber = 0;
    for (const Candidate& candidate : candidates) {
        if (candidate.entry > hit.fraction)
            break;
        input.proxyA.Set(candidate.fixture->GetShape(), candidate.child);
        input.transformA = candidate.fixture->GetBody()->GetTransform();
        b2ShapeCastOutput output;
        // A shape it already touches (the line it rests on) is no obstacle: the cast
        // reports none for it.
        if (!b2ShapeCast(&output, &input))
            continue;
        const bool sooner = output.lambda < hit.fraction;
        const bool earlierTie = hit.found && output.lambda == hit.fraction && candidate.number < hitNumber;
        if (!sooner && !earlierTie)
            continue;
        hit.found = true;
        hit.fraction = output.lambda;
        hit.normal = output.normal;
        hitNumber = candidate.number;
    }
    hit.centre = centre + hit.fraction * translation;
    return hit;
}

AimPreview AimPreview::compute(const b2Body& hero, b2Vec2 direction, const engine::Rect& arena) {
    AimPreview preview;
    compute(hero, direction, arena, preview);
    return preview;
}

void AimPreview::compute(const b2Body& hero, b2Vec2 direction, const engine::Rect& arena,
                         AimPreview& preview) {
    preview.dots.clear();
    preview.turn = b2Vec2(0.0f, 0.0f);
    preview.turns = false;
    const float length = direction.Length();
    if (!std::isfinite(length) || length <= 0.0f)
        return;
    const b2Vec2 unit = (1.0f / length) * direction;
    // Far enough to cross the whole arena from anywhere inside it.
    const float reach = std::sqrt(arena.size.width * arena.size.width + arena.size.height * arena.size.height);
    const b2Vec2 start = hero.GetPosition();
    const Hit first = castHero(hero, start, reach * unit, preview.candidates);
    preview.turn = first.centre;
    preview.turns = first.found;
    addDots(preview.dots, start, unit, first.fraction * reach, kDotSpacing, arena);
    if (!first.found)
        return;
    // The mirror image of the way in about the surface met.
    b2Vec2 bounce = unit - 2.0f * b2Dot(unit, first.normal) * first.normal;
    bounce.Normalize();
    const Hit second = castHero(hero, first.centre, kBounceLength * bounce, preview.candidates);
    if (inside(arena, first.centre))
        preview.dots.push_back(first.centre);
    addDots(preview.dots, first.centre, bounce, second.fraction * kBounceLength, kDotSpacing, arena);
}
