#pragma once

#include "fight/bodies/skills/Skill.h"

#include <box2d/b2_math.h>

// A skill that stays at the point it was made and is finished at the first turn end after its
// owner was defeated. It spawns nothing in this version.
class OnDestroyHpSkill : public Skill {
public:
    OnDestroyHpSkill(BaseDef* def, AB2BaseSprite* sprite);

    void update(float) override { settleUpdate(stayAt(spawnPoint_)); }
    void onSuperHealthPointsChanged(float change) override;
    void onFinishTurn() override;
    void hideAll() override;
    void onCreature(GameBody*) override {}
    void onPlayer(GameBody*) override {}
    void expired() override {}

    b2Vec2 getSpawnPoint() const { return spawnPoint_; }
    bool isOwnerDestroyed() const { return ownerDestroyed_; }

private:
    b2Vec2 spawnPoint_{0.0f, 0.0f};
    bool ownerDestroyed_ = false;
};
