#pragma once

#include <cstdint>
#include <string>

// The kind of a definition, as named in the data files. `Undef` stands for an unknown name.
enum class SpriteType : int32_t {
    Undef = 0,
    Pure = 1,
    Hero = 2,
    Creature = 3,
    Static = 4,
    Loot = 5,
    Skill = 6
};

// Reads a definition kind from its name in the data files.
struct SpriteTypeCoverter {
    // "pure", "hero", "creature", "static", "loot", "skill"; exact match.
    static SpriteType ToType(const std::string& name);
};
