#pragma once

#include "fight/core/AGameBodyPlayer.h"
#include "fight/core/GameBody.h"

#include "engine/base/RefPtr.h"

class SSAnimate;

// The hero's body: launched by the turn machine, it bounces through the arena, damages every
// creature it leaves, and lands back above its finish line. It cannot be hurt. Its "spin"
// animation turns with its speed in flight and serves as the direction dial while aiming.
class GameBodyPlayer : public GameBody, public AGameBodyPlayer {
public:
    // Turns per second at the launch speed, and the fixed rate of the landing spin.
    static constexpr float kSpinSpeed = 2.5f;

    GameBodyPlayer(BaseDef* def, AB2BaseSprite* sprite);
    ~GameBodyPlayer() override;

    void getReady() override;
    void turn(float angle) override;
    void start() override;
    BaseAction* getJumpAct();
    BaseAction* getEndTurnSequence(b2Vec2 target);
    static float getAngularVelocity(float speed);

    void update(float dt) override;
    void onCreature(GameBody* creature) override;
    void onStatic(GameBody* body) override;
    void addHp(float amount) override { collectedHealth_ += amount; }
    void attackWithDamage(const GameValuesMap&) override {}
    void hideAll() override;

    void onStartUpdate() override {}
    void onFinishUpdate() override {}
    void onStartTurn() override {}
    void onFinishTurn() override {}
    void onAppear() override {}
    void onDisappear() override {}
    void onPlayer(GameBody*) override {}
    void onHealthPointsChanged(float) override {}
    void onSuperHealthPointsChanged(float) override {}
    void onAttackWithDamage(const GameValuesMap&) override {}
    void move(b2Vec2, float) override {}
    void moveFinish(b2Vec2) override {}
    void onStateChanged(GameState) override {}

    float getSpinProgress() const { return spinProgress_; }
    float getCollectedHealth() const { return collectedHealth_; }

private:
    void show(const std::string& part);
    void showSpin(float fraction);
    // Shows the dial after that many turns (only the fraction of a turn counts).
    void showSpinTurns(float turns);

    // Whole turns accumulated; 1.0 is one pass through the "spin" frames.
    float spinProgress_ = 0.0f;
    engine::RefPtr<SSAnimate> spinAnimation_;
    float collectedHealth_ = 0.0f;
};
