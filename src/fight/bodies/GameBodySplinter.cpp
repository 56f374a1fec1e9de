/*
 * Plays a splinter's short life as one action sequence: the picture shrinks from full size to a
 * fifth over 0.75 s, then the body is marked Finished and hidden. Contacts only raise an impact
 * count. At the end of an update that count can swap in a sequence that goes straight to the
 * ending, cutting the shrinking short.
 */
#include "fight/bodies/GameBodySplinter.h"

#include "fight/bodies/BodyActs.h"
#include "fight/core/AB2BaseSprite.h"

#include "actions/ActionWrapper.h"
#include "actions/Easings.h"
#include "actions/InfinitySequence.h"

GameBodySplinter::GameBodySplinter(BaseDef* def, AB2BaseSprite* sprite) : GameBody(def, sprite) {
    useFrameHooks(false, true);
    setState(GameState::Active);
    setGameplayAction(InfinitySequence::create({
        BodyActs::showOnly(this, "main"),
        getSprite()->scaleFromTo("main", 0.75f, 1.0f, 0.2f, Easings::kBackOut),
        getToDestriyAct(),
        BodyActs::forever(),
    }));
}

void GameBodySplinter::hideAll() {
    GameBody::hideAll();
    getSprite()->visible("main", false);
}

BaseAction* GameBodySplinter::getToDestriyAct() {
    return BodyActs::once([this] {
        setState(GameState::Finished);
        hideAll();
    });
}

void GameBodySplinter::update(float dt) {
    // Once it is no longer in play its picture stays where it was.
    if (getState() == GameState::Active)
        placeSprite();
    stepGameplayAction(dt);
}

void GameBodySplinter::onCreature(GameBody* creature) {
    ++impactCount_;
    if (creature)
        creature->attackWithDamage(getDamage());
}

// The count is read only here, so several creatures hit within one update each take damage before
// the splinter ends.
void GameBodySplinter::onFinishUpdate() {
    if (getState() == GameState::Active && impactCount_ >= kMaxImpacts)
        setGameplayAction(InfinitySequence::create({getToDestriyAct(), BodyActs::forever()}));
}
