/*
 * Keeps the creation point from the definition, then at a turn start requests one pickup there and
 * finishes the skill.
 */
#include "fight/bodies/skills/HpSkill.h"

#include "fight/bodies/LeftoverSpawn.h"
#include "fight/core/AB2BaseSprite.h"

#include "data/BaseDef.h"

HpSkill::HpSkill(BaseDef* def, AB2BaseSprite* sprite) : Skill(def, sprite) {
    if (def && def->box2dDef)
        spawnPoint_ = def->box2dDef->getBox2dPoint();
    getSprite()->visible("main", true);
    clearOwnValues();
}

void HpSkill::onStartTurn() {
    spawnHps();
    setState(GameState::Finished);
}

void HpSkill::spawnHps() {
    const b2Vec2 point = spawnPoint_;
    // The point is captured by value, so the action handed over needs nothing from the skill,
    // which is finished right afterwards.
    addExternalAction([point](AExternal* external) { spawnHp(external, point.x, point.y); });
}

void HpSkill::spawnHp(AExternal* external, float x, float y) {
    LeftoverSpawn::spawn(external, SpriteType::Loot, kPickup, b2Vec2(x, y));
}

void HpSkill::hideAll() {
    getSprite()->visible("main", false);
}
