/*
 * Holds what fight bodies share: state, health, armour and damage, a tree of child bodies, and the
 * link between physics body and sprite. Each frame `startUpdate` records the velocity, `update`
 * steps the gameplay action and then places the sprite, and `finishUpdate` measures the velocity
 * change and decides whether the body rests. Damage and armour are gathered up from the children,
 * while health changes are passed down to them. Cached flags such as `moves_` and `spritePlaced_`
 * let idle bodies skip work, so code that moves a body must keep them true to its position.
 */
#include "fight/core/GameBody.h"

#include "fight/core/AB2BaseSprite.h"

#include "data/BaseDef.h"
#include "data/CollisionCategory.h"
#include "engine/base/PortableMath.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <cmath>

namespace {

// Shared by all bodies, and the source of their sort order.
std::uint64_t nextNumber = 0;

// Per kind: summands add, multipliers multiply; a kind held by one side only is kept as is.
GameValuesMap combine(const GameValuesMap& a, const GameValuesMap& b) {
    // A summand of 5 with multiplier 2, combined with 3 and 1.5, gives 8 and 3.
    GameValuesMap::Values values = a.getValues();
    for (const auto& [kind, value] : b.getValues()) {
        auto [it, inserted] = values.try_emplace(kind, value);
        if (!inserted)
            it->second =
                GameValue(it->second.summand + value.summand, it->second.multiplier * value.multiplier);
    }
    return GameValuesMap(std::move(values));
}

// `own` combined with what `of` gives for each child still in play: a finished skill waits
// only for the level to remove it and adds nothing any more.
GameValuesMap withChildren(GameValuesMap own, const GameBodySet& children,
                           GameValuesMap (GameBody::*of)() const) {
    for (const GameBody* child : children)
        if (child->getState() != GameState::Finished)
            own = combine(own, (child->*of)());
    return own;
}

void setMaskBits(b2Body* body, uint16_t maskBits) {
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
        // Works on a copy, because Box2D reconsiders existing contacts only when the filter is set
        // through `SetFilterData`.
        b2Filter filter = f->GetFilterData();
        filter.maskBits = maskBits;
        f->SetFilterData(filter);
    }
}

} // namespace

// Orders by creation instead of by address, so the order of bodies does not depend on memory
// layout.
bool GameBodyOrder::operator()(const GameBody* a, const GameBody* b) const {
    return a->getCreationNumber() < b->getCreationNumber();
}

std::uint64_t GameBody::nextCreationNumber() {
    return nextNumber;
}

// Numbers repeat after this, and two bodies with equal numbers are equivalent under
// `GameBodyOrder`; bodies from before and after a reset must not share a set ordered by it.
void GameBody::resetCreationNumbers() {
    nextNumber = 0;
}

// Takes a number even without a definition. Health starts at its maximum, and a definition without
// a current level gives level 0.
GameBody::GameBody(BaseDef* def, AB2BaseSprite* sprite) : sprite_(sprite), creationNumber_(nextNumber++) {
    if (!def)
        return;
    type_ = def->spriteType;
    subType_ = def->subtype;
    if (def->updatableDef) {
        Props props = def->updatableDef->getProps();
        maxHealth_ = static_cast<float>(props.healthPoints);
        damage_ = props.damage;
        armor_ = props.armor;
        health_ = maxHealth_;
    }
    if (def->box2dDef) {
        setBox2DSize(def->box2dDef->getBox2dSize());
        // Kept so that `enableBox2d` can restore it after `disableBox2d` has narrowed the mask.
        collisionMask_ = def->box2dDef->getFixtureDef().filter.maskBits;
        if (sprite_) {
            sprite_->setName(def->box2dDef->getName());
            sprite_->setPosition(def->box2dDef->getBox2dPoint(), 0.0f);
        }
    }
    if (def->updatableDef)
        level_ = static_cast<int32_t>(def->updatableDef->getCurrentLevel().value_or(0.0f));
}

GameBody::~GameBody() = default;

