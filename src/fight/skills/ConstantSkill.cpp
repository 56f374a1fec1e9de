/*
 * Starts active and visible, and leaves its own values uncleared.
 */
#include "fight/skills/ConstantSkill.h"

#include "fight/AB2BaseSprite.h"

ConstantSkill::ConstantSkill(BaseDef* def, AB2BaseSprite* sprite) : Skill(def, sprite) {
    setState(GameState::Active);
    getSprite()->visible("main", true);
}
