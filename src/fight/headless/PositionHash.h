#pragma once

#include "fight/headless/Fnv1a.h"

#include <cstdint>

class WorldPlayPresenter;

// A fingerprint of a fight's state: FNV-1a over the bits of every body's state and physics
// position, set by set in the turn machine's order. Two fights that hash alike after each frame
// played the same; a replay ends on the hash its recording ended on.
class PositionHash {
public:
    void add(std::uint32_t word);
    void add(float x);
    void addWorld(WorldPlayPresenter& world);
    std::uint64_t value() const { return fnv_.value(); }

    // The hash of the fight's state as it stands.
    static std::uint64_t of(WorldPlayPresenter& world);

private:
    Fnv1a fnv_;
};
