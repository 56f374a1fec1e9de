#pragma once

#include "base/GameIds.h"
#include "fight/core/APlayPresenter.h"
#include "fight/core/GameplayCore.h"
#include "fight/core/MapSceneFactory.h"
#include "fight/play/AimPreview.h"
#include "fight/play/PlayAids.h"
#include "fight/play/WorldBasePresenter.h"

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"
#include "resources/LevelResource.h"
#include "resources/TemplatesResource.h"

#include <map>
#include <memory>
#include <string>

class APlayView;

// The presenter of one fight screen, and at the same time its physics world and body
// registry. It loads a level through the resource pool, builds the arena and the bodies,
// feeds the turn machine frames and launches, turns the player's drag into an aim, runs the
// bodies' requests, records the result in the player progress and leaves for the world map.
//
// Lifecycle: made by the fight screen with itself as the view, `startLevel` once, then
// frames and touches until a win or a failure; `restartLevel` rebuilds the arena and starts
// a new fight on the same turn machine. Destroying it deletes every body and the world.
//
// A level that cannot be played (its file could not be read, a creature stands outside the
// arena, no hero can be made) is never played nor recorded: `startLevel` logs why, builds the
// bare arena and leaves the turn machine stopped, and `getLoadFailure` tells the screen, whose
// pause popup still leads back to the map.
class WorldPlayPresenter : public WorldBasePresenter, public APlayPresenter {
public:
    // The arena in physics units: x from -8 to 8, y from -13.5 to 13.5.
    static const engine::Rect kFrame;
    // A drag no longer than this (design pixels) launches nothing.
    static constexpr float kMinDragLength = 320.0f;
    static constexpr float kMinAngle = 0.3f;
    static constexpr float kMaxAngle = 2.8415926f;
    // The level that teaches aiming: it starts with the aiming hint.
    static constexpr const char* kTutorialLevel = GameIds::kTutorialLevel;

    // `scale` is screen pixels per physics unit; the origin is the screen position of the
    // physics origin.
    WorldPlayPresenter(APlayView* view, int scale, int originX, int originY);
    ~WorldPlayPresenter() override;

    // How the fight reaches the world map; without one, leaving the fight changes no screen.
    void setMapSceneFactory(MapSceneFactory factory) { mapSceneFactory_ = std::move(factory); }

    // Finds and copies the level and its templates; sets the load failure when the level
    // cannot be played.
    void loadLevel(const std::string& locationId, const std::string& levelId);
    // The arena, then (unless the level cannot be played) its bodies and the hero.
    void startGameplay();
    void spawnCreatures();
    void createPlayer();
    using WorldBasePresenter::addGameBody;
    using WorldBasePresenter::createGameBody;
    // A body from a template at a physics position and level, with its skills; none when
    // the template is missing or its kind gives no body.
    GameBody* createGameBody(SpriteType type, const std::string& templateName, float x, float y, int level);
    GameBody* addGameBody(GameBody* owner, SpriteType type, const std::string& templateName, float x,
                          float y);
    std::unique_ptr<BaseDef> templateByName(SpriteType type, const std::string& templateName);
    void addSkills(GameBody* body, BaseDef* def);

    // AExternal
    void crossFinish(int count) override;
    void addHuds(HudType type, b2Vec2 position, int amount) override;
    GameBody* createGameBodyExt(SpriteType type, std::string templateName, float x, float y,
                                int level) override;
    GameBody* addGameBodyExt(GameBody* body, SpriteType type, std::string templateName, float x,
                             float y) override;

    // APlayPresenter
    void update(float dt) override;
    void startLevel(std::string locationId, std::string levelId) override;
    void restartLevel() override;
    void continueLevel() override {}
    void onBackClicked() override;

    // ABasePresenter
    void onWinToMap() override;
    void onFailToMap() override;
    void onToMap() override;

    // AWorld
    void win(int coins) override;
    void fail(int coins) override;
    void enableTouches(bool enabled) override;
    void cleanToDestoroy() override;
    void step(float dt) override;
    void handleExternalAct(ExternalAction action) override;
    void showTutorialAnimation() override;

    // The aiming handlers that `enableTouches(true)` installs.
    void touchBegan(const std::vector<engine::Touch*>& touches);
    void touchMoved(const std::vector<engine::Touch*>& touches);
    void touchEnded(const std::vector<engine::Touch*>& touches);
    void touchCancelled();
    // The aim angle for a drag vector: upward only, snapped to one of 101 steps.
    static float aimAngle(engine::Vec2 drag);

    // Whether the aiming handlers are installed: a turn waits for the player's launch.
    bool isAiming() const { return aiming_; }
    GameplayCore& getGameplayCore() { return *core_; }
    const std::string& getHeroId() const { return heroId_; }
    const std::string& getLevelId() const { return levelId_; }
    // Why this level cannot be played, naming the file at fault; empty when it can be.
    const std::string& getLoadFailure() const { return loadFailure_; }
    int getResultCoins() const { return resultCoins_; }
    engine::Vec2 getAimVector() const { return aim_; }

    // The play aids in force; `startLevel` takes them from the game configuration.
    void setPlayAids(PlayAids aids) { aids_ = aids; }
    const PlayAids& getPlayAids() const { return aids_; }
    // Where the aim being dragged would take the hero; empty while no one aims or the preview
    // is off. Worked out again at each move of the drag, never on a frame.
    const AimPreview& getAimPreview() const { return aimPreview_; }
    // Whether fast-forward may be switched on now: it is allowed and the hero has flown
    // `PlayAids::kFastForwardAfter`.
    bool canFastForward() const;
    // Switches fast-forward on (when it may be) or off; it goes off by itself at the end of
    // the turn. On, each frame steps the fight the steps of `kFastForwardFrames` frames.
    void setFastForward(bool on);
    bool isFastForward() const { return fastForward_; }
    // Whether the player may end the flight now: it is allowed and the hero has flown
    // `GameplayCore::kRecallAfter`.
    bool canRecall() const;
    // Lands the hero as a landing does, when the player may; true when it did.
    bool recall();
    // A physics position on the fight screen.
    engine::Vec2 screenPosition(b2Vec2 physics) const;

private:
    // The first body of the player set, or none.
    GameBody* hero();
    // Why the copied level cannot be played in the arena; empty when it can.
    std::string checkLevel() const;
    // What makes one element of the level unplayable, as the end of a sentence naming it;
    // empty when it can be played.
    std::string checkElement(const LevelObject& object) const;
    // A start position minus the current one: pulling the finger down aims up.
    static engine::Vec2 getTouchVec(engine::Touch* touch);
    // The preview of the current aim, or none when the preview is off.
    void updateAimPreview();
    // Leaves one map screen on the stack, whatever lay below the fight.
    void goToMap(const std::map<std::string, std::string>& arguments);

    std::unique_ptr<GameplayCore> core_;
    APlayView* playView_;
    std::string locationId_;
    std::string levelId_;
    std::string heroId_;
    int resultCoins_ = 0;
    engine::Vec2 aim_;
    LevelResource level_;
    TemplatesResource templates_;
    int scale_;
    int originX_;
    int originY_;
    MapSceneFactory mapSceneFactory_;
    bool aiming_ = false;
    std::string loadFailure_;
    PlayAids aids_;
    AimPreview aimPreview_;
    bool fastForward_ = false;
};
