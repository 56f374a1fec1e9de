/*
 * Runs a health pickup that gives its point on contact and is removed in a later step: the touch
 * only sets a flag, which onFinishUpdate turns into a request to disappear. The level hears of the
 * reward after the collection animation, just before the body is Finished.
 */
#include "fight/bodies/GameBodyHp.h"

#include "fight/bodies/BodyActs.h"
#include "fight/core/AB2BaseSprite.h"

#include "actions/ActionWrapper.h"
#include "actions/Easings.h"
#include "actions/InfinitySequence.h"
#include "actions/InfinitySpawn.h"
#include "engine/base/Random.h"

GameBodyHp::GameBodyHp(BaseDef* def, AB2BaseSprite* sprite) : GameBody(def, sprite) {
    // The second hook is on because the removal starts from onFinishUpdate; the coin has no such
    // work and turns both off.
    useFrameHooks(false, true);
    useBaseUpdate();
    setState(GameState::Idle);
    getSprite()->showHp(false);
    setGameplayAction(BodyActs::hiddenUntilAppear(this));
}

void GameBodyHp::hideAll() {
    GameBody::hideAll();
    for (const char* part : {"main", "idle", "impact", "appear", "defeat"})
        getSprite()->visible(part, false);
}

void GameBodyHp::onAppear() {
    setGameplayAction(InfinitySequence::create({getAppearAct(), getIdleAct()}));
}

BaseAction* GameBodyHp::getAppearAct() {
    return InfinitySequence::create({
        BodyActs::once([this] {
            hideAll();
            setState(GameState::Busy);
        }),
        getDelay(engine::random(0.1f, 1.0f)),
        BodyActs::showOnly(this, "main"),
        InfinitySpawnAnd::create({
            getSprite()->fadeIn("main", 0.25f),
            getSprite()->scaleFromTo("main", 0.25f, 0.01f, 1.0f, Easings::kBackOut),
        }),
        BodyActs::once([this] { setState(GameState::Active); }),
    });
}

BaseAction* GameBodyHp::getIdleAct() {
    return BodyActs::showAndLoop(this, "idle");
}

void GameBodyHp::onPlayer(GameBody* player) {
    if (collected_ || !player)
        return;
    player->addHp(1.0f);
    collected_ = true;
}

// The flag stays set, so after a touch during the growing-in the request is repeated until the
// body is Active.
void GameBodyHp::onFinishUpdate() {
    // Through the base disappear, which acts only while Active.
    if (collected_)
        disappear();
}

void GameBodyHp::onDisappear() {
    // Busy makes the requests of later updates do nothing, so the sequence is not restarted while
    // it plays.
    setState(GameState::Busy);
    setGameplayAction(getDisappearAct());
}

BaseAction* GameBodyHp::getDisappearAct() {
    return InfinitySequence::create({
        BodyActs::once([this] {
            hideAll();
            getSprite()->visible("defeat", true);
            disableBox2d();
        }),
        BodyActs::playOnce(getSprite(), "defeat"),
        BodyActs::reportHud(this, HudType::Health),
        BodyActs::hideAndFinish(this),
    });
}
