// The constructors of the concrete definitions: each fixes its kind, its shape and the
// collision filter of that shape.
#include "data/BlobDef.h"
#include "data/CircleBox2dDef.h"
#include "data/CoinDef.h"
#include "data/CollisionCategory.h"
#include "data/CreatureDef.h"
#include "data/FinishCreatureDef.h"
#include "data/FinishDef.h"
#include "data/HeroDef.h"
#include "data/LootDef.h"
#include "data/PureDef.h"
#include "data/RectBox2dDef.h"
#include "data/SkillDef.h"
#include "data/SkillType.h"
#include "data/SplinterDef.h"
#include "data/StaticDef.h"
#include "data/StaticType.h"

using namespace CollisionCategory;

namespace {
// Holds borders (8) and targets (4) but not hitters (2), so the hero and splinters pass through
// one another.
constexpr uint16_t kHitterMask = kBorder | kTarget; // 12
// Holds borders (8) and hitters (2); targets are left out, so coins and loot are not stopped by
// walls.
constexpr uint16_t kWallMask = kBorder | kHitter;   // 10
} // namespace

BlobDef::BlobDef(float width, float height, const BaseUpdatableDef& table) {
    // The filter works both ways: a hitter's mask 12 holds category 4, and this mask holds
    // category 2. Two targets do not meet, since 4 & 2 is 0.
    initShape(SpriteType::Creature, static_cast<int32_t>(CreatureType::Blob),
              RectBox2dDef::getStaticInstance(width, height), kTarget, kHitter, false);
    // Copies the table, so the definition does not depend on the caller's object, which may be the
    // temporary default argument.
    updatableDef = std::make_unique<BaseUpdatableDef>(table);
}

CreatureDef::CreatureDef(float width, float height, CreatureType type, const BaseUpdatableDef& table) {
    // The type is stored as given, so creatures and bosses share one shape and filter.
    initShape(SpriteType::Creature, static_cast<int32_t>(type),
              RectBox2dDef::getStaticInstance(width, height), kTarget, kHitter, false);
    updatableDef = std::make_unique<BaseUpdatableDef>(table);
}

SplinterDef::SplinterDef(float diameter, const BaseUpdatableDef& table) {
    // Filed as a creature but filtered as a hitter, so a splinter strikes targets just as the hero
    // does.
    initShape(SpriteType::Creature, static_cast<int32_t>(CreatureType::Splinter),
              CircleBox2dDef::getDynamicInstance(diameter), kHitter, kHitterMask, false);
    updatableDef = std::make_unique<BaseUpdatableDef>(table);
}

CoinDef::CoinDef(float diameter, CreatureType type) {
    // As a sensor it reports contact without pushing the hitter away. No level table is set, so
    // updatableDef stays null.
    initShape(SpriteType::Creature, static_cast<int32_t>(type), CircleBox2dDef::getDynamicInstance(diameter),
              kTarget, kHitter, true);
}

HeroDef::HeroDef(float width, float height, const BaseUpdatableDef& table) {
    // Subtype starts at 0 because the constructor is given no hero type. The body is a box,
    // although its filter matches the round splinter's.
    initShape(SpriteType::Hero, 0, RectBox2dDef::getDynamicInstance(width, height), kHitter, kHitterMask,
              false);
    updatableDef = std::make_unique<BaseUpdatableDef>(table);
}

LootDef::LootDef(float diameter, LootType type) {
    // Same shape and filter as a coin; only the sprite type and the meaning of subtype differ.
    // updatableDef stays null here too.
    initShape(SpriteType::Loot, static_cast<int32_t>(type), CircleBox2dDef::getDynamicInstance(diameter),
              kTarget, kHitter, true);
}

SkillDef::SkillDef(const std::string& skillTypeName) {
    // A diameter of 0 gives a radius of 0, so the shape has no extent until setBox2dSize is
    // called.
    initShape(SpriteType::Skill, static_cast<int32_t>(stringToSkillType(skillTypeName)),
              CircleBox2dDef::getStaticInstance(0.0f), kSkill, kSkill, false);
}

StaticDef::StaticDef(float width, float height) {
    // Solid, unlike the finish lines below, so hitters bounce off it.
    initShape(SpriteType::Static, static_cast<int32_t>(StaticType::Wall),
              RectBox2dDef::getStaticInstance(width, height), kBorder, kWallMask, false);
}

FinishDef::FinishDef(float width, float height) {
    // Shares the walls' category, which the hitters' mask already holds; being a sensor, it lets
    // them through.
    initShape(SpriteType::Static, static_cast<int32_t>(StaticType::Finish),
              RectBox2dDef::getStaticInstance(width, height), kBorder, kHitter, true);
}

FinishCreatureDef::FinishCreatureDef(float width, float height) {
    // A skill's mask is 16 and this category is 8, so the check fails from the skill's side.
    initShape(SpriteType::Static, static_cast<int32_t>(StaticType::FinishCreature),
              RectBox2dDef::getStaticInstance(width, height), kBorder, kSkill, true);
}

PureDef::PureDef(float, float) {
    // The sizes are ignored and initShape is not called, so box2dDef stays null and users must
    // check it before asking for a body.
    spriteType = SpriteType::Pure;
}
