#include "fight/bodies/PhysicsSpriteBlob.h"

#include "fight/AB2BaseSprite.h"
#include "fight/bodies/BodyActs.h"
#include "fight/bodies/CreatureActs.h"
#include "fight/bodies/LeftoverSpawn.h"

#include "actions/ActionWrapper.h"
#include "actions/Easings.h"
#include "actions/InfinitySequence.h"
#include "actions/InfinitySpawn.h"
#include "engine/base/Random.h"

PhysicsSpriteBlob::PhysicsSpriteBlob(BaseDef* def, AB2BaseSprite* sprite) : GameBody(def, sprite) {
    setState(GameState::Idle);
    setGameplayAction(InfinitySequence::create({BodyActs::once([this] { hideAll(); }), BodyActs::forever()}));
}

void PhysicsSpriteBlob::hideAll() {
    GameBody::hideAll();
    for (const char* part : {"main", "idle", "impact", "impact_defeat", "appear", "defeat", "disappear"})
        getSprite()->visible(part, false);
}

void PhysicsSpriteBlob::onPlayer(GameBody* player) {
    if (player)
        player->attackWithDamage(getDamage());
}

void PhysicsSpriteBlob::onAppear() {
    setGameplayAction(InfinitySequence::create({getAppearAct(), getIdleAct()}));
}

BaseAction* PhysicsSpriteBlob::getAppearAct() {
    return CreatureActs::getAppearAct(this);
}

BaseAction* PhysicsSpriteBlob::getIdleAct() {
    return InfinitySequence::create({
        BodyActs::once([this] {
            hideAll();
            getSprite()->visible("idle", true);
        }),
        BodyActs::playForever(getSprite(), "idle"),
    });
}

void PhysicsSpriteBlob::onFinishTurn() {
    turnFinished_ = true;
    // Removed below one whole health point, like the other creatures.
    if (isDefeated())
        disappear();
}

void PhysicsSpriteBlob::onHealthPointsChanged(float change) {
    if (defeated_)
        return;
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

BaseAction* PhysicsSpriteBlob::getImpactAct(int points) {
    return InfinitySequence::create({
        BodyActs::once([this] {
            hideAll();
            getSprite()->visible("impact", true);
        }),
        InfinitySpawnAnd::create({
            BodyActs::playOnce(getSprite(), "impact"),
            InfinitySpawnAnd::create({getSprite()->showPoints(points)}),
        }),
    });
}

BaseAction* PhysicsSpriteBlob::getImpactDefeatAct(int points) {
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
            BodyActs::once([this] {
                hideAll();
                getSprite()->visible("main", true);
            }),
            InfinitySpawnAnd::create({
                sprite->fadeOut("main", 0.15f),
                sprite->scaleFromTo("main", 0.15f, 1.0f, 0.1f, Easings::kLinear),
            }),
            InfinitySpawnAnd::create({
                sprite->showPoints(points),
                sprite->jellyDrop(4, CreatureActs::scaled(704.0f)),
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
    return InfinitySequence::create({
        getLevel() > 2 ? getSubActSpawn() : getSubActCoin(),
        BodyActs::once([this] {
            hideAll();
            setState(GameState::Finished);
        }),
    });
}

BaseAction* PhysicsSpriteBlob::getSubActCoin() {
    return InfinitySequence::create({
        BodyActs::playOnce(getSprite(), "defeat"),
        getDelay(engine::random(0.1f, 1.0f)),
        BodyActs::once([this] {
            const b2Vec2 position = getBox2DPosition();
            addExternalAction([position](AExternal* external) {
                LeftoverSpawn::spawn(external, SpriteType::Creature, kCoinLeftover, position);
            });
        }),
    });
}

BaseAction* PhysicsSpriteBlob::getSubActSpawn() {
    AB2BaseSprite* sprite = getSprite();
    return InfinitySequence::create({
        getSpawnAct2(),
        InfinitySpawnAnd::create({
            sprite->fadeOut("defeat", 0.5f),
            sprite->scaleFromTo("defeat", 0.5f, 1.0f, 0.1f, Easings::kBackOut),
        }),
    });
}

BaseAction* PhysicsSpriteBlob::getSpawnAct2() {
    return CreatureActs::getSpawnAct(this, kSplitLeftover);
}

void PhysicsSpriteBlob::spawnNext(AExternal* external, b2Vec2 position) {
    LeftoverSpawn::spawn(external, SpriteType::Creature, kSplitLeftover, position);
}

void PhysicsSpriteBlob::move(b2Vec2 delta, float extraDelay) {
    if (getState() != GameState::Active)
        return;
    setState(GameState::Busy);
    setGameplayAction(InfinitySequence::create({
        CreatureActs::getMoveAct(this, delta, extraDelay),
        BodyActs::once([this] { setState(GameState::Active); }),
        getIdleAct(),
    }));
}

void PhysicsSpriteBlob::moveFinish(b2Vec2 delta) {
    if (getState() != GameState::Active)
        return;
    setState(GameState::Busy);
    setGameplayAction(CreatureActs::getMoveFinishAct(this, delta, Easings::kLinear));
}
