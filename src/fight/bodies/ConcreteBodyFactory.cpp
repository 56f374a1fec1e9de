/*
 * Chooses a body class in two stages: first by the definition's kind, then, for creatures, skills
 * and loot, by its subtype number, read as the enum that belongs to that kind. The definition and
 * sprite go unchanged to the constructor, and the new body comes back as a raw pointer. Null means
 * that no body was made, so a caller has to check for it.
 */
#include "fight/bodies/ConcreteBodyFactory.h"

#include "fight/bodies/GameBodyBoss.h"
#include "fight/bodies/GameBodyCoin.h"
#include "fight/bodies/GameBodyHp.h"
#include "fight/bodies/GameBodyPlayer.h"
#include "fight/bodies/GameBodySplinter.h"
#include "fight/bodies/PhysicsSpriteBlob.h"
#include "fight/bodies/PhysicsSpriteCreature.h"
#include "fight/bodies/skills/ComplexSkill.h"
#include "fight/bodies/skills/ConstantSkill.h"
#include "fight/bodies/skills/HpSkill.h"
#include "fight/bodies/skills/OnDestroyHpSkill.h"
#include "fight/bodies/skills/RandomSkill.h"
#include "fight/bodies/skills/SpawnBaseSkill.h"
#include "fight/bodies/skills/TempSkill.h"

#include "data/BaseDef.h"
#include "data/CreatureType.h"
#include "data/LootType.h"
#include "data/SkillType.h"
#include "engine/base/Log.h"

namespace {

// A definition of a kind the factory has no body for: it stays out of the arena.
GameBody* noBody(const BaseDef& def, const char* what) {
    engine::logOnce(engine::LogLevel::Warning,
                    "bodies: %s \"%s\" is of kind %d, which has no body; it is left out", what,
                    def.uid.c_str(), static_cast<int>(def.subtype));
    return nullptr;
}

GameBody* createCreature(BaseDef* def, AB2BaseSprite* sprite) {
    // The number means something different for each kind, so it is cast only once the kind is
    // known to be Creature.
    switch (static_cast<CreatureType>(def->subtype)) {
    case CreatureType::Blob:
        return new PhysicsSpriteBlob(def, sprite);
    case CreatureType::Creature:
        return new PhysicsSpriteCreature(def, sprite);
    case CreatureType::Splinter:
        return new GameBodySplinter(def, sprite);
    case CreatureType::Coin:
        return new GameBodyCoin(def, sprite);
    case CreatureType::Boss:
        return new GameBodyBoss(def, sprite);
    default:
        return noBody(*def, "creature");
    }
}

GameBody* createSkill(BaseDef* def, AB2BaseSprite* sprite) {
    // A skill of subtype 7 is HpSpawn and becomes an HpSkill; 0, the value of an unknown name, is
    // logged and gives null.
    switch (static_cast<SkillType>(def->subtype)) {
    case SkillType::Const:
        return new ConstantSkill(def, sprite);
    case SkillType::Rand:
        return new RandomSkill(def, sprite);
    case SkillType::Temp:
        return new TempPropsSkill(def, sprite);
    case SkillType::Complex:
        return new ComplexSkill(def, sprite);
    case SkillType::Spawn:
        return new SpawnDropsSkill(def, sprite);
    case SkillType::SmallSpawn:
        return new SpawnSmallDropsSkill(def, sprite);
    case SkillType::HpSpawn:
        return new HpSkill(def, sprite);
    case SkillType::OndestroyHpSpawn:
        return new OnDestroyHpSkill(def, sprite);
    default:
        return noBody(*def, "skill");
    }
}

} // namespace

GameBody* createConcreteGameBody(BaseDef* def, AB2BaseSprite* sprite) {
    // Every concrete body draws itself through its sprite; the view always makes one.
    if (!def || !sprite)
        return nullptr;
    switch (def->spriteType) {
    case SpriteType::Hero:
        return new GameBodyPlayer(def, sprite);
    case SpriteType::Creature:
        return createCreature(def, sprite);
    case SpriteType::Loot:
        // Health is the only loot with a body here; coins are a creature subtype, made in
        // createCreature.
        if (static_cast<LootType>(def->subtype) == LootType::Hp)
            return new GameBodyHp(def, sprite);
        return noBody(*def, "loot");
    case SpriteType::Skill:
        return createSkill(def, sprite);
    // Pure and static definitions are made by the registry itself, so they and an unknown kind
    // give null without a log entry.
    default:
        return nullptr;
    }
}
