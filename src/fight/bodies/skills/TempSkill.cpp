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
    if (hasTurns && !hasImpacts) {
        countdownMode_ = kTurns;
        countdown_ = static_cast<int32_t>(turns->second);
    } else if (hasImpacts && !hasTurns) {
        countdownMode_ = kImpacts;
        countdown_ = static_cast<int32_t>(impacts->second);
    } else if (!hasTurns && !hasImpacts) {
        countdownMode_ = kNoLimit;
    }

    // While "main" loops: the expiry check, then the following, in one step.
    BaseAction* checkAndFollow = BodyActs::everyStep([this](float) {
        if ((countdownMode_ == kImpacts || countdownMode_ == kTurns) && countdown_ < 0)
            expired();
        followOwner();
    });
    setGameplayAction(InfinitySequence::create({
        BodyActs::showOnly(this, "intro"),
        InfinitySpawnOr::create({BodyActs::playOnce(getSprite(), "intro"), getFollowStep()}),
        BodyActs::showOnly(this, "main"),
        InfinitySpawnAnd::create({BodyActs::playForever(getSprite(), "main"), checkAndFollow}),
    }));
}

BaseAction* TempSkill::getFollowStep() {
    return BodyActs::everyStep([this](float) { followOwner(); });
}

void TempSkill::hideAll() {
    for (const char* part : {"intro", "main", "outro"})
        getSprite()->visible(part, false);
}

void TempSkill::onStartTurn() {
    if (countdownMode_ == kTurns)
        --countdown_;
}

void TempSkill::onContact() {
    if (countdownMode_ == kImpacts)
        --countdown_;
}

void TempSkill::onSuperHealthPointsChanged(float change) {
    if (change <= 0.0f)
        expired();
}

void TempSkill::expired() {
    expired_ = true;
    setGameplayAction(InfinitySequence::create({
        BodyActs::showOnly(this, "outro"),
        InfinitySpawnOr::create({BodyActs::playOnce(getSprite(), "outro"), getFollowStep()}),
        BodyActs::hideAndFinish(this),
    }));
}
