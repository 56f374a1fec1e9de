// The name tables of every definition enumeration.
#include "data/CreatureType.h"
#include "data/HeroType.h"
#include "data/LootType.h"
#include "data/SkillType.h"
#include "data/SpriteType.h"
#include "data/StaticType.h"

#include <cstring>
#include <string_view>
#include <utility>

namespace {

// Scans the rows in order and returns the value of the first whose text equals the whole name,
// case included, or `unknown` when none does. N is deduced from the array, so a new row needs no
// count changed elsewhere.
template <typename E, std::size_t N>
E lookup(const std::pair<std::string_view, E> (&table)[N], std::string_view name, E unknown) {
    for (const auto& [text, value] : table) {
        if (text == name)
            return value;
    }
    return unknown;
}

} // namespace

SpriteType SpriteTypeCoverter::ToType(const std::string& name) {
    // The views point at string literals, which live for the whole program, so a static table can
    // hold them without owning any text.
    static constexpr std::pair<std::string_view, SpriteType> kTable[] = {
        {"pure", SpriteType::Pure},     {"hero", SpriteType::Hero}, {"creature", SpriteType::Creature},
        {"static", SpriteType::Static}, {"loot", SpriteType::Loot}, {"skill", SpriteType::Skill},
    };
    return lookup(kTable, name, SpriteType::Undef);
}

// "creature" is also a row of the sprite kind table; the lookups are separate, so the same word
// gives a kind there and a subtype here.
CreatureType CreatureTypeCoverter::ToType(const std::string& name) {
    static constexpr std::pair<std::string_view, CreatureType> kTable[] = {
        {"blob", CreatureType::Blob},         {"creature", CreatureType::Creature},
        {"splinter", CreatureType::Splinter}, {"coin", CreatureType::Coin},
        {"boss", CreatureType::Boss},
    };
    return lookup(kTable, name, CreatureType::Undef);
}

LootType LootTypeCoverter::ToType(const char* name) {
    // This test has to come first: both strcmp and the string_view constructor read through the
    // pointer.
    if (name == nullptr)
        return LootType::Undef;
    // A longer name such as "hp_2" fails here, matches no prefix below and ends as `Undef`.
    if (std::strcmp(name, "hp") == 0)
        return LootType::Hp;
    // These compare only over their own length, so "swards" or "armor_2" still match.
    static constexpr std::pair<std::string_view, LootType> kPrefixes[] = {
        {"sward", LootType::Sward},
        {"helmet", LootType::Helmet},
        {"shield", LootType::Shield},
        {"armor", LootType::Armor},
    };
    std::string_view text(name);
    // The whole prefix must be present, so "arm" gives `Undef`. No prefix begins another, so the
    // order of the rows does not affect the result.
    for (const auto& [prefix, value] : kPrefixes) {
        if (text.starts_with(prefix))
            return value;
    }
    return LootType::Undef;
}

SkillType stringToSkillType(const std::string& name) {
    static constexpr std::pair<std::string_view, SkillType> kTable[] = {
        {"const", SkillType::Const},      {"rand", SkillType::Rand},
        {"temp", SkillType::Temp},        {"complex", SkillType::Complex},
        {"spawn", SkillType::Spawn},      {"small_spawn", SkillType::SmallSpawn},
        {"hp_spawn", SkillType::HpSpawn}, {"ondestroy_hp_spawn", SkillType::OndestroyHpSpawn},
    };
    return lookup(kTable, name, SkillType::Undef);
}

HeroType HeroTypeCoverter::ToType(const std::string& name) {
    static constexpr std::pair<std::string_view, HeroType> kTable[] = {
        {"basic", HeroType::Basic},
        {"comingsoon", HeroType::Comingsoon},
    };
    return lookup(kTable, name, HeroType::Undef);
}

StaticType StaticTypeCoverter::ToType(const std::string& name) {
    static constexpr std::pair<std::string_view, StaticType> kTable[] = {
        {"wall", StaticType::Wall},
        {"finish", StaticType::Finish},
        {"finish_creature", StaticType::FinishCreature},
    };
    // This enumeration has no `Undef`, so an empty or misspelt name cannot be told apart from a
    // deliberate `Other`.
    return lookup(kTable, name, StaticType::Other);
}
