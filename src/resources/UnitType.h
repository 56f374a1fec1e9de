#pragma once

#include <cstdint>
#include <string>

// The kind of a map object and of the map unit made from it. `eUndef` objects give cells only.
enum UnitType : int32_t {
    eUndef = 0,
    eHero = 1,
    eLevel = 2,
    eStatic = 3,
    eLoot = 4,
    eProperty = 5,
};

struct UnitTypeCoverter {
    // "hero", "level", "static", "loot", "property"; exact, case-sensitive. Anything else: eUndef.
    static UnitType ToType(const std::string& name);
};
