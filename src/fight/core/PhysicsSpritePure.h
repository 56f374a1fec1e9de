/*
 * Gives the fight's turn, contact, damage, movement and state hooks empty bodies, so calls to them
 * change nothing. The constructor also passes false for both frame hooks.
 */
#pragma once

#include "fight/core/GameBody.h"

// A decorative body: it only shows a picture and takes no part in the fight.
class PhysicsSpritePure : public GameBody {
public:
    PhysicsSpritePure(BaseDef* def, AB2BaseSprite* sprite) : GameBody(def, sprite) {
        useFrameHooks(false, false);
    }

    void onStartUpdate() override {}
    void onFinishUpdate() override {}
    void onStartTurn() override {}
    void onFinishTurn() override {}
    void onAppear() override {}
    void onDisappear() override {}
    void update(float) override {}
    void onCreature(GameBody*) override {}
    void onStatic(GameBody*) override {}
    void onPlayer(GameBody*) override {}
    void onHealthPointsChanged(float) override {}
    void onSuperHealthPointsChanged(float) override {}
    void onAttackWithDamage(const GameValuesMap&) override {}
    void move(b2Vec2, float) override {}
    void moveFinish(b2Vec2) override {}
    void onStateChanged(GameState) override {}
    // A constant, not the place of the picture: code that needs to know where the body is drawn
    // can't learn it from here.
    b2Vec2 getBox2DPosition() const override { return {0.0f, 0.0f}; }
    void disableBox2d() override {}
    void enableBox2d() override {}
};
