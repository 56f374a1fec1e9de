#pragma once

#include "fight/core/GameBody.h"

class AExternal;

// A jelly blob: behaves like a creature with its own animations and quicker defeat. When it
// disappears, a blob above level 2 splits into a "blob_05x05"; any other drops a "coin_1".
class PhysicsSpriteBlob : public GameBody {
public:
    static constexpr const char* kSplitLeftover = "blob_05x05";
    static constexpr const char* kCoinLeftover = "coin_1";

    PhysicsSpriteBlob(BaseDef* def, AB2BaseSprite* sprite);

    void onPlayer(GameBody* player) override;
    void onAppear() override;
    void onStartTurn() override { turnFinished_ = false; }
    void onFinishTurn() override;
    void onHealthPointsChanged(float change) override;
    void onDisappear() override;
    void move(b2Vec2 delta, float extraDelay) override;
    void moveFinish(b2Vec2 delta) override;
    void hideAll() override;

    void onCreature(GameBody*) override {}
    void onStatic(GameBody*) override {}
    void onStartUpdate() override {}
    void onFinishUpdate() override {}
    void onSuperHealthPointsChanged(float) override {}
    void onAttackWithDamage(const GameValuesMap&) override {}
    void onStateChanged(GameState) override {}

    BaseAction* getAppearAct();
    BaseAction* getIdleAct();
    BaseAction* getImpactAct(int points);
    BaseAction* getImpactDefeatAct(int points);
    BaseAction* getDisappearAct();
    BaseAction* getSubActCoin();
    BaseAction* getSubActSpawn();
    BaseAction* getSpawnAct2();
    static void spawnNext(AExternal* external, b2Vec2 position);

    bool isTurnFinished() const { return turnFinished_; }
    bool isDefeatStarted() const { return defeated_; }

private:
    bool turnFinished_ = false;
    // Set when the defeat starts; later health changes are ignored.
    bool defeated_ = false;
};
