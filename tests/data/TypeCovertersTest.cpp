/*
 * Checks how names from data are turned into enum values, as tables of a name and the number
 * expected for it. Sprites, creatures, skills and heroes give 0 for an unknown name, as loot does,
 * while statics fall back to 4. Loot is also the one converter shown to accept longer names by
 * their beginning.
 */
#include "data/CreatureType.h"
#include "data/HeroType.h"
#include "data/LootType.h"
#include "data/SkillType.h"
#include "data/SpriteType.h"
#include "data/StaticType.h"

#include <gtest/gtest.h>

namespace {

// Comparing plain numbers pins the numeric value of each enumerator, so reordering an enum breaks
// these tests.
template <typename E> int32_t v(E e) {
    return static_cast<int32_t>(e);
}

TEST(TypeCoverters, SpriteNames) {
    const std::pair<const char*, int32_t> cases[] = {{"pure", 1},   {"hero", 2}, {"creature", 3},
                                                     {"static", 4}, {"loot", 5}, {"skill", 6},
                                                     {"Hero", 0},   {"", 0},     {"heroes", 0}};
    for (auto [name, value] : cases)
        EXPECT_EQ(v(SpriteTypeCoverter::ToType(name)), value) << name;
}

TEST(TypeCoverters, CreatureNames) {
    const std::pair<const char*, int32_t> cases[] = {{"blob", 1}, {"creature", 2}, {"splinter", 3},
                                                     {"coin", 4}, {"boss", 5},     {"coins", 0},
                                                     {"", 0},     {"BOSS", 0}};
    for (auto [name, value] : cases)
        EXPECT_EQ(v(CreatureTypeCoverter::ToType(name)), value) << name;
}

// "swardfish" counts as "sward" and gives 2, while "hpx" gives 0 because "hp" must match whole.
// Case matters too: "Armor" gives 0.
TEST(TypeCoverters, LootMatchesHpExactlyAndTheRestByBeginning) {
    const std::pair<const char*, int32_t> cases[] = {
        {"hp", 1},        {"hpx", 0},     {"h", 0},      {"", 0},        {"sward", 2},
        {"swardfish", 2}, {"swar", 0},    {"helmet", 3}, {"helmets", 3}, {"shield_1", 4},
        {"armor", 5},     {"armored", 5}, {"Armor", 0},  {"xhp", 0},
    };
    for (auto [name, value] : cases)
        EXPECT_EQ(v(LootTypeCoverter::ToType(name)), value) << name;
    // A null pointer is accepted here and gives the same 0 as an unknown name.
    EXPECT_EQ(v(LootTypeCoverter::ToType(nullptr)), 0);
}

TEST(TypeCoverters, SkillNames) {
    // "hp_spawn" and "ondestroy_hp_spawn" have values of their own and "spawns" gives 0, so
    // neither a shared ending nor a shared beginning is enough.
    const std::pair<const char*, int32_t> cases[] = {
        {"const", 1}, {"rand", 2},        {"temp", 3},     {"complex", 4},
        {"spawn", 5}, {"small_spawn", 6}, {"hp_spawn", 7}, {"ondestroy_hp_spawn", 8},
        {"", 0},      {"spawns", 0},      {"Const", 0},
    };
    for (auto [name, value] : cases)
        EXPECT_EQ(v(stringToSkillType(name)), value) << name;
}

TEST(TypeCoverters, HeroNames) {
    EXPECT_EQ(v(HeroTypeCoverter::ToType("basic")), 1);
    EXPECT_EQ(v(HeroTypeCoverter::ToType("comingsoon")), 2);
    EXPECT_EQ(v(HeroTypeCoverter::ToType("coming_soon")), 0);
    EXPECT_EQ(v(HeroTypeCoverter::ToType("")), 0);
}

TEST(TypeCoverters, StaticNeverGivesZero) {
    // "finish_" gives 4 and not 2 or 3: the name must match whole.
    const std::pair<const char*, int32_t> cases[] = {{"wall", 1}, {"finish", 2}, {"finish_creature", 3},
                                                     {"", 4},     {"walls", 4},  {"finish_", 4},
                                                     {"Wall", 4}};
    for (auto [name, value] : cases)
        EXPECT_EQ(v(StaticTypeCoverter::ToType(name)), value) << name;
}

} // namespace