void GameBody::setState(GameState state) {
    state_ = state;
    // Runs after the assignment, so the hook already sees the new state; setting the same state
    // again calls it again.
    onStateChanged(state);
}

void GameBody::appear() {
    if (state_ == GameState::Idle)
        onAppear();
}

void GameBody::disappear() {
    if (state_ == GameState::Active)
        onDisappear();
}

void GameBody::update(float dt) {
    // The action goes first because it may move the body, and the sprite then shows the new place
    // in the same frame.
    stepGameplayAction(dt);
    placeSprite();
}

void GameBody::stepGameplayAction(float dt) {
    gameplayAction_.update(dt);
}

void GameBody::placeSprite() {
    if (!physicsBody_ || !sprite_)
        return;
    // A static body moves only through `setBox2DPosition`, which places the sprite again.
    if (spritePlaced_ && !moves_)
        return;
    // Sleeping bodies stand where the sprite was placed last.
    const b2Vec2& position = physicsBody_->GetPosition();
    const float angle = physicsBody_->GetAngle();
    if (spritePlaced_ && position == placedPosition_ && angle == placedAngle_)
        return;
    sprite_->setPosition(position, angle);
    spritePlaced_ = true;
    placedPosition_ = position;
    placedAngle_ = angle;
}

void GameBody::setGameplayAction(BaseAction* action) {
    gameplayAction_.setGameplaySequence(action);
    // A new action needs stepping even if the body had gone idle.
    wake();
}

void GameBody::startUpdate() {
    // Every frame for every body: no copy of the children (a start of update adds or removes
    // none) and no work for an empty queue.
    if (!externalActions_.empty())
        externalActions_.clear();
    for (GameBody* child : children_)
        if (child->hasStartWork())
            child->startUpdate();
    // A static body's velocity is zero for good, and so is its change.
    if (moves_)
        startUpdateVelocity_ = physicsBody_->GetLinearVelocity();
    if (startHook_)
        onStartUpdate();
}

void GameBody::finishUpdate() {
    if (moves_) {
        velocityChange_ = physicsBody_->GetLinearVelocity() - startUpdateVelocity_;
        const b2Vec2 zero(0.0f, 0.0f);
        // Rest needs a sleeping body with no velocity at either end of the frame and a sprite
        // drawn at its exact place; otherwise a last move could stay undrawn.
        resting_ = !physicsBody_->IsAwake() && startUpdateVelocity_ == zero && velocityChange_ == zero &&
                   (!sprite_ || (spritePlaced_ && placedPosition_ == physicsBody_->GetPosition() &&
                                 placedAngle_ == physicsBody_->GetAngle()));
    }
    if (finishHook_)
        onFinishUpdate();
}

void GameBody::startTurn() {
    // Cleared before the hook, so requests the hook queues survive; `finishTurn` keeps the same
    // order.
    externalActions_.clear();
    onStartTurn();
}

void GameBody::finishTurn() {
    externalActions_.clear();
    onFinishTurn();
}

// Children hear of contacts with creatures and statics but not with the hero. Their hooks are
// called directly, so only this body's state is checked, not theirs.
void GameBody::endContact(GameBody* other) {
    if (!other || state_ != GameState::Active)
        return;
    switch (other->getType()) {
    case SpriteType::Hero:
        onPlayer(other);
        break;
    case SpriteType::Creature:
        onCreature(other);
        for (GameBody* child : children_)
            child->onCreature(other);
        break;
    case SpriteType::Static:
        onStatic(other);
        for (GameBody* child : children_)
            child->onStatic(other);
        break;
    default:
        break;
    }
}

void GameBody::attackWithDamage(const GameValuesMap& damage) {
    if (state_ != GameState::Active)
        return;
    GameValuesMap result = damage;
    // Uses the combined armour, children included. The hook below gets the damage before armour,
    // once health has already dropped, and health is not held at zero here.
    result.substract(getArmor());
    float loss = result.sumPositive();
    health_ -= loss;
    onAttackWithDamage(damage);
    healthPointsChanged(-loss);
}

