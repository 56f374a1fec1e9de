#pragma once

#include <cstdint>
#include <string>

// The subtype of a skill definition. `Undef` stands for an unknown name.
enum class SkillType : int32_t {
    Undef = 0,
    Const = 1,
    Rand = 2,
    Temp = 3,
    Complex = 4,
    Spawn = 5,
    SmallSpawn = 6,
    HpSpawn = 7,
    OndestroyHpSpawn = 8,
};

// "const", "rand", "temp", "complex", "spawn", "small_spawn", "hp_spawn",
// "ondestroy_hp_spawn"; exact match.
SkillType stringToSkillType(const std::string& name);
