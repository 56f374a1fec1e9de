#pragma once

#include "fight/core/GameBody.h"

#include "data/Props.h"

// The base of the skills: small bodies attached to an owner, drawn over it and following it.
// A skill hears of its owner's contacts with creatures and statics and of its owner's health
// changes, and ends itself by its own rules.
//
// Lifecycle: made by the level for each skill of a body and attached to it; a skill whose
// owner is deleted hides and is finished, so the level removes it at the next cleanup.
class Skill : public GameBody {
public:
    Skill(BaseDef* def, AB2BaseSprite* sprite) : GameBody(def, sprite) { useFrameHooks(false, false); }

    void onCreature(GameBody*) override { onContact(); }
    void onStatic(GameBody*) override { onContact(); }
    void onPlayer(GameBody*) override { onContact(); }
    // Stores the owner and puts the skill on it at once.
    void setSuperGameBody(GameBody* owner) override;
    void update(float dt) override;
    GameValuesMap getArmor() const override { return {}; }
    GameValuesMap getDamage() const override { return {}; }

    void onStartUpdate() override {}
    void onFinishUpdate() override {}
    void onStartTurn() override {}
    void onFinishTurn() override {}
    void onAppear() override {}
    void onDisappear() override {}
    void onHealthPointsChanged(float) override {}
    void onSuperHealthPointsChanged(float) override {}
    void onAttackWithDamage(const GameValuesMap&) override {}
    void move(b2Vec2, float) override {}
    void moveFinish(b2Vec2) override {}
    void onStateChanged(GameState) override {}

    // What the skill does when its time is up.
    virtual void expired() = 0;
    // A contact of the owner was passed on.
    virtual void onContact() {}

protected:
    // Moves the skill onto its owner; nothing without one. True when the next call would do
    // nothing until the owner is moved (an owner that cannot move, or none).
    bool followOwner();
    // Keeps the skill at `point`: puts it there the first time, and again only when something
    // moved it away, so a skill standing still costs no transform and no broad-phase work.
    // True when the next call would do nothing until something moves the skill.
    bool stayAt(b2Vec2 point);
    // Below one whole health point, the owner is defeated (and removed at the end of the turn).
    bool isOwnerDefeated() const;
    // Stores the owner; a skill that loses its owner is finished.
    void storeOwner(GameBody* owner);
    // Empties the skill's own armour and damage.
    void clearOwnValues();
    // The extra numbers of the level the skill was made at ("turns", "random", ...); none
    // without a level.
    static Props::AdditionalProps levelExtras(const BaseDef* def);

private:
    // `stayAt` has put the skill in place once.
    bool placed_ = false;
};