void GameBody::superAttackWithDamage(const GameValuesMap& damage) {
    if (state_ == GameState::Active)
        onSuperAttackWithDamage(damage);
}

void GameBody::healthPointsChanged(float change) {
    onHealthPointsChanged(change);
    for (GameBody* child : children_)
        child->superHealthPointsChanged(change);
}

// Recurses, so a change reaches the whole tree below the body that was hit.
void GameBody::superHealthPointsChanged(float change) {
    onSuperHealthPointsChanged(change);
    for (GameBody* child : children_)
        child->superHealthPointsChanged(change);
}

// Tells only this body, not its children, and does not cap the result at `maxHealth_`.
void GameBody::addHp(float amount) {
    health_ += amount;
    onHealthPointsChanged(amount);
}

GameValuesMap GameBody::getArmor() const {
    return withChildren(armor_, children_, &GameBody::getArmor);
}

GameValuesMap GameBody::getDamage() const {
    return withChildren(damage_, children_, &GameBody::getDamage);
}

void GameBody::addGameBody(GameBody* child) {
    if (!child)
        return;
    // The child is in the set before it learns its owner, so its `setSuperGameBody` may already
    // rely on the link and on the owner's position.
    children_.insert(child);
    takeOwnersFrameWork();
    child->setSuperGameBody(this);
}

void GameBody::setPhysicsBody(b2Body* body) {
    // The first physics body stays for good; later calls are ignored.
    if (physicsBody_ || !body)
        return;
    physicsBody_ = body;
    moves_ = body->GetType() != b2_staticBody;
    takeFrameWork();
}

// Replaces the velocity outright, so mass and current speed play no part.
void GameBody::applyLinearImpulse(b2Vec2 velocity) {
    if (physicsBody_)
        physicsBody_->SetLinearVelocity(velocity);
}

b2Vec2 GameBody::getBox2DVelocity() const {
    return physicsBody_ ? physicsBody_->GetLinearVelocity() : b2Vec2(0.0f, 0.0f);
}

// Without a physics body the position lives in `freePosition_`, and this call is what moves the
// sprite, since `placeSprite` returns early.
void GameBody::setBox2DPosition(b2Vec2 position) {
    if (physicsBody_)
        physicsBody_->SetTransform(position, physicsBody_->GetAngle());
    else
        freePosition_ = position;
    if (sprite_)
        sprite_->setPosition(position, 0.0f);
    // The sprite was just set with angle 0; clearing the flag makes the next `placeSprite` apply
    // the body's real angle, even for a static body.
    spritePlaced_ = false;
    wake();
    // Its skills follow it.
    for (GameBody* child : children_)
        child->wake();
}

b2Vec2 GameBody::getBox2DPosition() const {
    return physicsBody_ ? physicsBody_->GetPosition() : freePosition_;
}

// Direction from this body to `other` in radians, counted from the positive x axis; `other` must
// not be null.
float GameBody::getAngleToPlayer(GameBody* other) const {
    b2Vec2 a = getBox2DPosition();
    b2Vec2 b = other->getBox2DPosition();
    return engine::portable::atan2(b.y - a.y, b.x - a.x);
}

void GameBody::disableBox2d() {
    physicsEnabled_ = false;
    if (!physicsBody_)
        return;
    // Leaves only the skill category in the mask. The velocity is saved but not zeroed, so the
    // body is not stopped here.
    setMaskBits(physicsBody_, CollisionCategory::kSkill);
    savedVelocity_ = physicsBody_->GetLinearVelocity();
}

void GameBody::enableBox2d() {
    physicsEnabled_ = true;
    if (!physicsBody_)
        return;
    setMaskBits(physicsBody_, collisionMask_);
    // Puts back the velocity saved by `disableBox2d`, replacing whatever the body has gained
    // since.
    physicsBody_->SetLinearVelocity(savedVelocity_);
}

void GameBody::hideAll() {
    if (sprite_)
        sprite_->hideAll();
}
