#include "fight/bodies/BaseGameBodyCreature.h"

#include "fight/AB2BaseSprite.h"
#include "fight/bodies/BodyActs.h"
#include "fight/bodies/CreatureActs.h"

#include "actions/ActionWrapper.h"
#include "actions/Easings.h"
#include "actions/InfinitySequence.h"
#include "actions/InfinitySpawn.h"
#include "engine/base/Random.h"

BaseGameBodyCreature::BaseGameBodyCreature(BaseDef* def, AB2BaseSprite* sprite) : GameBody(def, sprite) {
    setState(GameState::Idle);
    setGameplayAction(InfinitySequence::create({BodyActs::once([this] { hideAll(); }), BodyActs::forever()}));
}

void BaseGameBodyCreature::hideAll() {
    GameBody::hideAll();
    for (const char* part : {"main", "idle", "look", "impact"})
        getSprite()->visible(part, false);
}

void BaseGameBodyCreature::onPlayer(GameBody* player) {
    if (player)
        player->attackWithDamage(getDamage());
}

void BaseGameBodyCreature::onAppear() {
    setGameplayAction(InfinitySequence::create({getAppearAct(), getIdleAct()}));
}

BaseAction* BaseGameBodyCreature::getAppearAct() {
    return CreatureActs::getAppearAct(this);
}

BaseAction* BaseGameBodyCreature::getIdleAct() {
    return InfinitySequence::create({
        BodyActs::once([this] {
            hideAll();
            getSprite()->visible("idle", true);
        }),
        getDelay(static_cast<float>(engine::random(5, 15))),
        BodyActs::once([this] {
            hideAll();
            getSprite()->visible("look", true);
        }),
        BodyActs::playOnce(getSprite(), "look"),
        // Idling goes on with a new random wait each round, unless something else was set
        // for the creature earlier in this frame (a move, a hit, a defeat): replacing that
        // would lose its end, and a creature left busy for good stalls the turn for ever.
        BodyActs::once([this] {
            if (!hasPendingGameplayAction())
                setGameplayAction(getIdleAct());
        }),
    });
}

void BaseGameBodyCreature::onFinishTurn() {
    turnFinished_ = true;
    // A creature left with less than one whole health point is removed, like one at zero:
    // it has already played its defeat and would otherwise stay in the arena, unseen.
    if (isDefeated())
        disappear();
}

void BaseGameBodyCreature::onHealthPointsChanged(float change) {
    const int hp = static_cast<int>(getHealthPoints());
    getSprite()->setHp(CreatureActs::shownHealth(this));
    if (hp >= 1)
        setGameplayAction(InfinitySequence::create({getImpactAct(static_cast<int>(change)), getIdleAct()}));
    else if (turnFinished_)
        disappear();
    else
        setGameplayAction(
            InfinitySequence::create({getImpactDefeatAct(static_cast<int>(change)), BodyActs::forever()}));
}

BaseAction* BaseGameBodyCreature::getImpactAct(int points) {
    return InfinitySequence::create({
        BodyActs::once([this] {
            hideAll();
            getSprite()->visible("main", true);
        }),
        InfinitySpawnAnd::create({getSprite()->showPoints(points)}),
    });
}

BaseAction* BaseGameBodyCreature::getImpactDefeatAct(int points) {
    setState(GameState::Busy);
    AB2BaseSprite* sprite = getSprite();
    return InfinitySequence::create({
        InfinitySpawnAnd::create({
            InfinitySequence::create({
                BodyActs::once([this] {
                    hideAll();
                    getSprite()->visible("main", true);
                    getSprite()->showHp(false);
                    disableBox2d();
                }),
                InfinitySpawnAnd::create({
                    sprite->fadeOut("main", 0.5f),
                    sprite->scaleFromTo("main", 0.5f, 1.0f, 0.1f, Easings::kBackOut),
                }),
            }),
            InfinitySpawnAnd::create({
                sprite->showPoints(points),
                sprite->jellyDrop(4, CreatureActs::scaled(1056.0f)),
            }),
        }),
        // Active again, so that the end of the turn can make it disappear.
        BodyActs::once([this] { setState(GameState::Active); }),
    });
}

void BaseGameBodyCreature::onDisappear() {
    setState(GameState::Busy);
    setGameplayAction(getDisappearAct());
}

BaseAction* BaseGameBodyCreature::getDisappearAct() {
    return InfinitySequence::create({
        getSpawnAct(),
        BodyActs::once([this] {
            hideAll();
            setState(GameState::Finished);
        }),
    });
}

void BaseGameBodyCreature::move(b2Vec2 delta, float extraDelay) {
    if (getState() != GameState::Active)
        return;
    setState(GameState::Busy);
    setGameplayAction(InfinitySequence::create({
        CreatureActs::getMoveAct(this, delta, extraDelay),
        BodyActs::once([this] { setState(GameState::Active); }),
        getIdleAct(),
    }));
}

void BaseGameBodyCreature::moveFinish(b2Vec2 delta) {
    if (getState() != GameState::Active)
        return;
    setState(GameState::Busy);
    setGameplayAction(CreatureActs::getMoveFinishAct(this, delta, Easings::kBackOut));
}
