#pragma once

#include "fight/bodies/skills/Skill.h"

#include <box2d/b2_math.h>

class AExternal;

// A skill that leaves one health pickup ("hp_1") at the point it was made, at the first turn
// start of its life, and is then finished.
class HpSkill : public Skill {
public:
    static constexpr const char* kPickup = "hp_1";

    HpSkill(BaseDef* def, AB2BaseSprite* sprite);

    // Stays at its spawn point; it does not follow its owner.
    void update(float) override { settleUpdate(stayAt(spawnPoint_)); }
    void onStartTurn() override;
    void spawnHps();
    static void spawnHp(AExternal* external, float x, float y);
    void hideAll() override;
    void onCreature(GameBody*) override {}
    void onPlayer(GameBody*) override {}
    void expired() override {}

    b2Vec2 getSpawnPoint() const { return spawnPoint_; }

private:
    b2Vec2 spawnPoint_{0.0f, 0.0f};
};
