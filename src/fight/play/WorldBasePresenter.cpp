/*
 * Keeps a fight's game bodies, their Box2D bodies and their sprites together from creation to
 * deletion. A definition passes the size check, gets a sprite, a game body and, if it describes
 * one, a Box2D body, and the result is filed by kind. Deletion undoes these links in an order that
 * lets Box2D report its last contacts to living objects. The pointer in a Box2D body's user data
 * leads contact callbacks back to the game bodies. Touches go to the observer first, then to the
 * current handler. Bodies may be made or deleted only between physics steps, because Box2D locks
 * its world during one.
 */
#include "fight/play/WorldBasePresenter.h"

#include "fight/bodies/ConcreteBodyFactory.h"
#include "fight/core/AB2BaseSprite.h"
#include "fight/core/ABaseView.h"
#include "fight/core/GameBody.h"
#include "fight/core/PhysicsSpritePure.h"
#include "fight/core/PhysicsSpriteStatic.h"

#include "data/BaseDef.h"
#include "data/FinishCreatureDef.h"
#include "data/FinishDef.h"
#include "data/StaticDef.h"
#include "engine/base/Log.h"
#include "engine/events/Touch.h"
#include "resources/jsonParser/TemplateBaseJson.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <cmath>

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 1;

// Reads the pointer `addBox2d` stored. A Box2D body without one holds zero here, which comes back
// as null and makes `tellBoth` pass the contact over.
GameBody* gameBodyOf(b2Fixture* fixture) {
    return reinterpret_cast<GameBody*>(fixture->GetBody()->GetUserData().pointer);
}

// Tells each of the contact's bodies about the other, when both are game bodies.
void tellBoth(b2Contact* contact, void (GameBody::*tell)(GameBody*)) {
    GameBody* a = gameBodyOf(contact->GetFixtureA());
    GameBody* b = gameBodyOf(contact->GetFixtureB());
    if (a && b) {
        (a->*tell)(b);
        (b->*tell)(a);
    }
}

// Gives a definition made by the world (walls, finish lines) its layer and an empty art.
void prepareArenaDef(BaseDef& def, const char* layer) {
    def.layer = layer;
    def.spriteDef = std::make_unique<BaseSpriteDef>();
}

// Takes the body out of its owner's and children's links and deletes it.
void unlinkAndDelete(GameBody* body) {
    // Children are filed in sets of their own and outlive the owner, so only their link back is
    // cut; left in place it would point to freed memory.
    for (GameBody* child : body->getAddedGameBodies())
        child->setSuperGameBody(nullptr);
    if (GameBody* owner = body->getSuperGameBody())
        owner->removeGameBody(body);
    delete body;
}

// Runs a copy of the handler: a handler may replace the handlers while it runs.
void dispatch(TouchHandlers::Handler handler, const std::vector<engine::Touch*>& touches,
              engine::Event* event) {
    // The fight's end-of-drag handler swaps all four handlers, for example; without the copy it
    // would destroy the function that is still running.
    handler(touches, event);
}

} // namespace

const TouchHandlers::Handler WorldBasePresenter::kEmptyTouchHandler = [](const std::vector<engine::Touch*>&,
                                                                         engine::Event*) {};

WorldBasePresenter::WorldBasePresenter(ABaseView* view)
    : view_(view), touchHandlers_{kEmptyTouchHandler, kEmptyTouchHandler, kEmptyTouchHandler,
                                  kEmptyTouchHandler} {
    initPhysics();
}

WorldBasePresenter::~WorldBasePresenter() {
    // No contact may reach a body while the bodies go; the world then frees every Box2D body.
    world_->SetContactListener(nullptr);
    for (GameBodySet* set : {&creatures_, &skills_, &players_, &loots_, &statics_, &pures_}) {
        // Members are destroyed after this destructor's body, so the Box2D bodies still exist
        // while the game bodies go. The set is emptied before the first deletion, so code run by
        // one finds no freed pointer in it.
        GameBodySet bodies = *set;
        set->clear();
        for (GameBody* body : bodies) {
            if (AB2BaseSprite* sprite = body->getSprite())
                sprite->remove();
            unlinkAndDelete(body);
        }
    }
}

