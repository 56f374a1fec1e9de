#pragma once

#include <cstdint>
#include <string>

// The subtype of a hero: one the player can have, or one announced for later.
enum class HeroType : int32_t { Undef = 0, Basic = 1, Comingsoon = 2 };

// Reads a hero subtype from its name in the data files.
struct HeroTypeCoverter {
    // "basic", "comingsoon"; exact match.
    static HeroType ToType(const std::string& name);
};
