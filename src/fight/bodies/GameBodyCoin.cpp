/*
 * Takes a coin from hidden to gone along one of two paths: collected, which reports one coin to
 * the level, or lost at the end of a turn, which reports nothing. Both switch the physics off and
 * end with hideAndFinish.
 */
#include "fight/bodies/GameBodyCoin.h"

#include "fight/bodies/BodyActs.h"
#include "fight/core/AB2BaseSprite.h"

#include "actions/ActionWrapper.h"
#include "actions/Easings.h"
#include "actions/InfinitySequence.h"
#include "actions/InfinitySpawn.h"

GameBodyCoin::GameBodyCoin(BaseDef* def, AB2BaseSprite* sprite) : GameBody(def, sprite) {
    useFrameHooks(false, false);
    useBaseUpdate();
    setState(GameState::Idle);
    getSprite()->showHp(false);
    setGameplayAction(BodyActs::hiddenUntilAppear(this));
}

void GameBodyCoin::hideAll() {
    GameBody::hideAll();
    for (const char* part : {"main", "idle", "impact", "appear", "defeat"})
        getSprite()->visible(part, false);
}

void GameBodyCoin::onAppear() {
    setState(GameState::Busy);
    setGameplayAction(InfinitySequence::create({getAppearAct(), getIdleAct()}));
}

// The hops set the length of the group: the looping animation beside them never finishes, so the
// group has to end with the first of the two.
BaseAction* GameBodyCoin::getAppearAct() {
    return InfinitySequence::create({
        BodyActs::once([this] { hideAll(); }),
        BodyActs::showOnly(this, "idle"),
        // Three hops in place over one second.
        InfinitySpawnOr::create({
            getSprite()->translateTo("idle", 1.0f, 0.0f, 100.0f, Easings::kJumping),
            BodyActs::playForever(getSprite(), "idle"),
        }),
        BodyActs::once([this] { setState(GameState::Active); }),
    });
}

BaseAction* GameBodyCoin::getIdleAct() {
    return BodyActs::showAndLoop(this, "idle");
}

void GameBodyCoin::onAttackWithDamage(const GameValuesMap&) {
    collect();
}

void GameBodyCoin::collect() {
    if (collected_)
        return;
    // Set first, so that a further touch returns above. Busy then keeps onFinishTurn from
    // replacing the act before the coin is reported.
    collected_ = true;
    setState(GameState::Busy);
    setGameplayAction(getCollectedAct());
}

BaseAction* GameBodyCoin::getCollectedAct() {
    return InfinitySequence::create({
        BodyActs::once([this] {
            hideAll();
            disableBox2d();
        }),
        // A coin does not move once its physics is off, so its place can be read now.
        BodyActs::reportHud(this, HudType::Coins),
        BodyActs::hideAndFinish(this),
    });
}

void GameBodyCoin::onFinishTurn() {
    // A coin that is still hidden, hopping or being collected is not Active and keeps its own
    // sequence.
    if (getState() == GameState::Active)
        setGameplayAction(getLostAct());
}

BaseAction* GameBodyCoin::getLostAct() {
    // The physics goes off before the one-second fade, so a fading coin can no longer be collected
    // by touch.
    return InfinitySequence::create({
        BodyActs::once([this] {
            hideAll();
            getSprite()->visible("idle", true);
            disableBox2d();
        }),
        InfinitySpawnOr::create({
            getSprite()->fadeOut("idle", 1.0f),
            BodyActs::playForever(getSprite(), "idle"),
        }),
        BodyActs::hideAndFinish(this),
    });
}
