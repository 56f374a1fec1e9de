#pragma once

#include <cstdint>

// The subtype of a loot item. `Undef` stands for an unknown name.
enum class LootType : int32_t { Undef = 0, Hp = 1, Sward = 2, Helmet = 3, Shield = 4, Armor = 5 };

// Reads a loot subtype from its name in the data files.
struct LootTypeCoverter {
    // "hp" must match exactly; "sward", "helmet", "shield" and "armor" match any name that
    // begins with them. A null name is unknown.
    static LootType ToType(const char* name);
};
