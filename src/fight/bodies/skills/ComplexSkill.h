#pragma once

#include "fight/bodies/skills/Skill.h"

// A skill that only shows itself on its owner and hides when the owner is hurt.
class ComplexSkill : public Skill {
public:
    ComplexSkill(BaseDef* def, AB2BaseSprite* sprite);

    void update(float) override { settleUpdate(followOwner()); }
    void onSuperHealthPointsChanged(float change) override;
    void hideAll() override;
    void onCreature(GameBody*) override {}
    void onPlayer(GameBody*) override {}
    void expired() override {}
};
