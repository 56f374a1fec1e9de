/*
 * Puts the skill in play at once and leaves its values uncleared.
 */
#include "fight/bodies/skills/ConstantSkill.h"

#include "fight/core/AB2BaseSprite.h"

ConstantSkill::ConstantSkill(BaseDef* def, AB2BaseSprite* sprite) : Skill(def, sprite) {
    setState(GameState::Active);
    getSprite()->visible("main", true);
}
