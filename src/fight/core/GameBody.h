#pragma once

#include "data/GameValuesMap.h"
#include "data/SpriteType.h"
#include "fight/core/AExternal.h"
#include "fight/core/AGameBody.h"
#include "fight/core/GameBodySet.h"
#include "fight/core/GameState.h"
#include "fight/core/GameloopCallbacks.h"

#include "actions/BaseAction.h"
#include "actions/DeferredSequenceHolder.h"

#include <box2d/b2_body.h>
#include <box2d/b2_math.h>

#include <cstdint>
#include <deque>

class AB2BaseSprite;
class BaseDef;

// The base of every object of a fight. It joins a Box2D body, a body sprite and the game
// state of the object: life state, health, armour and damage by kind, its scripted action,
// its child bodies (skills) and its queue of requests to the level. The turn machine drives
// it through `AGameBody`; it turns that into the hooks each concrete body supplies.
//
// Lifecycle: made by the world's body registry from a definition, which it copies what it
// needs from (the definition is deleted right after); given its Box2D body by the registry;
// deleted by the registry, which destroys the Box2D body and removes the sprite first.
class GameBody : public GameloopCallbacks, public AGameBody {
public:
    GameBody(BaseDef* def, AB2BaseSprite* sprite);

    void appear() override;
    void disappear() override;
    void update(float dt) override;
    virtual bool isDirty() { return true; }
    virtual void onCreature(GameBody* creature) = 0;
    virtual void onStatic(GameBody* body) = 0;
    virtual void onPlayer(GameBody* player) = 0;
    virtual void onHealthPointsChanged(float change) = 0;
    virtual void onSuperHealthPointsChanged(float change) = 0;
    virtual void onAttackWithDamage(const GameValuesMap& damage) = 0;
    virtual void onSuperAttackWithDamage(const GameValuesMap&) {}
    virtual void healthPointsChanged(float change);
    virtual void superHealthPointsChanged(float change);
    // Takes damage minus armour, kind by kind, off the health; only while `Active`.
    virtual void attackWithDamage(const GameValuesMap& damage);
    virtual void superAttackWithDamage(const GameValuesMap& damage);
    virtual void addHp(float amount);
    virtual void move(b2Vec2 delta, float extraDelay) = 0;
    virtual void moveFinish(b2Vec2 delta) = 0;
    void startUpdate() override;
    void finishUpdate() override;
    // Whether this frame's `startUpdate` / `finishUpdate` would do anything; the frame's passes
    // leave the others out. Most of an arena (walls, resting creatures, pickups) has neither.
    bool hasStartWork() const {
        return alwaysStarts_ || !externalActions_.empty() || (moves_ && !isAtRest());
    }
    bool hasFinishWork() const { return alwaysFinishes_ || (moves_ && !isAtRest()); }
    // Whether this frame's `update` would do anything. Only a class that keeps the base update
    // can say no: while its action waits for ever (or it has none) with nothing pending, and
    // its sprite stands placed on a body that cannot move or is at rest.
    bool hasUpdateWork() const {
        return alwaysUpdates_ || !spritePlaced_ || gameplayAction_.isBusy() || (moves_ && !isAtRest());
    }
    // Nothing of the frame to do until something changes the body: it cannot move, has no
    // frame hooks, children or requests, its action waits for ever (or its own update has
    // settled) and its sprite is placed. Found so after its frame; setting an action, a
    // request, a place, an owner or a child ends it, and so does its owner's move.
    bool isQuiet() const { return quiet_; }
    void takeQuiet() {
        quiet_ = !moves_ && !alwaysStarts_ && !alwaysFinishes_ && externalActions_.empty() &&
                 (alwaysUpdates_ ? updateSettled_ : isBaseUpdateSettled());
    }
    // The body's Box2D body is not static.
    bool canMove() const { return moves_; }
    // A body that can move but sleeps, with nothing left to follow: no velocity (Box2D stops a
    // sleeping body), no change of it, its sprite where it stands. It stays so until it wakes.
    bool isAtRest() const { return resting_ && isAsleep(); }
    void startTurn() override;
    void finishTurn() override;
    virtual void onStateChanged(GameState state) = 0;
    virtual void setBox2DPosition(b2Vec2 position);
    virtual b2Vec2 getBox2DPosition() const;
    virtual void setBox2DSize(b2Vec2 size) { box2dSize_ = size; }
    virtual b2Vec2 getBox2DSize() const { return box2dSize_; }
    virtual void setRadians(float radians) { radians_ = radians; }
    virtual float getRadians() const { return radians_; }
    // Lets the body meet only skills (category 16) while it keeps moving.
    virtual void disableBox2d();
    virtual void enableBox2d();
    virtual void setSuperGameBody(GameBody* owner) {
        superGameBody_ = owner;
        wake();
    }
    virtual ~GameBody();
    // The body's own armour and damage combined with its skills' (per kind, summands add and
    // multipliers multiply).
    virtual GameValuesMap getArmor() const;
    virtual GameValuesMap getDamage() const;
    // Hides the body's pictures; concrete bodies add their own parts.
    virtual void hideAll();

