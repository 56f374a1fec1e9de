#pragma once

#include "fight/bodies/CreatureActs.h"

#include <box2d/b2_math.h>

#include <functional>

class GameBody;

// The hook handling that creatures, bosses and blobs share, whatever class they derive from:
// each body hands in the acts it draws its own way.
namespace CreatureHooks {

// The acts a kind of creature draws its own way, built on demand.
struct Acts {
    std::function<BaseAction*()> idle;
    std::function<BaseAction*(int points)> impact;
    std::function<BaseAction*(int points)> impactDefeat;
};

// The acts of a body class that has `getIdleAct()`, `getImpactAct(int)` and
// `getImpactDefeatAct(int)`.
template <class Body> Acts actsOf(Body* body) {
    return {
        [body] { return body->getIdleAct(); },
        [body](int points) { return body->getImpactAct(points); },
        [body](int points) { return body->getImpactDefeatAct(points); },
    };
}

// Construction: Idle, every part hidden until the body appears.
void start(GameBody* body);
// The hero's contact with the creature ended: the hero is attacked with the creature's damage.
void hitPlayer(const GameBody* creature, GameBody* player);
// The end of the player's turn: a creature left with less than one whole health point is
// removed, like one at zero; it has already played its defeat and would otherwise stay in the
// arena, unseen.
void finishTurn(GameBody* body);
// The label follows the health; with a whole point left the hit is shown and the body idles
// again, otherwise it plays its defeat, or disappears at once when its turn is already over.
void changeHealth(GameBody* body, float change, bool turnFinished, const Acts& acts);
// Only while Active: one step by `delta` (see `CreatureActs::getMoveAct`), then Active and
// idling again.
void move(GameBody* body, b2Vec2 delta, float extraDelay, const Acts& acts);
// Only while Active: the slide onto the finish line, shrinking with `shrinkEasing`.
void moveFinish(GameBody* body, b2Vec2 delta, const CreatureActs::Easing& shrinkEasing);

} // namespace CreatureHooks
