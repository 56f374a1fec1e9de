#pragma once

#include "fight/core/GameBody.h"

// The common behaviour of creatures and bosses: they appear, idle, take the hero's hits and
// show them as floating points, play a defeat when their health runs out, disappear at the
// end of the turn leaving a body behind (`getSpawnAct`), and step towards their finish line.
class BaseGameBodyCreature : public GameBody {
public:
    BaseGameBodyCreature(BaseDef* def, AB2BaseSprite* sprite);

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
    // Makes the body Busy at once; the sequence ends Active, waiting for the end of the turn.
    BaseAction* getImpactDefeatAct(int points);
    BaseAction* getDisappearAct();
    // What runs first when the creature disappears: the making of what it leaves behind.
    virtual BaseAction* getSpawnAct() = 0;

    bool isTurnFinished() const { return turnFinished_; }

private:
    bool turnFinished_ = false;
};
