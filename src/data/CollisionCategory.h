#pragma once

#include <cstdint>

// Collision categories of the fight's fixtures. Two fixtures meet when each one's mask holds
// the other's category.
namespace CollisionCategory {
// The moving bodies that hit things: the hero and splinters.
inline constexpr uint16_t kHitter = 2;
// What is hit or collected: creatures, coins, loot.
inline constexpr uint16_t kTarget = 4;
// Walls and finish lines.
inline constexpr uint16_t kBorder = 8;
// Skills, which only ever touch other skills.
inline constexpr uint16_t kSkill = 16;
} // namespace CollisionCategory
