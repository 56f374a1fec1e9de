/*
 * Picks a creature's reaction from its health, its state and whether the turn is over, then
 * installs the matching sequence. The caller's acts are built only in the branch that needs them,
 * because building one can already change the body, as the defeat act does by making it Busy.
 */
#include "fight/bodies/CreatureHooks.h"

#include "fight/bodies/BodyActs.h"
#include "fight/core/AB2BaseSprite.h"
#include "fight/core/FightEffects.h"
#include "fight/core/GameBody.h"

#include "actions/InfinitySequence.h"

namespace CreatureHooks {

void start(GameBody* body) {
    body->setState(GameState::Idle);
    body->setGameplayAction(BodyActs::hiddenUntilAppear(body));
}

void hitPlayer(const GameBody* creature, GameBody* player) {
    if (player)
        player->attackWithDamage(creature->getDamage());
}

void finishTurn(GameBody* body) {
    if (body->isDefeated())
        body->disappear();
}

void changeHealth(GameBody* body, float change, bool turnFinished, const Acts& acts) {
    // Defeat is judged on whole points: 1.2 counts as 1 and the creature idles on, 0.9 counts as 0
    // and it is defeated.
    const int hp = static_cast<int>(body->getHealthPoints());
    body->getSprite()->setHp(CreatureActs::shownHealth(body));
    const int points = static_cast<int>(change);
    if (AFightEffects* effects = FightEffects::sink(); effects && !turnFinished)
        effects->creatureHit(body, points, hp < 1);
    // The defeat ends in an endless step, so the body stays in the arena, hidden, until finishTurn
    // removes it.
    if (hp >= 1)
        body->setGameplayAction(InfinitySequence::createJoined({acts.impact(points), acts.idle()}));
    else if (turnFinished)
        body->disappear();
    else
        body->setGameplayAction(
            InfinitySequence::createJoined({acts.impactDefeat(points), BodyActs::forever()}));
}

void move(GameBody* body, b2Vec2 delta, float extraDelay, const Acts& acts) {
    if (body->getState() != GameState::Active)
        return;
    body->setState(GameState::Busy);
    body->setGameplayAction(InfinitySequence::createJoined({
        CreatureActs::getMoveAct(body, delta, extraDelay),
        BodyActs::once([body] { body->setState(GameState::Active); }),
        acts.idle(),
    }));
}

void moveFinish(GameBody* body, b2Vec2 delta, const CreatureActs::Easing& shrinkEasing) {
    if (body->getState() != GameState::Active)
        return;
    body->setState(GameState::Busy);
    body->setGameplayAction(CreatureActs::getMoveFinishAct(body, delta, shrinkEasing));
}

} // namespace CreatureHooks
