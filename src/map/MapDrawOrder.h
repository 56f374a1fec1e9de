#pragma once

#include <cstdint>

// Offsets added to a position's depth so that the ground, properties, loot, levels, statics
// and the hero of the same depth draw in this order. The map presenter carries them as its
// own constants.
struct MapDrawOrder {
    static constexpr int32_t kPixelZ = -1;
    static constexpr int32_t kPropertyZ = 1;
    static constexpr int32_t kLootZ = 1;
    static constexpr int32_t kLevelZ = 3;
    static constexpr int32_t kStaticZ = 3;
    static constexpr int32_t kHeroZ = 4;
};
