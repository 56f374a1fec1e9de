#pragma once

#include "engine/base/Rect.h"

#include <box2d/box2d.h>

#include <cstddef>
#include <vector>

// Where a launch would take the hero, read off the live world: the hero's own shape is cast
// along the aim to the first wall or creature it would touch (`turn`), then once more along the
// bounce off it for a short stretch. Only solid fixtures of other bodies that the hero's
// filter collides with count; sensors (finish lines, pickups) do not stop it. Dots lie at even
// steps along both legs, inside the arena only. A pure computation: nothing in the world moves.
struct AimPreview {
    // Physics units between two dots, and the length of the bounce's stretch.
    static constexpr float kDotSpacing = 0.9f;
    static constexpr float kBounceLength = 4.0f;

    struct Hit {
        bool found = false;
        // The fraction of the cast's translation travelled to the first touch.
        float fraction = 1.0f;
        // The hero's centre at the touch, and the surface normal there.
        b2Vec2 centre{0.0f, 0.0f};
        b2Vec2 normal{0.0f, 0.0f};
    };

    // One child shape a cast may meet: the fraction of the cast at which the hero's box would
    // first touch its box, and its place in the world's order.
    struct Candidate {
        float entry;
        std::size_t number;
        const b2Fixture* fixture;
        int32 child;
    };

    std::vector<b2Vec2> dots;
    // The hero's centre where it would first touch something; the end of the first leg when
    // nothing is met inside the arena.
    b2Vec2 turn{0.0f, 0.0f};
    bool turns = false;
    // The casts' working list, kept from one preview to the next so that aiming allocates
    // nothing once it has begun.
    std::vector<Candidate> candidates;

    // The path of `hero` launched along `direction` (any length but zero) in `arena`.
    static AimPreview compute(const b2Body& hero, b2Vec2 direction, const engine::Rect& arena);
    // The same into `preview`, whose lists it reuses.
    static void compute(const b2Body& hero, b2Vec2 direction, const engine::Rect& arena, AimPreview& preview);
    // The first touch of the hero's first fixture moved by `translation` from `centre`: the
    // touch a cast against every other solid fixture it collides with finds (the first of them
    // in the world's order on a tie), though only the shapes whose boxes lie no farther than
    // the touch found so far are cast.
    static Hit castHero(const b2Body& hero, b2Vec2 centre, b2Vec2 translation);
    static Hit castHero(const b2Body& hero, b2Vec2 centre, b2Vec2 translation,
                        std::vector<Candidate>& candidates);
};
