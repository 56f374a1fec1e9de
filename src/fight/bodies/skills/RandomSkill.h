#pragma once

#include "fight/bodies/skills/Skill.h"

// A skill whose armour and damage are switched on by chance, drawn afresh at every start of
// update: with the level's "random" chance they hold the level's values, otherwise nothing.
class RandomSkill : public Skill {
public:
    RandomSkill(BaseDef* def, AB2BaseSprite* sprite);

    void onStartUpdate() override;
    void enable(bool on);
    void update(float) override { settleUpdate(followOwner()); }
    GameValuesMap getArmor() const override { return GameBody::getArmor(); }
    GameValuesMap getDamage() const override { return GameBody::getDamage(); }
    void expired() override {}

    float getChance() const { return chance_; }

private:
    float chance_ = 0.0f;
    GameValuesMap savedArmor_;
    GameValuesMap savedDamage_;
};
