/*
 * Ends the skill in two steps: an owner health change records the defeat, and the next turn end
 * acts on it.
 */
#include "fight/bodies/skills/OnDestroyHpSkill.h"

#include "fight/core/AB2BaseSprite.h"

#include "data/BaseDef.h"

OnDestroyHpSkill::OnDestroyHpSkill(BaseDef* def, AB2BaseSprite* sprite) : Skill(def, sprite) {
    if (def && def->box2dDef)
        spawnPoint_ = def->box2dDef->getBox2dPoint();
    getSprite()->visible("main", true);
    clearOwnValues();
}

void OnDestroyHpSkill::onSuperHealthPointsChanged(float) {
    // The flag is not cleared again, so an owner healed before the turn ends still finishes the
    // skill.
    if (isOwnerDefeated())
        ownerDestroyed_ = true;
}

void OnDestroyHpSkill::onFinishTurn() {
    if (ownerDestroyed_)
        setState(GameState::Finished);
}

void OnDestroyHpSkill::hideAll() {
    getSprite()->visible("main", false);
}