// A second call would free the Box2D bodies that filed game bodies still point to, so the sets
// must be empty before the world is replaced.
void WorldBasePresenter::initPhysics() {
    world_ = std::make_unique<b2World>(b2Vec2(0.0f, 0.0f));
    world_->SetAllowSleeping(true);
    world_->SetContinuousPhysics(true);
    world_->SetContactListener(this);
}

// The new body is not filed yet: until `createGameBody` does that, the caller has to see to its
// deletion.
GameBody* WorldBasePresenter::gameBodyByDef(BaseDef* def) {
    if (!def)
        return nullptr;
    if (!fitsPhysics(*def)) {
        // The level check refuses such templates before a fight starts; this is the last guard
        // for bodies made during one (what a defeated creature leaves behind).
        engine::logOnce(engine::LogLevel::Warning,
                        "bodies: \"%s\" has a size the physics world cannot take; it is left out",
                        def->uid.c_str());
        return nullptr;
    }
    AB2BaseSprite* sprite = view_ ? view_->createSprite(def) : nullptr;
    GameBody* body = getGameBodyPresenter(def, sprite);
    if (body)
        addBox2d(body, def);
    else if (sprite)
        // No body will ever move or remove this picture: it would stand in the arena as an
        // object that is not there, and every restart would add another.
        sprite->remove();
    return body;
}

bool WorldBasePresenter::fitsPhysics(const BaseDef& def) {
    // Skills are sensors of no size, made by the game itself.
    if (!def.box2dDef || def.spriteType == SpriteType::Skill)
        return true;
    const b2Vec2 size = def.box2dDef->getBox2dSize();
    // A circle's size is its radius, half of the template's size.
    constexpr float kSmallest = jsonParser::TemplateBaseJson::kSmallestSize * 0.5f;
    constexpr float kLargest = jsonParser::TemplateBaseJson::kLargestSize;
    // A NaN compares false with both limits and would slip through them, so the finite test must
    // stay.
    for (const float half : {size.x, size.y})
        if (!std::isfinite(half) || half < kSmallest || half > kLargest)
            return false;
    return true;
}

GameBody* WorldBasePresenter::getGameBodyPresenter(BaseDef* def, AB2BaseSprite* sprite) {
    switch (def->spriteType) {
    case SpriteType::Pure:
        return new PhysicsSpritePure(def, sprite);
    case SpriteType::Static:
        return new PhysicsSpriteStatic(def, sprite);
    case SpriteType::Hero:
    case SpriteType::Creature:
    case SpriteType::Loot:
    case SpriteType::Skill:
        return createConcreteGameBody(def, sprite);
    default:
        engine::logOnce(engine::LogLevel::Warning,
                        "bodies: \"%s\" is of no kind the arena knows; it is left out", def->uid.c_str());
        return nullptr;
    }
}

void WorldBasePresenter::addBox2d(GameBody* body, BaseDef* def) {
    if (!body || !def || !def->box2dDef)
        return;
    b2Body* physics = world_->CreateBody(&def->box2dDef->getBodyDef());
    physics->CreateFixture(&def->box2dDef->getFixtureDef());
    physics->ResetMassData();
    physics->SetFixedRotation(true);
    // The links go both ways: deletion finds the Box2D body through the game body, contact
    // callbacks need the way back. Contacts are reported during a step, so none is lost by linking
    // after the fixture is made.
    body->setPhysicsBody(physics);
    physics->GetUserData().pointer = reinterpret_cast<uintptr_t>(body);
}

GameBody* WorldBasePresenter::createGameBody(BaseDef* def) {
    GameBody* body = gameBodyByDef(def);
    if (body)
        getConainer(def->spriteType).insert(body);
    return body;
}

GameBody* WorldBasePresenter::addGameBody(GameBody* owner, BaseDef* def) {
    GameBody* body = createGameBody(def);
    if (body && owner)
        owner->addGameBody(body);
    return body;
}