    void setState(GameState state);
    GameState getState() const { return state_; }
    // Parks the action; it becomes current at the next `update`.
    void setGameplayAction(BaseAction* action);

    void beginContact(GameBody*) {}
    // Where every effect of a collision happens: when two bodies separate.
    void endContact(GameBody* other);

    void setHealthPoints(float health) { health_ = health; }
    float getHealthPoints() const { return health_; }
    float getMaxHealthPoints() const { return maxHealth_; }
    // Below one whole health point: defeated, and removed at the end of the turn.
    bool isDefeated() const { return health_ < 1.0f; }

    void addGameBody(GameBody* child);
    void removeGameBody(GameBody* child) {
        children_.erase(child);
        takeOwnersFrameWork();
    }
    GameBody* getSuperGameBody() const { return superGameBody_; }
    GameBodySet getAddedGameBodies() const { return children_; }

    void addExternalAction(ExternalAction action) {
        externalActions_.push_back(std::move(action));
        wake();
    }
    std::deque<ExternalAction> getExternalActions() const { return externalActions_; }
    bool hasExternalActions() const { return !externalActions_.empty(); }

    // Attaches the Box2D body once; later calls change nothing.
    void setPhysicsBody(b2Body* body);
    b2Body* getPhysicsBody() const { return physicsBody_; }
    // Replaces the linear velocity; nothing is added.
    void applyLinearImpulse(b2Vec2 velocity);
    b2Vec2 getBox2DVelocity() const;
    // The change of the linear velocity over the last frame's update cycle.
    b2Vec2 getVelocityChange() const { return velocityChange_; }
    float getAngleToPlayer(GameBody* other) const;
    bool isPhysicsEnabled() const { return physicsEnabled_; }

