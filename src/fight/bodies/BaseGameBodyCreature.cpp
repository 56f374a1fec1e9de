/*
 * Turns what happens to a creature into scripted sequences, each of which replaces the gameplay
 * action that was playing. Hits, steps and the end of the turn go through CreatureHooks, which
 * calls back here for the idle, impact and defeat acts. Only an Active creature can take a step,
 * so a sequence that makes it Busy has to end Active, or Finished when the body leaves the arena.
 */
#include "fight/bodies/BaseGameBodyCreature.h"

#include "fight/bodies/BodyActs.h"
#include "fight/bodies/CreatureActs.h"
#include "fight/bodies/CreatureHooks.h"
#include "fight/core/AB2BaseSprite.h"

#include "actions/ActionWrapper.h"
#include "actions/Easings.h"
#include "actions/InfinitySequence.h"
#include "actions/InfinitySpawn.h"
#include "base/ScaledValue.h"
#include "engine/base/Random.h"

BaseGameBodyCreature::BaseGameBodyCreature(BaseDef* def, AB2BaseSprite* sprite) : GameBody(def, sprite) {
    useFrameHooks(false, false);
    useBaseUpdate();
    CreatureHooks::start(this);
}

void BaseGameBodyCreature::hideAll() {
    GameBody::hideAll();
    // showOnly clears the picture through this method, so a part that is hidden neither here nor
    // by the base would stay on screen beside the next one.
    for (const char* part : {"main", "idle", "look", "impact"})
        getSprite()->visible(part, false);
}

void BaseGameBodyCreature::onPlayer(GameBody* player) {
    CreatureHooks::hitPlayer(this, player);
}

void BaseGameBodyCreature::onAppear() {
    setGameplayAction(InfinitySequence::createJoined({getAppearAct(), getIdleAct()}));
}

BaseAction* BaseGameBodyCreature::getAppearAct() {
    return CreatureActs::getAppearAct(this);
}

BaseAction* BaseGameBodyCreature::getIdleAct() {
    // The wait is drawn while the sequence is built: an 8 keeps the idle picture for 8 seconds
    // before the look. Each round builds a new sequence and so draws again.
    return InfinitySequence::create({
        BodyActs::showOnly(this, "idle"),
        getDelay(static_cast<float>(engine::random(5, 15))),
        BodyActs::showOnly(this, "look"),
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
    // Set before the hook runs, so that health lost from here until the next turn starts skips the
    // defeat animation and the hit effect in changeHealth.
    turnFinished_ = true;
    CreatureHooks::finishTurn(this);
}

void BaseGameBodyCreature::onHealthPointsChanged(float change) {
    CreatureHooks::changeHealth(this, change, turnFinished_, CreatureHooks::actsOf(this));
}

BaseAction* BaseGameBodyCreature::getImpactAct(int points) {
    return InfinitySequence::create({
        BodyActs::showOnly(this, "main"),
        InfinitySpawnAnd::create({getSprite()->showPoints(points)}),
    });
}

BaseAction* BaseGameBodyCreature::getImpactDefeatAct(int points) {
    // Done while the sequence is being built, before its first step, so a move asked for in
    // between is refused.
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
                sprite->jellyDrop(4, scaledValue(1056.0f)),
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
    return CreatureActs::getDisappearAct(this, getSpawnAct());
}

void BaseGameBodyCreature::move(b2Vec2 delta, float extraDelay) {
    CreatureHooks::move(this, delta, extraDelay, CreatureHooks::actsOf(this));
}

void BaseGameBodyCreature::moveFinish(b2Vec2 delta) {
    CreatureHooks::moveFinish(this, delta, Easings::kBackOut);
}
