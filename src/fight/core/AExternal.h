#pragma once

#include "data/SpriteType.h"
#include "fight/core/HudType.h"

#include <box2d/b2_math.h>

#include <functional>
#include <string>

class AExternal;
class GameBody;

// A request of a body to the level, queued on the body and run by the turn machine.
using ExternalAction = std::function<void(AExternal*)>;

// What a body may ask of the level: lives lost, rewards, and new bodies.
class AExternal {
public:
    // A creature reached the creatures' finish line: the fight loses `count` lives.
    virtual void crossFinish(int count) = 0;
    // A reward reported at a physics position.
    virtual void addHuds(HudType type, b2Vec2 position, int amount) = 0;
    // A new body from a template at a physics position and level; none when no body is made.
    virtual GameBody* createGameBodyExt(SpriteType type, std::string templateName, float x, float y,
                                        int level) = 0;
    // A new skill body from a template, attached to `body`; none when no body is made.
    virtual GameBody* addGameBodyExt(GameBody* body, SpriteType type, std::string templateName, float x,
                                     float y) = 0;

protected:
    ~AExternal() = default;
};
