#pragma once

#include "fight/core/GameBody.h"

// A coin: the flying hero collects it by touching it, and the level counts it. A coin still
// lying in the arena when a turn finishes fades away uncounted.
class GameBodyCoin : public GameBody {
public:
    GameBodyCoin(BaseDef* def, AB2BaseSprite* sprite);

    void onAppear() override;
    // Being hit is being collected.
    void onAttackWithDamage(const GameValuesMap& damage) override;
    // Collects the coin whatever its state (the turn machine gathers the coins left at a win),
    // but only once: a coin already collected is not counted again.
    void collect();
    bool isCollected() const { return collected_; }
    void onFinishTurn() override;
    void hideAll() override;

    BaseAction* getAppearAct();
    BaseAction* getIdleAct();
    BaseAction* getCollectedAct();
    BaseAction* getLostAct();

    void onPlayer(GameBody*) override {}
    void onCreature(GameBody*) override {}
    void onStatic(GameBody*) override {}
    void onStartUpdate() override {}
    void onFinishUpdate() override {}
    void onStartTurn() override {}
    void onDisappear() override {}
    void onHealthPointsChanged(float) override {}
    void onSuperHealthPointsChanged(float) override {}
    void move(b2Vec2, float) override {}
    void moveFinish(b2Vec2) override {}
    void onStateChanged(GameState) override {}

private:
    bool collected_ = false;
};
