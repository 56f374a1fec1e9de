#pragma once

#include "base/GameIds.h"
#include "map/AMapPresenter.h"
#include "map/MapDrawOrder.h"
#include "map/MapProjection.h"

#include "actions/DeferredSequenceHolder.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class AMapView;
class AUnitView;
class BasePixel;
class BaseSpriteDef;
class BaseUnit;
class HeroUnit;
class PixelFactory;
class PlayerProgressResource;
class Unit;

// The logic of the world map screen. It loads the current location's map into cells and
// units, places the hero, shows the saved progress (won levels as properties, the level just
// won vanishing), walks the hero cell by cell along the shortest path to a tapped unit while
// saving its cell, stops in front of a level to offer its fight, and runs the hero shop. All
// of it is one gameplay sequence stepped once per frame; taps wait until the sequence takes
// them. It also holds the map's projection.
//
// Lifecycle: made by the map screen with itself as the view and the screen's arguments; it
// loads everything at construction. It owns the cells, the units and the hero and destroys
// them with itself; their views belong to the screen.
class GameMapPresenter : public AMapPresenter, public MapDrawOrder {
public:
    using Parameters = std::map<std::string, std::string>;

    static constexpr const char* kDefaultHero = GameIds::kDefaultHero;
    // The first fight: coming back from it shows no level record.
    static constexpr const char* kTutorialLevel = GameIds::kTutorialLevel;
    // Seconds per step of the hero's walk.
    static constexpr float kStepTime = 0.85f;

    GameMapPresenter(AMapView* view, const Parameters& parameters);
    ~GameMapPresenter() override;
    GameMapPresenter(const GameMapPresenter&) = delete;
    GameMapPresenter& operator=(const GameMapPresenter&) = delete;

    void init(const Parameters& parameters);
    void loadMap(PlayerProgressResource& progress);
    void loadHero(PlayerProgressResource& progress);
    void reloadHero(PlayerProgressResource& progress);
    void loadProgress(PlayerProgressResource& progress, const std::string& wonLevelId,
                      const std::string& lostLevelId);

    // The sequence holder: a new sequence becomes current at the next frame.
    void setGameplaySequence(BaseAction* action) { sequence_.setGameplaySequence(action); }
    BaseAction* getIdleAct();
    // Keeps the tapped unit's cells for the idle sequence, replacing an earlier tap.
    void onBasePixelClicked(std::vector<BasePixel*> cells);
    void updateBasePixelClicked();
    void handleBasePixelClicked(const std::vector<BasePixel*>& cells);
    void seeNextPixel(BasePixel* cell);

    // AMapPresenter
    void initWithIdleAction() override { setGameplaySequence(getIdleAct()); }
    void update(float dt) override { sequence_.update(dt); }
    engine::Vec2 coorFromPos(engine::Vec3 position) override { return projection_.coorFromPos(position); }
    engine::Vec3 posFromCoors(engine::Vec2 coordinates) override { return projection_.posFromCoors(coordinates); }
    int zOrderFromPos(engine::Vec3 position) override { return projection_.zOrderFromPos(position); }
    void onHeroesBtnClicked() override;
    void heroSelected(std::string heroId) override;
    void onHeroBuyClicked(std::string heroId) override;
    void onHeroeUseClicked(std::string heroId) override;
    void onHeroeUpClicked(std::string heroId) override;
    // Leaves the game: the resource pool saves and frees everything, the director ends.
    void onBackClicked() override;

    HeroUnit* getHero() const { return hero_.get(); }
    AUnitView* getHeroView() const { return heroView_; }
    const std::vector<std::unique_ptr<BasePixel>>& getCells() const { return cells_; }
    const std::vector<std::unique_ptr<BaseUnit>>& getUnits() const { return units_; }
    const PixelFactory& getFactory() const { return *factory_; }
    const MapProjection& getProjection() const { return projection_; }
    const std::string& getLocationId() const { return locationId_; }
    BaseAction* getCurrentAction() const { return sequence_.getCurrent(); }
    BaseAction* getPendingAction() const { return sequence_.getPending(); }
    const std::vector<BasePixel*>& getPendingTap() const { return pendingTap_; }

private:
    void onCellCreated(std::unique_ptr<BasePixel> cell, BaseSpriteDef* def);
    void onSize(float maxDiff, float minDiff, float maxSum, float minSum);
    void onUnitCreated(std::unique_ptr<BaseUnit> unit, Unit* object, const std::vector<BasePixel*>& cells);
    // Leaves out level markers whose level cannot be read.
    void dropBrokenLevels(std::vector<std::unique_ptr<Unit>>& objects) const;
    // The cell the hero stands on: the saved one, else the map's start, else the first cell
    // that can be entered; none on a map without cells.
    BasePixel* heroCell(const PlayerProgressResource& progress, bool hasStart, engine::Vec2 start) const;
    // The grid cell at a grid position, none off the grid.
    BasePixel* cellAt(engine::Vec2 position) const;
    static std::string currentHeroId(const PlayerProgressResource& progress);
    // After a buy or a use: the details popup shows the hero (none: no popup) at its owned
    // level, offered its upgrade, and the map shows the current hero.
    void showChosenHero(PlayerProgressResource& progress, const std::string& heroId);
    // The hero stands still on its cell and the map takes taps again.
    void stopWalk();
    void placeHeroView();
    engine::Vec2 heroScreenPosition() const;

    std::unique_ptr<PixelFactory> factory_;
    std::vector<BasePixel*> pendingTap_;  // not owned: cells of `cells_`
    std::vector<std::unique_ptr<BasePixel>> cells_;
    std::vector<std::unique_ptr<BaseUnit>> units_;
    DeferredSequenceHolder sequence_;
    std::unique_ptr<HeroUnit> hero_;
    AUnitView* heroView_ = nullptr;  // not owned: the screen's node tree; null without a hero
    AMapView* view_;                 // not owned: the screen that made this presenter
    std::string locationId_;
    MapProjection projection_;
    // Counts walks planned and stopped: the steps of a walk that was replaced do nothing.
    uint32_t walk_ = 0;
};
