#pragma once

#include <cstdint>
#include <string>

// The subtype of a static arena object. Every name that is not one of the three gives `Other`.
enum class StaticType : int32_t { Wall = 1, Finish = 2, FinishCreature = 3, Other = 4 };

// Reads a static object subtype from its name in the data files.
struct StaticTypeCoverter {
    // "wall", "finish", "finish_creature"; exact match; anything else is `Other`.
    static StaticType ToType(const std::string& name);
};
