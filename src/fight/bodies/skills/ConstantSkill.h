#pragma once

#include "fight/bodies/skills/Skill.h"

// A skill that always carries the armour and damage of its own level.
class ConstantSkill : public Skill {
public:
    ConstantSkill(BaseDef* def, AB2BaseSprite* sprite);

    GameValuesMap getArmor() const override { return GameBody::getArmor(); }
    GameValuesMap getDamage() const override { return GameBody::getDamage(); }
    void expired() override {}
};
