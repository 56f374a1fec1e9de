/*
 * Shows a picture that the first owner health change of zero or below hides, with nothing here
 * showing it again.
 */
#include "fight/bodies/skills/ComplexSkill.h"

#include "fight/core/AB2BaseSprite.h"

ComplexSkill::ComplexSkill(BaseDef* def, AB2BaseSprite* sprite) : Skill(def, sprite) {
    getSprite()->visible("main", true);
    clearOwnValues();
}

void ComplexSkill::onSuperHealthPointsChanged(float change) {
    if (change <= 0.0f)
        hideAll();
}

void ComplexSkill::hideAll() {
    getSprite()->visible("main", false);
}
