/*
 * Feeds set sizes, body states and coordinates as 32-bit words into one running hash, so their
 * order affects the result.
 */
#include "fight/headless/PositionHash.h"

#include "fight/core/GameBody.h"
#include "fight/play/WorldPlayPresenter.h"

#include <box2d/b2_body.h>

#include <cstring>

void PositionHash::add(std::uint32_t word) {
    // Shifting takes the low byte first whatever the machine's byte order.
    for (int i = 0; i < 4; ++i)
        fnv_.add(static_cast<unsigned char>(word >> (8 * i)));
}

void PositionHash::add(float x) {
    std::uint32_t bits;
    // Hashes the exact bits, so 0.0 and -0.0 give different results.
    std::memcpy(&bits, &x, sizeof bits);
    add(bits);
}

void PositionHash::addWorld(WorldPlayPresenter& world) {
    for (GameBodySet* set : {&world.getPlayers(), &world.getCreatures(), &world.getLoots(),
                             &world.getSkills(), &world.getStatics(), &world.getPures()}) {
        // The size separates the sets, so a body changing sets alters the words hashed.
        add(static_cast<std::uint32_t>(set->size()));
        for (GameBody* body : *set) {
            add(static_cast<std::uint32_t>(body->getState()));
            if (b2Body* physics = body->getPhysicsBody()) {
                add(physics->GetPosition().x);
                add(physics->GetPosition().y);
            }
        }
    }
}

std::uint64_t PositionHash::of(WorldPlayPresenter& world) {
    PositionHash hash;
    hash.addWorld(world);
    return hash.value();
}
