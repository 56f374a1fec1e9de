/*
 * Runs a temporary skill as one action sequence: the constructor picks the countdown and queues
 * the intro and the looping main part, and `expired` replaces that sequence with the outro. Turn
 * starts and contacts only lower the countdown and wake the update; the loop's own step then
 * notices that it has run out. A change in the owner's health that is not a gain bypasses the
 * countdown.
 */
#include "fight/bodies/skills/TempSkill.h"

#include "fight/bodies/BodyActs.h"
#include "fight/core/AB2BaseSprite.h"

#include "actions/InfinitySequence.h"
#include "actions/InfinitySpawn.h"

TempSkill::TempSkill(BaseDef* def, AB2BaseSprite* sprite) : Skill(def, sprite) {
    setState(GameState::Active);
    const Props::AdditionalProps extra = levelExtras(def);
    const auto turns = extra.find("turns");
    const auto impacts = extra.find("impacts");
    const bool hasTurns = turns != extra.end();
    const bool hasImpacts = impacts != extra.end();
    // With both keys present no branch runs: the mode stays `kBothLimits` and nothing counts down.
    if (hasTurns && !hasImpacts) {
        countdownMode_ = kTurns;
        // The limit is passed below zero, not at it: from 2, three turn starts go through 1 and 0
        // to -1.
        countdown_ = static_cast<int32_t>(turns->second);
    } else if (hasImpacts && !hasTurns) {
        countdownMode_ = kImpacts;
        countdown_ = static_cast<int32_t>(impacts->second);
    } else if (!hasTurns && !hasImpacts) {
        countdownMode_ = kNoLimit;
    }

    // While "main" loops: the expiry check, then the following, in one step.
    BaseAction* checkAndFollow = BodyActs::everyStep([this](float) {
        if (isRunOut())
            expired();
        followOwner();
    });
    BaseAction* mainLoop = BodyActs::playForever(getSprite(), "main");
    mainMoves_ = !mainLoop->isParked();
    setGameplayAction(InfinitySequence::create({
        BodyActs::showOnly(this, "intro"),
        InfinitySpawnOr::create({BodyActs::playOnce(getSprite(), "intro"), getFollowStep()}),
        BodyActs::showOnly(this, "main"),
        BodyActs::once([this] { inMain_ = true; }),
        InfinitySpawnAnd::create({mainLoop, checkAndFollow}),
    }));
}

void TempSkill::update(float dt) {
    stepGameplayAction(dt);
    // In a still "main" loop, a step only checks a countdown that has not run out and follows
    // an owner standing where the skill is: nothing, until the countdown or the owner moves.
    const GameBody* owner = getSuperGameBody();
    settleUpdate(inMain_ && !mainMoves_ && !expired_ && !hasPendingGameplayAction() && !isRunOut() &&
                 (!owner || (!owner->canMove() && owner->getBox2DPosition() == getBox2DPosition())) &&
                 !canMove());
}

BaseAction* TempSkill::getFollowStep() {
    return BodyActs::everyStep([this](float) { followOwner(); });
}

void TempSkill::hideAll() {
    for (const char* part : {"intro", "main", "outro"})
        getSprite()->visible(part, false);
}

void TempSkill::onStartTurn() {
    if (countdownMode_ == kTurns) {
        --countdown_;
        wakeUpdate();
    }
}

void TempSkill::onContact() {
    if (countdownMode_ == kImpacts) {
        --countdown_;
        wakeUpdate();
    }
}

void TempSkill::onSuperHealthPointsChanged(float change) {
    // Zero counts too: a hit that armour absorbs completely reports no loss, yet still ends the
    // skill.
    if (change <= 0.0f)
        expired();
}

void TempSkill::expired() {
    expired_ = true;
    // Makes the settling condition in `update` false while the outro plays.
    inMain_ = false;
    setGameplayAction(InfinitySequence::create({
        BodyActs::showOnly(this, "outro"),
        InfinitySpawnOr::create({BodyActs::playOnce(getSprite(), "outro"), getFollowStep()}),
        BodyActs::hideAndFinish(this),
    }));
}