    AB2BaseSprite* getSprite() const { return sprite_; }
    SpriteType getType() const { return type_; }
    int32_t getSubType() const { return subType_; }
    int32_t getLevel() const { return level_; }
    // The order of creation, which fixes the order of bodies in a set.
    std::uint64_t getCreationNumber() const { return creationNumber_; }
    // The number the next body made gets; the first body of a process (or of a session) gets 0.
    static std::uint64_t nextCreationNumber();
    // Numbers the next body 0 again. For the session's set-up and tear-down only: bodies
    // alive across it would share numbers with later ones.
    static void resetCreationNumbers();

protected:
    // Steps the current action, then adopts a pending one (the deferred holder step).
    void stepGameplayAction(float dt);
    BaseAction* getGameplayAction() const { return gameplayAction_.getCurrent(); }
    // An action was set and waits to become current at the next `update`.
    bool hasPendingGameplayAction() const { return gameplayAction_.getPending() != nullptr; }
    // Moves the sprite to the physics position and angle.
    void placeSprite();
    void setStartUpdateVelocity(b2Vec2 velocity) {
        startUpdateVelocity_ = velocity;
        resting_ = false;
    }
    // Something the body's own update depends on changed: it is looked at again next frame.
    void wakeUpdate() { wake(); }
    // A class with an update of its own says after it whether the next would do nothing as
    // long as nothing changes the body (an action, a request, a place, an owner or its place).
    void settleUpdate(bool settled) { updateSettled_ = settled; }
    // The base update would do nothing: a body that cannot move, its sprite placed, its action
    // waiting for ever (or none) with nothing pending.
    bool isBaseUpdateSettled() const { return !moves_ && spritePlaced_ && !gameplayAction_.isBusy(); }
    // Which of the frame hooks (`onStartUpdate`, `onFinishUpdate`) the body's class gives a body
    // to: the frame leaves out calls of the empty ones. Both unless the class says otherwise; a
    // class that fills one in says so in its constructor.
    void useFrameHooks(bool start, bool finish) {
        startHook_ = start;
        finishHook_ = finish;
        takeFrameWork();
    }
    // Says the body's class keeps the base `update` (step the action, place the sprite), so
    // the frame may leave it out while it would do nothing.
    void useBaseUpdate() {
        baseUpdate_ = true;
        takeFrameWork();
    }
    // The body's own maps, without its skills'.
    const GameValuesMap& getOwnArmor() const { return armor_; }
    const GameValuesMap& getOwnDamage() const { return damage_; }
    void setOwnArmor(GameValuesMap armor) { armor_ = std::move(armor); }
    void setOwnDamage(GameValuesMap damage) { damage_ = std::move(damage); }

private:
    b2Body* physicsBody_ = nullptr;
    // The Box2D body can move (it is not static): only then is its velocity followed.
    bool moves_ = false;
    bool startHook_ = true;
    bool finishHook_ = true;
    bool baseUpdate_ = false;
    // What of the frame the body does every time, whatever its state: what the three above,
    // its motion and its children make of it (`takeFrameWork` keeps it up to date).
    bool quiet_ = false;
    // See `settleUpdate`.
    bool updateSettled_ = false;
    // Something changed the body: it is looked at again next frame.
    void wake() {
        quiet_ = false;
        updateSettled_ = false;
    }
    // Found at rest when the frame last finished for it (see `isAtRest`).
    bool resting_ = false;
    bool alwaysStarts_ = true;
    bool alwaysUpdates_ = true;
    bool alwaysFinishes_ = true;
    // `takeFrameWork` for the body and each owner above it.
    void takeOwnersFrameWork() {
        for (GameBody* body = this; body; body = body->superGameBody_)
            body->takeFrameWork();
    }
    // The Box2D body sleeps.
    bool isAsleep() const { return physicsBody_ && !physicsBody_->IsAwake(); }
    void takeFrameWork() {
        wake();
        // A child's start is its own turn of the frame's walk (skills are filed like any body),
        // but for a start hook, which hears the owner's start first.
        alwaysStarts_ = startHook_;
        for (const GameBody* child : children_)
            alwaysStarts_ = alwaysStarts_ || child->alwaysStarts_;
        alwaysUpdates_ = !baseUpdate_;
        alwaysFinishes_ = finishHook_;
    }
    b2Vec2 velocityChange_{0.0f, 0.0f};
    uint16_t collisionMask_ = 0;
    b2Vec2 savedVelocity_{0.0f, 0.0f};
    bool physicsEnabled_ = true;
    b2Vec2 box2dSize_{0.0f, 0.0f};
    b2Vec2 freePosition_{0.0f, 0.0f};
    float radians_ = 0.0f;
    GameBody* superGameBody_ = nullptr;
    AB2BaseSprite* sprite_ = nullptr;
    GameState state_ = GameState::Initial;
    int32_t level_ = 0;
    b2Vec2 startUpdateVelocity_{0.0f, 0.0f};
    SpriteType type_ = SpriteType::Undef;
    int32_t subType_ = 0;
    DeferredSequenceHolder gameplayAction_;
    // Where `placeSprite` last put the sprite, so that a body at rest does not place it again.
    bool spritePlaced_ = false;
    b2Vec2 placedPosition_{0.0f, 0.0f};
    float placedAngle_ = 0.0f;
    GameValuesMap armor_;
    GameValuesMap damage_;
    float maxHealth_ = 0.0f;
    float health_ = 0.0f;
    // Changed only by the body registry and the requests the level runs, never from inside a
    // hook, so the walks over it in the broadcasts and hooks take no copy.
    GameBodySet children_;
    std::deque<ExternalAction> externalActions_;
    std::uint64_t creationNumber_;
};
