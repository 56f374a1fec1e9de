/*
 * Drives a creature-like body by answering fight events with action sequences. Contact with the
 * player, health changes, turn ends and movement are passed to CreatureHooks, while appearing and
 * disappearing set their sequence here. Two flags link the calls: turnFinished_ tells the health
 * hook whether the turn is over, and defeated_, set by the first step of the defeat sequence,
 * shuts that hook off.
 */
#include "fight/bodies/PhysicsSpriteBlob.h"

#include "fight/bodies/BodyActs.h"
#include "fight/bodies/CreatureActs.h"
#include "fight/bodies/CreatureHooks.h"
#include "fight/bodies/LeftoverSpawn.h"
#include "fight/core/AB2BaseSprite.h"

#include "actions/ActionWrapper.h"
#include "actions/Easings.h"
#include "actions/InfinitySequence.h"
#include "actions/InfinitySpawn.h"
#include "base/ScaledValue.h"
#include "engine/base/Random.h"

namespace {

// Fixes the type and template, leaving the level-and-position form that getSpawnAct is given;
// spawnNext does the same for the split.
void spawnCoin(AExternal* external, b2Vec2 position) {
    LeftoverSpawn::spawn(external, SpriteType::Creature, PhysicsSpriteBlob::kCoinLeftover, position);
}

} // namespace

PhysicsSpriteBlob::PhysicsSpriteBlob(BaseDef* def, AB2BaseSprite* sprite) : GameBody(def, sprite) {
    useFrameHooks(false, false);
    useBaseUpdate();
    CreatureHooks::start(this);
}

void PhysicsSpriteBlob::hideAll() {
    GameBody::hideAll();
    for (const char* part : {"main", "idle", "impact", "impact_defeat", "appear", "defeat", "disappear"})
        getSprite()->visible(part, false);
}

void PhysicsSpriteBlob::onPlayer(GameBody* player) {
    CreatureHooks::hitPlayer(this, player);
}

void PhysicsSpriteBlob::onAppear() {
    setGameplayAction(InfinitySequence::createJoined({getAppearAct(), getIdleAct()}));
}

BaseAction* PhysicsSpriteBlob::getAppearAct() {
    return CreatureActs::getAppearAct(this);
}

BaseAction* PhysicsSpriteBlob::getIdleAct() {
    return BodyActs::showAndLoop(this, "idle");
}

void PhysicsSpriteBlob::onFinishTurn() {
    // Set before the hook runs, so a health change raised from inside it already counts as after
    // the turn.
    turnFinished_ = true;
    CreatureHooks::finishTurn(this);
}

void PhysicsSpriteBlob::onHealthPointsChanged(float change) {
    // Without this check a later health change would reach the hook again and could replace the
    // defeat sequence while it plays.
    if (defeated_)
        return;
    CreatureHooks::changeHealth(this, change, turnFinished_, CreatureHooks::actsOf(this));
}

BaseAction* PhysicsSpriteBlob::getImpactAct(int points) {
    return InfinitySequence::create({
        BodyActs::showOnly(this, "impact"),
        // Side by side in one spawn: a spawn of one child inside a spawn is that child.
        InfinitySpawnAnd::create(
            {BodyActs::playOnce(getSprite(), "impact"), getSprite()->showPoints(points)}),
    });
}

BaseAction* PhysicsSpriteBlob::getImpactDefeatAct(int points) {
    // Busy is set while the sequence is being built, before its first step runs; the last step
    // puts the body back to Active. In between, the "main" picture fades and shrinks to a tenth
    // over 0.15 s beside the points and the jelly drops.
    setState(GameState::Busy);
    AB2BaseSprite* sprite = getSprite();
    return InfinitySequence::create({
        BodyActs::once([this] {
            hideAll();
            getSprite()->showHp(false);
            getSprite()->visible("impact_defeat", true);
            disableBox2d();
            defeated_ = true;
        }),
        InfinitySpawnAnd::create({
            BodyActs::showOnly(this, "main"),
            InfinitySpawnAnd::create({
                sprite->fadeOut("main", 0.15f),
                sprite->scaleFromTo("main", 0.15f, 1.0f, 0.1f, Easings::kLinear),
            }),
            InfinitySpawnAnd::create({
                sprite->showPoints(points),
                sprite->jellyDrop(4, scaledValue(704.0f)),
            }),
        }),
        BodyActs::once([this] { setState(GameState::Active); }),
    });
}

void PhysicsSpriteBlob::onDisappear() {
    setState(GameState::Busy);
    setGameplayAction(getDisappearAct());
}

BaseAction* PhysicsSpriteBlob::getDisappearAct() {
    // Only the chosen branch is built: level 3 splits, level 2 drops a coin.
    return CreatureActs::getDisappearAct(this, getLevel() > 2 ? getSubActSpawn() : getSubActCoin());
}

BaseAction* PhysicsSpriteBlob::getSubActCoin() {
    // The delay is drawn once per built sequence, so blobs that disappear together can drop their
    // coins at different moments.
    return InfinitySequence::create({
        BodyActs::playOnce(getSprite(), "defeat"),
        getDelay(engine::random(0.1f, 1.0f)),
        CreatureActs::getSpawnAct(this, &spawnCoin),
    });
}

BaseAction* PhysicsSpriteBlob::getSubActSpawn() {
    AB2BaseSprite* sprite = getSprite();
    // The spawn act comes first, so the old picture starts its half-second fade only after that
    // act has ended.
    return InfinitySequence::create({
        getSpawnAct2(),
        InfinitySpawnAnd::create({
            sprite->fadeOut("defeat", 0.5f),
            sprite->scaleFromTo("defeat", 0.5f, 1.0f, 0.1f, Easings::kBackOut),
        }),
    });
}

BaseAction* PhysicsSpriteBlob::getSpawnAct2() {
    return CreatureActs::getSpawnAct(this, &PhysicsSpriteBlob::spawnNext);
}

void PhysicsSpriteBlob::spawnNext(AExternal* external, b2Vec2 position) {
    LeftoverSpawn::spawn(external, SpriteType::Creature, kSplitLeftover, position);
}

void PhysicsSpriteBlob::move(b2Vec2 delta, float extraDelay) {
    CreatureHooks::move(this, delta, extraDelay, CreatureHooks::actsOf(this));
}

void PhysicsSpriteBlob::moveFinish(b2Vec2 delta) {
    CreatureHooks::moveFinish(this, delta, Easings::kLinear);
}
