/*
 * Builds the sequences that take a creature from growing in to leaving the arena. Their steps run
 * later, but a move is prepared and the body made Busy as soon as the builder is called, so build
 * a move act only when it is about to be installed. News for the level is queued as an external
 * action before the body is Finished.
 */
#include "fight/bodies/CreatureActs.h"

#include "fight/bodies/BodyActs.h"
#include "fight/core/AB2BaseSprite.h"
#include "fight/core/B2MoveBy.h"
#include "fight/core/GameBody.h"

#include "actions/ActionWrapper.h"
#include "actions/Easings.h"
#include "actions/InfinitySequence.h"
#include "actions/InfinitySpawn.h"

#include <algorithm>

namespace CreatureActs {

int shownHealth(const GameBody* body) {
    // 3.7 shows as 3 and 0.9 as 0, while -2.5 is cut to -2 and then raised to 0.
    return std::max(static_cast<int>(body->getHealthPoints()), 0);
}

BaseAction* getAppearAct(GameBody* body) {
    AB2BaseSprite* sprite = body->getSprite();
    return InfinitySequence::create({
        BodyActs::once([body] {
            body->hideAll();
            body->setState(GameState::Busy);
        }),
        BodyActs::showOnly(body, "main"),
        InfinitySpawnAnd::create({
            sprite->fadeIn("main", 0.5f),
            sprite->scaleFromTo("main", 0.5f, 0.1f, 1.0f, Easings::kBackOut),
        }),
        BodyActs::once([body] {
            body->getSprite()->showHp(true);
            body->getSprite()->setHp(shownHealth(body));
            body->setState(GameState::Active);
        }),
    });
}

BaseAction* getMoveAct(GameBody* body, b2Vec2 delta, float extraDelay) {
    B2MoveBy* move = B2MoveBy::create(0.3f, delta);
    move->startWithTarget(body);
    body->setState(GameState::Busy);
    // The height is read now, and lower bodies set off first: y = 30 with an extra 0.5 waits 30 /
    // 15 + 0.5 = 2.5 seconds.
    return InfinitySequence::create({
        BodyActs::showOnly(body, "main"),
        // A negative wait (a body below the physics origin) gives no wait at all.
        getDelay(std::max(body->getBox2DPosition().y / 15.0f + extraDelay, 0.0f)),
        move,
    });
}

BaseAction* getMoveFinishAct(GameBody* body, b2Vec2 delta, const Easing& shrinkEasing) {
    BaseAction* move = getMoveAct(body, delta, 0.0f);
    AB2BaseSprite* sprite = body->getSprite();
    return InfinitySequence::create({
        move,
        BodyActs::once([body] {
            // Only after the slide, since the move works on the physics body.
            body->disableBox2d();
            body->getSprite()->showHp(false);
        }),
        BodyActs::showOnly(body, "main"),
        InfinitySpawnAnd::create({
            sprite->fadeOut("main", 0.5f),
            sprite->scaleFromTo("main", 0.5f, 1.0f, 0.1f, shrinkEasing),
        }),
        BodyActs::once(
            [body] { body->addExternalAction([](AExternal* external) { external->crossFinish(1); }); }),
        BodyActs::hideAndFinish(body),
    });
}

BaseAction* getDisappearAct(GameBody* body, BaseAction* first) {
    return InfinitySequence::create({
        first,
        BodyActs::hideAndFinish(body),
    });
}

BaseAction* getSpawnAct(GameBody* body, SpawnAt spawn) {
    return BodyActs::once([body, spawn] {
        // The queued call gets a copy of the position, not the body, which may be removed before
        // the level runs it.
        const b2Vec2 position = body->getBox2DPosition();
        body->addExternalAction([spawn, position](AExternal* external) { spawn(external, position); });
    });
}

} // namespace CreatureActs
