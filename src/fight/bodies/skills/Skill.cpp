#include "fight/bodies/skills/Skill.h"

#include "fight/core/AB2BaseSprite.h"

#include "data/BaseDef.h"

void Skill::storeOwner(GameBody* owner) {
    const bool orphaned = getSuperGameBody() && !owner;
    GameBody::setSuperGameBody(owner);
    // The owner was deleted: the skill's picture would stay where it stood, and the skill would
    // stay filed for the rest of the fight.
    if (orphaned) {
        hideAll();
        getSprite()->visible("main", false);
        setState(GameState::Finished);
    }
}

void Skill::setSuperGameBody(GameBody* owner) {
    storeOwner(owner);
    update(0.0f);
}

void Skill::update(float dt) {
    GameBody::update(dt);
    const bool followed = followOwner();
    settleUpdate(followed && isBaseUpdateSettled());
}

bool Skill::followOwner() {
    GameBody* owner = getSuperGameBody();
    if (!owner)
        return true;
    // An owner standing still leaves the skill where it is: no transform, no broad-phase work.
    const b2Vec2 to = owner->getBox2DPosition();
    if (to != getBox2DPosition())
        setBox2DPosition(to);
    return !owner->canMove() && !canMove();
}

bool Skill::stayAt(b2Vec2 point) {
    if (!placed_ || getBox2DPosition() != point) {
        setBox2DPosition(point);
        placed_ = true;
    }
    return !canMove();
}

bool Skill::isOwnerDefeated() const {
    const GameBody* owner = getSuperGameBody();
    return owner && owner->isDefeated();
}

void Skill::clearOwnValues() {
    setOwnArmor({});
    setOwnDamage({});
}

Props::AdditionalProps Skill::levelExtras(const BaseDef* def) {
    if (!def || !def->updatableDef)
        return {};
    return def->updatableDef->getProps().getAdditionalProps();
}
