#pragma once

#include "fight/core/AB2Drawer.h"
#include "fight/core/ABasePresenter.h"
#include "fight/core/AWorld.h"
#include "fight/core/TouchHandlers.h"

#include "data/SpriteType.h"
#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include <functional>
#include <memory>

class ABaseView;
class AB2BaseSprite;
class BaseDef;
class GameBody;

// The Box2D world of a fight and the registry of every body in it: builds bodies from
// definitions (sprite from the view, body class by kind, Box2D body and fixture), files them
// in six sets by kind, builds the arena frame, deletes bodies, steps the physics in fixed
// sub-steps, dispatches the ends of contacts and the touches to replaceable handlers.
//
// It owns every body in its sets. Destroying it deletes the bodies still filed (their Box2D
// bodies go with the world) and takes their sprites off the screen.
class WorldBasePresenter : public b2ContactListener,
                           public AB2Drawer,
                           public AWorld,
                           public virtual ABasePresenter {
public:
    static const TouchHandlers::Handler kEmptyTouchHandler;
    // The creatures' finish zone, drawn on the arena's back layer by `createFrame`.
    static constexpr const char* kCreatureFinishImage = "ui/2_fight_back_finish.png";

    explicit WorldBasePresenter(ABaseView* view);
    ~WorldBasePresenter() override;
    WorldBasePresenter(const WorldBasePresenter&) = delete;
    WorldBasePresenter& operator=(const WorldBasePresenter&) = delete;

    void initPhysics();
    // Sprite from the view, then the body, then its Box2D body; none for an unknown kind.
    GameBody* gameBodyByDef(BaseDef* def);
    GameBody* getGameBodyPresenter(BaseDef* def, AB2BaseSprite* sprite);
    void addBox2d(GameBody* body, BaseDef* def);
    // False for a body the physics world cannot take: a size not finite, too small for a mass
    // or too large for a time of impact.
    static bool fitsPhysics(const BaseDef& def);
    // Makes the body and files it in the set of its kind.
    GameBody* createGameBody(BaseDef* def);
    // Makes the body and attaches it to `owner` as a skill.
    GameBody* addGameBody(GameBody* owner, BaseDef* def);
    void deleteGameBody(GameBody* body, SpriteType type);
    void cleanContainer(SpriteType type);
    // Empties every set but the pures.
    void cleanLevel();
    // Deletes the finished skills, pickups, creatures and heroes; walls, finish lines and
    // decorations stay whatever their state.
    void deleteFinishedBodies();
    // Four walls around the rectangle and the two finish lines, all filed as statics.
    void createFrame(engine::Rect frame);
    std::unique_ptr<BaseDef> getVertWallDef(engine::Rect frame);
    std::unique_ptr<BaseDef> getHorizWallDef(engine::Rect frame);
    // The set of a kind; a shared empty set for a kind that has none.
    GameBodySet& getConainer(SpriteType type);
    // Steps of `maxStep` seconds while more than that remains, then one of the rest.
    void worldStep(float dt, float maxStep);

    // A touch's current or start location in scene coordinates; (0, 0) for no touch.
    static engine::Vec2 posFromTouch(engine::Touch* touch);
    static engine::Vec2 startPosFromTouch(engine::Touch* touch);
    void setTouchHandlers(TouchHandlers handlers) { touchHandlers_ = std::move(handlers); }

    void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    void onTouchesCancelled(const std::vector<engine::Touch*>& touches, engine::Event* event) override;

    // Told of every touch event the presenter takes, before its handlers: for recording a
    // fight's input (see `FightReplay`). Null: none.
    enum class TouchPhase { Began, Moved, Ended, Cancelled };
    using TouchObserver = std::function<void(TouchPhase phase, const engine::Touch& touch)>;
    void setTouchObserver(TouchObserver observer) { touchObserver_ = std::move(observer); }
    // The frames the fight has stepped (its updates) since the presenter was made.
    int getUpdates() const { return updates_; }

    void drawDebugData() override;
    void setDebugDraw(b2Draw* draw) override;

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    GameBodySet& getCreatures() override { return creatures_; }
    GameBodySet& getSkills() override { return skills_; }
    GameBodySet& getPlayers() override { return players_; }
    GameBodySet& getLoots() override { return loots_; }
    GameBodySet& getStatics() override { return statics_; }
    GameBodySet& getPures() override { return pures_; }
    GameBody* getCreatureFinish() override { return creatureFinish_; }
    GameBody* getPlayerFinish() override { return playerFinish_; }

    b2World* getWorld() const { return world_.get(); }

protected:
    void countUpdate() { ++updates_; }
    ABaseView* view_;

private:
    void observe(TouchPhase phase, const std::vector<engine::Touch*>& touches) const;

    std::unique_ptr<b2World> world_;
    GameBodySet creatures_;
    GameBodySet skills_;
    GameBodySet players_;
    GameBodySet loots_;
    GameBodySet statics_;
    GameBodySet pures_;
    GameBody* playerFinish_ = nullptr;
    GameBody* creatureFinish_ = nullptr;
    TouchHandlers touchHandlers_;
    TouchObserver touchObserver_;
    int updates_ = 0;
};
