#pragma once

#include "fight/core/GameBody.h"

#include <cstdint>

// A short-lived flying shard: it damages the creatures it hits and is gone after its first
// impact of any kind, or after 0.75 s.
class GameBodySplinter : public GameBody {
public:
    // The number of impacts at which a splinter is removed.
    static constexpr int32_t kMaxImpacts = 1;

    GameBodySplinter(BaseDef* def, AB2BaseSprite* sprite);

    void update(float dt) override;
    void onCreature(GameBody* creature) override;
    void onStatic(GameBody*) override { ++impactCount_; }
    void onFinishUpdate() override;
    void addHp(float) override {}
    void hideAll() override;

    BaseAction* getToDestriyAct();
    int32_t getImpactCount() const { return impactCount_; }

    void onPlayer(GameBody*) override {}
    void onStartUpdate() override {}
    void onStartTurn() override {}
    void onFinishTurn() override {}
    void onAppear() override {}
    void onDisappear() override {}
    void onHealthPointsChanged(float) override {}
    void onSuperHealthPointsChanged(float) override {}
    void onAttackWithDamage(const GameValuesMap&) override {}
    void move(b2Vec2, float) override {}
    void moveFinish(b2Vec2) override {}
    void onStateChanged(GameState) override {}

private:
    int32_t impactCount_ = 0;
};
