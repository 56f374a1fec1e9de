#pragma once

#include "fight/bodies/skills/Skill.h"

#include <cstdint>

// A skill that lasts a number of its owner's impacts or of turns, as its level's "impacts" or
// "turns" say, and ends at once when its owner is attacked. It plays "intro", loops "main"
// and plays "outro" before it is finished.
class TempSkill : public Skill {
public:
    enum CountdownMode : int32_t {
        kBothLimits = 0,
        kNoLimit = 1,
        kImpacts = 2,
        kTurns = 3,
    };

    TempSkill(BaseDef* def, AB2BaseSprite* sprite);

    void onStartTurn() override;
    void onContact() override;
    void onSuperHealthPointsChanged(float change) override;
    // Plays "outro" and finishes; each call starts it again.
    void expired() override;
    void update(float dt) override;
    // Its own update only steps its sequence, so it is put on the owner here.
    void setSuperGameBody(GameBody* owner) override {
        Skill::setSuperGameBody(owner);
        followOwner();
    }
    void hideAll() override;

    int32_t getCountdownMode() const { return countdownMode_; }
    int32_t getCountdown() const { return countdown_; }
    // Once its time is up the skill only plays its "outro"; it no longer protects or strikes.
    bool isExpired() const { return expired_; }

private:
    // Keeps the skill on its owner; never finishes.
    BaseAction* getFollowStep();

    // The countdown has run out: the next check expires the skill.
    bool isRunOut() const {
        return (countdownMode_ == kImpacts || countdownMode_ == kTurns) && countdown_ < 0;
    }

    int32_t countdownMode_ = kBothLimits;
    int32_t countdown_ = 0;
    bool expired_ = false;
    // In the "main" loop, and whether that loop's picture moves (without art it does not).
    bool inMain_ = false;
    bool mainMoves_ = true;
};

// A temporary skill that carries the armour and damage of its own level.
class TempPropsSkill : public TempSkill {
public:
    using TempSkill::TempSkill;

    GameValuesMap getArmor() const override { return isExpired() ? GameValuesMap() : GameBody::getArmor(); }
    GameValuesMap getDamage() const override { return isExpired() ? GameValuesMap() : GameBody::getDamage(); }
};
