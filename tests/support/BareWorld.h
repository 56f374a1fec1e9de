#pragma once
// A Box2D world with nothing of the game: copies of another world's bodies (type, place,
// velocity, sleep state, fixtures with their shapes, filters and materials), no listener,
// stepped in the fight's sub-steps. The fight benchmark's baseline; the lockstep test proves
// it flies the hero along the fight's own path.
//
// The game changes collision masks between frames (a defeated creature stops blocking the
// hero): `mirrorFilters` copies such changes over after a frame and returns them, so that a
// later run over the same flight can `apply` them at the same frames without looking.
#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <cstddef>
#include <vector>

namespace testkit {

class BareWorld {
public:
    // The fight's physics sub-step and iterations.
    static constexpr float kMaxStep = 0.01f;
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 1;

    // One fixture's filter as it became after a frame, by the body's place in creation order.
    struct FilterChange {
        std::size_t body = 0;
        std::size_t fixture = 0;
        b2Filter filter;
    };
    using FilterChanges = std::vector<FilterChange>;

    explicit BareWorld(const b2World& source) : world_(source.GetGravity()) {
        world_.SetAllowSleeping(source.GetAllowSleeping());
        world_.SetContinuousPhysics(source.GetContinuousPhysics());
        // Copied in creation order so that contacts are made alike.
        for (const b2Body* body : inCreationOrder(source))
            bodies_.push_back(copy(*body));
    }

    // One frame the way the fight steps it: sub-steps of at most kMaxStep, then the rest.
    // Kept out of line so a profiler can tell it from the fight's frames.
    [[gnu::noinline]] void frame(float dt) {
        float remaining = dt;
        while (remaining - kMaxStep > 0.0f) {
            world_.Step(kMaxStep, kVelocityIterations, kPositionIterations);
            remaining -= kMaxStep;
        }
        world_.Step(remaining, kVelocityIterations, kPositionIterations);
    }

    // Gives every copied fixture the filter its source has now; returns what changed. The
    // source must hold the same bodies as when copied.
    FilterChanges mirrorFilters(const b2World& source) {
        FilterChanges changes;
        const std::vector<const b2Body*> from = inCreationOrder(source);
        for (std::size_t b = 0; b < from.size() && b < bodies_.size(); ++b) {
            const b2Fixture* theirs = from[b]->GetFixtureList();
            b2Fixture* ours = bodies_[b]->GetFixtureList();
            for (std::size_t f = 0; theirs && ours; ++f, theirs = theirs->GetNext(), ours = ours->GetNext()) {
                const b2Filter& want = theirs->GetFilterData();
                const b2Filter& have = ours->GetFilterData();
                if (want.categoryBits == have.categoryBits && want.maskBits == have.maskBits &&
                    want.groupIndex == have.groupIndex)
                    continue;
                ours->SetFilterData(want);
                changes.push_back({b, f, want});
            }
        }
        return changes;
    }

    void apply(const FilterChanges& changes) {
        for (const FilterChange& change : changes) {
            b2Fixture* fixture = bodies_.at(change.body)->GetFixtureList();
            for (std::size_t f = 0; fixture && f < change.fixture; ++f)
                fixture = fixture->GetNext();
            if (fixture)
                fixture->SetFilterData(change.filter);
        }
    }

    // The copy of the source's body at `index` in creation order.
    const b2Body& body(std::size_t index) const { return *bodies_.at(index); }
    int getBodyCount() const { return world_.GetBodyCount(); }

    // Box2D lists the newest body first.
    static std::vector<const b2Body*> inCreationOrder(const b2World& world) {
        std::vector<const b2Body*> bodies;
        for (const b2Body* b = world.GetBodyList(); b; b = b->GetNext())
            bodies.insert(bodies.begin(), b);
        return bodies;
    }

private:
    b2Body* copy(const b2Body& from) {
        b2BodyDef def;
        def.type = from.GetType();
        def.position = from.GetPosition();
        def.angle = from.GetAngle();
        def.linearVelocity = from.GetLinearVelocity();
        def.angularVelocity = from.GetAngularVelocity();
        def.linearDamping = from.GetLinearDamping();
        def.angularDamping = from.GetAngularDamping();
        def.allowSleep = from.IsSleepingAllowed();
        def.awake = from.IsAwake();
        def.fixedRotation = from.IsFixedRotation();
        def.bullet = from.IsBullet();
        def.enabled = from.IsEnabled();
        def.gravityScale = from.GetGravityScale();
        b2Body* body = world_.CreateBody(&def);
        // Box2D lists a body's newest fixture first too: create them in the source's order
        // reversed, so that both lists read alike.
        std::vector<const b2Fixture*> fixtures;
        for (const b2Fixture* f = from.GetFixtureList(); f; f = f->GetNext())
            fixtures.insert(fixtures.begin(), f);
        for (const b2Fixture* f : fixtures) {
            b2FixtureDef fixture;
            fixture.shape = f->GetShape();
            fixture.density = f->GetDensity();
            fixture.friction = f->GetFriction();
            fixture.restitution = f->GetRestitution();
            fixture.restitutionThreshold = f->GetRestitutionThreshold();
            fixture.isSensor = f->IsSensor();
            fixture.filter = f->GetFilterData();
            body->CreateFixture(&fixture);
        }
        return body;
    }

    b2World world_;
    // The copies in the source's creation order; the world owns them.
    std::vector<b2Body*> bodies_;
};

} // namespace testkit
