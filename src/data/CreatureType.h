#pragma once

#include <cstdint>
#include <string>

// The subtype of a creature definition. `Undef` stands for an unknown name.
enum class CreatureType : int32_t { Undef = 0, Blob = 1, Creature = 2, Splinter = 3, Coin = 4, Boss = 5 };

// Reads a creature subtype from its name in the data files.
struct CreatureTypeCoverter {
    // "blob", "creature", "splinter", "coin", "boss"; exact match.
    static CreatureType ToType(const std::string& name);
};