void WorldBasePresenter::deleteGameBody(GameBody* body, SpriteType type) {
    if (!body)
        return;
    // `type` must be the kind the body was filed under; with another one this erases nothing and
    // the set keeps a pointer to a deleted body.
    getConainer(type).erase(body);
    if (body == playerFinish_)
        playerFinish_ = nullptr;
    if (body == creatureFinish_)
        creatureFinish_ = nullptr;
    // Destroying a Box2D body that touches another calls `EndContact` at once, so both game bodies
    // must still be alive; hence the delete comes last.
    if (b2Body* physics = body->getPhysicsBody())
        world_->DestroyBody(physics);
    if (AB2BaseSprite* sprite = body->getSprite())
        sprite->remove();
    unlinkAndDelete(body);
}

void WorldBasePresenter::cleanContainer(SpriteType type) {
    GameBodySet& set = getConainer(type);
    // Walks a copy, because `deleteGameBody` erases from the set and would invalidate the loop's
    // iterator.
    for (GameBody* body : GameBodySet(set))
        deleteGameBody(body, type);
}

void WorldBasePresenter::cleanLevel() {
    // The finish lines go with the statics, so both finish pointers are null until `createFrame`
    // runs again.
    for (SpriteType type :
         {SpriteType::Creature, SpriteType::Hero, SpriteType::Static, SpriteType::Skill, SpriteType::Loot})
        cleanContainer(type);
}

void WorldBasePresenter::deleteFinishedBodies() {
    // A finished body stays filed until this call, so it can be marked during a step, when Box2D
    // cannot destroy it.
    for (SpriteType type : {SpriteType::Skill, SpriteType::Loot, SpriteType::Creature, SpriteType::Hero})
        for (GameBody* body : GameBodySet(getConainer(type)))
            if (body->getState() == GameState::Finished)
                deleteGameBody(body, type);
}

std::unique_ptr<BaseDef> WorldBasePresenter::getVertWallDef(engine::Rect frame) {
    auto def = std::make_unique<StaticDef>(0.25f, frame.getMaxY() - frame.getMinY());
    prepareArenaDef(*def, "game_layer");
    return def;
}

std::unique_ptr<BaseDef> WorldBasePresenter::getHorizWallDef(engine::Rect frame) {
    auto def = std::make_unique<StaticDef>(frame.getMaxX() - frame.getMinX(), 0.25f);
    prepareArenaDef(*def, "game_layer");
    return def;
}

// For the fight's frame, x from -8 to 8 and y from -13.5 to 13.5, the wall centres are at x =
// -8.25 and 8.25 and at y = -13.625 and 13.625, the players' finish at y = -13.25 and the
// creatures' at y = -11.75.
void WorldBasePresenter::createFrame(engine::Rect frame) {
    const float minX = frame.getMinX(), maxX = frame.getMaxX();
    const float minY = frame.getMinY(), maxY = frame.getMaxY();
    const float midX = frame.getMidX(), midY = frame.getMidY();
    const float width = maxX - minX;
    auto placeAt = [this](BaseDef& def, float x, float y) {
        // One definition serves two walls: its position is rewritten between the calls, and Box2D
        // copies it when the body is made.
        def.box2dDef->setBox2dPoint(b2Vec2(x, y));
        return createGameBody(&def);
    };

    std::unique_ptr<BaseDef> vertical = getVertWallDef(frame);
    placeAt(*vertical, minX - 0.25f, midY);
    placeAt(*vertical, maxX + 0.25f, midY);

    std::unique_ptr<BaseDef> horizontal = getHorizWallDef(frame);
    placeAt(*horizontal, midX, minY - 0.125f);
    placeAt(*horizontal, midX, maxY + 0.125f);

    FinishDef playerFinish(width, 0.5f);
    prepareArenaDef(playerFinish, "back_layer");
    playerFinish_ = placeAt(playerFinish, midX, minY + 0.25f);

    FinishCreatureDef creatureFinish(width, 2.0f);
    prepareArenaDef(creatureFinish, "back_layer");
    creatureFinish.spriteDef->addArtObject(
        "gameplay", "main",
        ArtObject(engine::Vec2::ANCHOR_MIDDLE, engine::Vec2::ZERO, std::string(kCreatureFinishImage)));
    creatureFinish_ = placeAt(creatureFinish, midX, minY + 1.75f);
}

