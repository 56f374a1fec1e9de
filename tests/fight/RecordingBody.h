/*
 * Lets a test drive a GameBody and compare the hooks it fired with an expected sequence. No
 * override calls the base hook, so whatever GameBody does inside these hooks does not happen here.
 * Arguments are dropped, except for the two health hooks, which also store their change.
 */
#pragma once

#include "fight/core/GameBody.h"

#include <string>
#include <vector>

// A game body whose hooks only write down that they were called, in order.
class RecordingBody : public GameBody {
public:
    using GameBody::GameBody;
    using GameBody::setOwnArmor;
    using GameBody::setOwnDamage;

    void onStartUpdate() override { calls.push_back("onStartUpdate"); }
    void onFinishUpdate() override { calls.push_back("onFinishUpdate"); }
    void onStartTurn() override { calls.push_back("onStartTurn"); }
    void onFinishTurn() override { calls.push_back("onFinishTurn"); }
    void onAppear() override { calls.push_back("onAppear"); }
    void onDisappear() override { calls.push_back("onDisappear"); }
    void onCreature(GameBody*) override { calls.push_back("onCreature"); }
    void onStatic(GameBody*) override { calls.push_back("onStatic"); }
    void onPlayer(GameBody*) override { calls.push_back("onPlayer"); }
    void onHealthPointsChanged(float change) override {
        calls.push_back("onHealthPointsChanged");
        changes.push_back(change);
    }
    void onSuperHealthPointsChanged(float change) override {
        calls.push_back("onSuperHealthPointsChanged");
        changes.push_back(change);
    }
    void onAttackWithDamage(const GameValuesMap&) override { calls.push_back("onAttackWithDamage"); }
    void move(b2Vec2, float) override { calls.push_back("move"); }
    void moveFinish(b2Vec2) override { calls.push_back("moveFinish"); }
    // Left out of the record, so an expected sequence must not list state changes.
    void onStateChanged(GameState) override {}

    std::vector<std::string> calls;
    // Shared by both health hooks: the n-th entry belongs to the n-th health hook named in calls,
    // whichever of the two it was.
    std::vector<float> changes;
};
