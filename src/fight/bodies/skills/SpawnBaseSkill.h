#pragma once

#include "fight/bodies/skills/Skill.h"

#include <cstdint>

// A skill with a spawn hook run at each of its owner's turn starts; it vanishes when its owner
// is defeated. The two kinds spawn nothing in this version.
class SpawnBaseSkill : public Skill {
public:
    SpawnBaseSkill(BaseDef* def, AB2BaseSprite* sprite);

    void update(float) override { settleUpdate(followOwner()); }
    // Goes onto the owner only when one is given.
    void setSuperGameBody(GameBody* owner) override;
    void onStartTurn() override;
    void onSuperHealthPointsChanged(float change) override;
    void hideAll() override;
    void onCreature(GameBody*) override {}
    void onPlayer(GameBody*) override {}
    void expired() override {}
    // Runs with the turn count (0 at the first turn start).
    virtual void spawnBlobs() = 0;

    int32_t getTurnCount() const { return turnCount_; }

private:
    int32_t turnCount_ = 0;
};

class SpawnDropsSkill : public SpawnBaseSkill {
public:
    using SpawnBaseSkill::SpawnBaseSkill;
    void spawnBlobs() override {}
};

class SpawnSmallDropsSkill : public SpawnBaseSkill {
public:
    using SpawnBaseSkill::SpawnBaseSkill;
    void spawnBlobs() override {}
};
