/*
 * Runs and counts the spawn hook at turn starts; a health change that finds the owner defeated
 * hides and finishes the skill.
 */
#include "fight/bodies/skills/SpawnBaseSkill.h"

#include "fight/core/AB2BaseSprite.h"

SpawnBaseSkill::SpawnBaseSkill(BaseDef* def, AB2BaseSprite* sprite) : Skill(def, sprite) {
    getSprite()->visible("main", true);
    clearOwnValues();
}

void SpawnBaseSkill::setSuperGameBody(GameBody* owner) {
    storeOwner(owner);
    // A null owner needs no placing, and storeOwner has already finished a skill that lost one.
    if (owner)
        update(0.0f);
}

void SpawnBaseSkill::onStartTurn() {
    spawnBlobs();
    ++turnCount_;
}

void SpawnBaseSkill::onSuperHealthPointsChanged(float) {
    if (isOwnerDefeated()) {
        hideAll();
        setState(GameState::Finished);
    }
}

void SpawnBaseSkill::hideAll() {
    getSprite()->visible("main", false);
}
