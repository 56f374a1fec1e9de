#pragma once

#include "fight/core/GameBody.h"

// A health pickup, made by the health skill: the hero's first touch gives it one health point;
// it then plays its collection animation and vanishes.
class GameBodyHp : public GameBody {
public:
    GameBodyHp(BaseDef* def, AB2BaseSprite* sprite);

    void onAppear() override;
    void onPlayer(GameBody* player) override;
    void onFinishUpdate() override;
    void onDisappear() override;
    void hideAll() override;

    BaseAction* getAppearAct();
    BaseAction* getIdleAct();
    BaseAction* getDisappearAct();

    bool isCollected() const { return collected_; }

    void onCreature(GameBody*) override {}
    void onStatic(GameBody*) override {}
    void onStartUpdate() override {}
    void onStartTurn() override {}
    void onFinishTurn() override {}
    void onHealthPointsChanged(float) override {}
    void onSuperHealthPointsChanged(float) override {}
    void onAttackWithDamage(const GameValuesMap&) override {}
    void move(b2Vec2, float) override {}
    void moveFinish(b2Vec2) override {}
    void onStateChanged(GameState) override {}

private:
    bool collected_ = false;
};
