#pragma once

#include "engine/scene/Action.h"

// An action that never ends and counts its steps: shows whether, and how often, the action
// runner stepped it.
class CountingForever : public engine::Action {
public:
    static CountingForever* create() {
        auto* action = new CountingForever();
        action->autorelease();
        return action;
    }
    bool isDone() const override { return false; }
    void step(float) override { ++steps; }
    int steps = 0;
};