// Filing and deleting both choose the set here. A new kind needs a case here and in
// `getGameBodyPresenter`; a body filed under the default would drop out of its set at the next
// request, with nothing left to delete it.
GameBodySet& WorldBasePresenter::getConainer(SpriteType type) {
    switch (type) {
    case SpriteType::Pure:
        return pures_;
    case SpriteType::Hero:
        return players_;
    case SpriteType::Creature:
        return creatures_;
    case SpriteType::Static:
        return statics_;
    case SpriteType::Loot:
        return loots_;
    case SpriteType::Skill:
        return skills_;
    default: {
        // Belongs to no world; emptied on every request so nothing filed in it survives.
        static GameBodySet empty;
        empty.clear();
        return empty;
    }
    }
}

void WorldBasePresenter::worldStep(float dt, float maxStep) {
    // A frame time that is negative or not finite would stall the loop or poison every body.
    float remaining = std::isfinite(dt) && dt > 0.0f ? dt : 0.0f;
    if (std::isfinite(maxStep) && maxStep > 0.0f) {
        // With `dt` 0.035 and `maxStep` 0.01 this takes three steps and leaves about 0.005 for the
        // last one; a `dt` equal to `maxStep` skips the loop and is stepped whole below.
        while (remaining - maxStep > 0.0f) {
            world_->Step(maxStep, kVelocityIterations, kPositionIterations);
            remaining -= maxStep;
        }
    }
    // Runs for a remainder of zero too: Box2D then moves nothing but still updates its contacts.
    world_->Step(remaining, kVelocityIterations, kPositionIterations);
}

engine::Vec2 WorldBasePresenter::posFromTouch(engine::Touch* touch) {
    // The director hands touches over already in scene coordinates.
    return touch ? touch->getLocation() : engine::Vec2::ZERO;
}

engine::Vec2 WorldBasePresenter::startPosFromTouch(engine::Touch* touch) {
    return touch ? touch->getStartLocation() : engine::Vec2::ZERO;
}

void WorldBasePresenter::observe(TouchPhase phase, const std::vector<engine::Touch*>& touches) const {
    if (!touchObserver_)
        return;
    // The observer takes a reference, so null entries are left out here; the handlers still get
    // the list as it came.
    for (const engine::Touch* touch : touches)
        if (touch)
            touchObserver_(phase, *touch);
}

void WorldBasePresenter::onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event) {
    observe(TouchPhase::Ended, touches);
    dispatch(touchHandlers_.ended, touches, event);
}

void WorldBasePresenter::onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event) {
    observe(TouchPhase::Began, touches);
    dispatch(touchHandlers_.began, touches, event);
}

void WorldBasePresenter::onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event) {
    observe(TouchPhase::Moved, touches);
    dispatch(touchHandlers_.moved, touches, event);
}

void WorldBasePresenter::onTouchesCancelled(const std::vector<engine::Touch*>& touches,
                                            engine::Event* event) {
    observe(TouchPhase::Cancelled, touches);
    dispatch(touchHandlers_.cancelled, touches, event);
}

void WorldBasePresenter::drawDebugData() {
    world_->DebugDraw();
}

void WorldBasePresenter::setDebugDraw(b2Draw* draw) {
    world_->SetDebugDraw(draw);
}

// Box2D calls this in the middle of a step, so `GameBody::beginContact` may change a body's state
// but must not make or delete bodies.
void WorldBasePresenter::BeginContact(b2Contact* contact) {
    tellBoth(contact, &GameBody::beginContact);
}

void WorldBasePresenter::EndContact(b2Contact* contact) {
    tellBoth(contact, &GameBody::endContact);
}
