#pragma once

#include "fight/core/GameBody.h"

// A wall or a finish line: always `Active`, it only passes its damage to the hero it meets.
class PhysicsSpriteStatic : public GameBody {
public:
    PhysicsSpriteStatic(BaseDef* def, AB2BaseSprite* sprite);

    void onStartUpdate() override {}
    void onFinishUpdate() override {}
    void onStartTurn() override {}
    void onFinishTurn() override {}
    void onAppear() override {}
    void onDisappear() override {}
    void onCreature(GameBody*) override {}
    void onStatic(GameBody*) override {}
    void onPlayer(GameBody* player) override;
    void onHealthPointsChanged(float) override {}
    void onSuperHealthPointsChanged(float) override {}
    void onAttackWithDamage(const GameValuesMap&) override {}
    void move(b2Vec2, float) override {}
    void moveFinish(b2Vec2) override {}
    void onStateChanged(GameState) override {}
};
