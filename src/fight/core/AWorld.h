#pragma once

#include "fight/core/AExternal.h"
#include "fight/core/GameBodySet.h"

class GameBody;

// The fight's world as the turn machine and the bodies see it: the body sets, the finish
// lines, the physics step, the aiming switch, the cleanup and the result reports.
class AWorld {
public:
    virtual void win(int coins) = 0;
    virtual void fail(int coins) = 0;
    // The live sets, by reference.
    virtual GameBodySet& getCreatures() = 0;
    virtual GameBodySet& getSkills() = 0;
    virtual GameBodySet& getPlayers() = 0;
    virtual GameBodySet& getLoots() = 0;
    virtual GameBodySet& getStatics() = 0;
    virtual GameBodySet& getPures() = 0;
    // None until the arena frame is built.
    virtual GameBody* getCreatureFinish() = 0;
    virtual GameBody* getPlayerFinish() = 0;
    virtual void enableTouches(bool enabled) = 0;
    // Removes the bodies that are `Finished`.
    virtual void cleanToDestoroy() = 0;
    // Advances the physics by one frame.
    virtual void step(float dt) = 0;
    // Runs one queued external action with the level's `AExternal`.
    virtual void handleExternalAct(ExternalAction action) = 0;
    virtual void showTutorialAnimation() = 0;

protected:
    ~AWorld() = default;
};
