#pragma once

#include "engine/base/Vec2.h"

// The turn machine as the level presenter drives it.
class AGameplayCore {
public:
    virtual void start() = 0;
    virtual void startTutorial() = 0;
    virtual void update(float dt) = 0;
    // Launches the hero in the direction of an aim; only the direction counts.
    virtual void runPlayer(engine::Vec2 const& direction) = 0;
    virtual void crossFinish(int count) = 0;
    virtual void addCoins(int count) = 0;

protected:
    ~AGameplayCore() = default;
};
