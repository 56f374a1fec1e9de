/*
 * Runs the world map: it builds cells, units and the hero from the location's resources, applies
 * the player's progress, and turns taps into walks. A tap is stored first and picked up by the
 * idle action or between two steps of a walk; it then becomes a path and one sequence of guarded
 * steps. The counter `walk_` ties those steps to their walk: raising it makes the remaining ones
 * do nothing. The hero shop's buttons change the shared progress resource, and the hero on the map
 * is rebuilt from it.
 */
#include "map/GameMapPresenter.h"

#include "map/AMapView.h"
#include "map/APixelView.h"
#include "map/AUnitView.h"
#include "map/BasePixel.h"
#include "map/HeroUnit.h"
#include "map/MapArguments.h"
#include "map/PixelFactory.h"
#include "map/UnitKinds.h"
#include "map/astar2.h"

#include "actions/ActionWrapper.h"
#include "actions/InfinitySequence.h"
#include "actions/InfinitySpawn.h"
#include "actions/LambdaAction.h"
#include "actions/StepActs.h"
#include "actions/TimeAction.h"
#include "base/GameAssert.h"
#include "base/StdHelper.h"
#include "base/UniResourcesHelper.h"
#include "data/BaseUpdatableDef.h"
#include "data/HeroDef.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Director.h"
#include "platform/AnalyticWrapper.h"
#include "resources/GameConfResource.h"
#include "resources/LevelResource.h"
#include "resources/LocationsResource.h"
#include "resources/MapResource.h"
#include "resources/PlayerProgressResource.h"
#include "resources/ResourcesPool.h"
#include "resources/TemplatesResource.h"
#include "resources/UnitsFactory.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace {

// An absent key and an empty value look the same to the callers.
std::string argument(const GameMapPresenter::Parameters& parameters, const char* key) {
    const auto it = parameters.find(key);
    return it == parameters.end() ? std::string() : it->second;
}

PlayerProgressResource& progressResource() {
    return ResourcesPool::getInstance().getResource<PlayerProgressResource>(ResourcesPool::kPlayerProgress, "");
}

TemplatesResource& templatesResource() {
    return ResourcesPool::getInstance().getResource<TemplatesResource>(ResourcesPool::kTemplates, "");
}

// A fresh hero definition; none for an unknown hero.
std::unique_ptr<HeroDef> heroDefinition(const std::string& heroId) {
    // `def` owns the object until the cast is known to have worked, so a definition of another
    // type is destroyed on the early return. Only after release() does the new pointer take it
    // over, which keeps a single owner throughout.
    std::unique_ptr<BaseDef> def = templatesResource().create(SpriteType::Hero, heroId);
    auto* hero = dynamic_cast<HeroDef*>(def.get());
    if (!hero)
        return nullptr;
    def.release();
    return std::unique_ptr<HeroDef>(hero);
}

// The owned level of a hero, 0 for a hero not owned.
float ownedLevel(const PlayerProgressResource& progress, const std::string& heroId) {
    const HeroProgressObject* owned = progress.getHeroProgress(heroId);
    return owned ? owned->level : 0.0f;
}

// What the hero's level costs in whole coins; 0 for a hero or a level without properties.
float priceAt(const std::string& heroId, float level) {
    std::unique_ptr<HeroDef> def = heroDefinition(heroId);
    if (!def || !def->updatableDef)
        return 0.0f;
    // Levels and prices are floats but count in whole units: level 2.7 is looked up as level 2,
    // and a price of 149.9 becomes 149.
    const Props props = def->updatableDef->getPropsForLevel(std::trunc(level));
    return props.isStub ? 0.0f : std::trunc(props.price.coins);
}

// A fresh hero definition with its level table at the hero's owned level; none for an
// unknown hero.
std::unique_ptr<HeroDef> heroAtOwnedLevel(const PlayerProgressResource& progress, const std::string& heroId) {
    std::unique_ptr<HeroDef> def = heroDefinition(heroId);
    if (def && def->updatableDef)
        def->updatableDef->setCurrentLevel(ownedLevel(progress, heroId));
    return def;
}

// A fallback of the map build: told once per cause.
void logOnce(const std::string& line) {
    engine::logOnce(engine::LogLevel::Warning, "map: %s", line.c_str());
}

} // namespace

GameMapPresenter::GameMapPresenter(AMapView* view, const Parameters& parameters)
    : factory_(std::make_unique<PixelFactory>()), view_(view),
      locationId_(argument(parameters, MapArguments::kLocationId)) {
    assert(view_);
    init(parameters);
}

GameMapPresenter::~GameMapPresenter() = default;

// The order matters: the progress is applied to units that loadMap creates, and the reward
// animation starts from the hero's screen position, which needs both the hero and the projection's
// extents.
void GameMapPresenter::init(const Parameters& parameters) {
    AnalyticWrapper::logScreen("screen_map");
    const std::string won = argument(parameters, MapArguments::kLvlWinArg);
    const std::string lost = argument(parameters, MapArguments::kLvlFailArg);
    const int coins = StdHelper::from_string(argument(parameters, MapArguments::kLvlCoinsArg));
    const int gems = StdHelper::from_string(argument(parameters, MapArguments::kLvlGemsArg));
    PlayerProgressResource& progress = progressResource();
    loadMap(progress);
    loadProgress(progress, won, lost);
    const engine::Vec2 from = heroScreenPosition();
    if (view_) {
        view_->animateCoins(from, StdHelper::saturatedInt(progress.coins), coins);
        view_->animateGems(from, StdHelper::saturatedInt(progress.jewels), gems);
    }
    // Idle unless the progress set the won or lost level's sequence: coming back from a level
    // that no record matches, or that was won before it was lost, still takes taps.
    if (!sequence_.getPending())
        initWithIdleAction();
}

// A saved location wins over the configured start location. One of the two replaces whatever
// location the constructor took from the parameters, before the map file is chosen.
void GameMapPresenter::loadMap(PlayerProgressResource& progress) {
    ResourcesPool& pool = ResourcesPool::getInstance();
    const LocProgress* saved = progress.getLocProgress();
    if (saved && !saved->locationId.empty())
        locationId_ = saved->locationId;
    else
        locationId_ = pool.getResource<GameConfResource>(ResourcesPool::kGameConf, "").startLocation;
    auto& map = pool.getResource<MapResource>(ResourcesPool::kMap, locationId_ + ".json");
    std::vector<std::unique_ptr<Unit>> objects = Factory::getInstance().create(map.children.get());
    dropBrokenLevels(objects);
    factory_->loadChilds(
        objects, [this](std::unique_ptr<BasePixel> cell, BaseSpriteDef* def) { onCellCreated(std::move(cell), def); },
        [this](float maxDiff, float minDiff, float maxSum, float minSum) { onSize(maxDiff, minDiff, maxSum, minSum); },
        [this](std::unique_ptr<BaseUnit> unit, Unit* object, const std::vector<BasePixel*>& cells) {
            onUnitCreated(std::move(unit), object, cells);
        });
    objects.clear();
    // The hero comes last because heroCell searches the cells and looks at their active units, and
    // the callbacks above fill both in.
    loadHero(progress);
}

// A level marker stays only if its location lists a file for it and that file's resource reports
// no load failure; other kinds of object pass unchecked. Since this runs before the cells and
// units are made, a dropped marker becomes no unit and can neither stop a walk nor offer a fight.
void GameMapPresenter::dropBrokenLevels(std::vector<std::unique_ptr<Unit>>& objects) const {
    ResourcesPool& pool = ResourcesPool::getInstance();
    const auto& locations = pool.getResource<LocationsResource>(ResourcesPool::kLocations, "");
    auto broken = [&](const std::unique_ptr<Unit>& object) {
        if (object->type != eLevel)
            return false;
        const std::string* file = locations.getLevelFile(locationId_, object->levelId);
        std::string failure;
        if (!file)
            failure = "no level \"" + object->levelId + "\" in location " + locationId_;
        else if (const auto& level = pool.getResource<LevelResource>(ResourcesPool::kLevel, *file);
                 !level.getLoadFailure().empty())
            failure = level.getLoadFailure();
        if (failure.empty())
            return false;
        logOnce("the marker at (" + std::to_string(static_cast<int>(object->x)) + ", " +
                std::to_string(static_cast<int>(object->y)) + ") is left out: " + failure);
        return true;
    };
    objects.erase(std::remove_if(objects.begin(), objects.end(), broken), objects.end());
}

void GameMapPresenter::onCellCreated(std::unique_ptr<BasePixel> cell, BaseSpriteDef* def) {
    // The presenter has to be set before the view is linked: linking makes the cell place its
    // view, and it needs the map presenter's projection for that. Moving the cell into `cells_`
    // afterwards leaves the pointer given to the view valid, as only the ownership moves.
    cell->setSuperPresenter(this);
    if (APixelView* pixelView = view_ ? view_->createSprite(def) : nullptr)
        pixelView->setPresenter(cell.get());
    cells_.push_back(std::move(cell));
}

void GameMapPresenter::onSize(float maxDiff, float minDiff, float maxSum, float minSum) {
    // Without a resources helper the largest designed width stands in. The map size is read from
    // the projection after its extents are set, so these two steps cannot be swapped.
    const UniResourcesHelper* helper = UniResourcesHelper::getInstance();
    const int designedSize = helper ? helper->getDesignedSize() : static_cast<int>(UniResourcesHelper::kMaxDesignedWidth);
    projection_.setExtents(designedSize, maxDiff, minDiff, maxSum, minSum);
    if (view_) {
        const engine::Size size = projection_.getMapSize();
        view_->setMapSize(size.width, size.height);
    }
}

void GameMapPresenter::onUnitCreated(std::unique_ptr<BaseUnit> unit, Unit* object,
                                     const std::vector<BasePixel*>& cells) {
    AUnitView* unitView = view_ ? view_->createUnit(object->spriteDef.get()) : nullptr;
    unit->setSuperPresenter(this);
    // The callback captures this presenter, which also owns the unit. It merely records the tap;
    // the walk is planned later, from within the running sequence.
    unit->setClickCallback([this](std::vector<BasePixel*> tapped) { onBasePixelClicked(std::move(tapped)); });
    if (unitView)
        unitView->setPresenter(unit.get());
    units_.push_back(std::move(unit));
    // When several units cover one cell, each call replaces the shown kind, so the last unit
    // created decides. Loot is the exception, as setActiveUnit ignores it.
    for (BasePixel* cell : cells)
        cell->setActiveUnit(object->type);
}

// A player without a chosen hero gets the default one, so the current hero is not necessarily an
// owned one.
std::string GameMapPresenter::currentHeroId(const PlayerProgressResource& progress) {
    return progress.currentHeroUid.empty() ? kDefaultHero : progress.currentHeroUid;
}

void GameMapPresenter::loadHero(PlayerProgressResource& progress) {
    const std::string heroId = currentHeroId(progress);
    auto& map = ResourcesPool::getInstance().getResource<MapResource>(ResourcesPool::kMap, locationId_ + ".json");
    std::unique_ptr<HeroDef> def = heroDefinition(heroId);
    if (!def) {
        gameAssert("No def %s of type SpriteType::eHero", heroId.c_str());
        return;
    }
    const bool hasStart = map.startPosition != nullptr;
    const engine::Vec2 start = hasStart ? engine::Vec2{map.startPosition->x, map.startPosition->y} : engine::Vec2{};
    BasePixel* cell = heroCell(progress, hasStart, start);
    if (!cell && !hasStart) {
        logOnce("location " + locationId_ + " has no cell to stand on and no start position; no hero");
        return;
    }
    // A null cell gets this far only when the map has a start position, so `start` is then a point
    // from the map file and not the zero default.
    const engine::Vec3 position = cell ? cell->getPosition() : engine::Vec3{start.x, start.y, 0.0f};
    // The hero's view takes what it needs of the art while it is built; the art stays the
    // definition's.
    Unit heroObject(position.x, position.y, 0.0f, std::move(def->spriteDef), eHero, "hero", "", {0.0f, 0.0f},
                    {0.5f, 0.5f});
    hero_ = factory_->createHero(&heroObject, [this](HeroUnit* hero, Unit* object, const std::vector<BasePixel*>&) {
        heroView_ = view_ ? view_->createUnit(object->spriteDef.get()) : nullptr;
        hero->setSuperPresenter(this);
        if (heroView_)
            heroView_->setPresenter(hero);
    });
    def->spriteDef = std::move(heroObject.spriteDef);
    if (!hero_)
        return;
    hero_->setHeroId(heroId);
    if (view_)
        view_->setScrollPosition(coorFromPos(position));
    hero_->setPosition(position);
    hero_->setZOrder(zOrderFromPos(position) + kHeroZ);
}

// Tries, in this order, the saved cell, the map's start cell, the first standable cell, and the
// first cell that can at least be entered. The last choice accepts a cell with no shown unit or
// with a level on it. A walk from such a cell ends at its first check, since seeNextPixel stops or
// opens the fight there.
BasePixel* GameMapPresenter::heroCell(const PlayerProgressResource& progress, bool hasStart,
                                      engine::Vec2 start) const {
    // The grid lookup at the cell's own position must return this same cell. Walks find their
    // starting cell by position, so a cell the lookup does not return could not serve as one.
    auto inGrid = [this](BasePixel* cell) { return cell && cellAt(cell->getPosition().xy()) == cell; };
    // A cell that can be entered and from which a walk can start.
    auto standable = [&](BasePixel* cell) {
        return inGrid(cell) && cell->weight() >= 0 && cell->getActiveUnit() && cell->getActiveType() != eLevel;
    };
    if (const LocProgress* saved = progress.getLocProgress()) {
        if (BasePixel* cell = cellAt(saved->position); standable(cell))
            return cell;
        logOnce("the saved cell (" + std::to_string(static_cast<int>(saved->position.x)) + ", " +
                std::to_string(static_cast<int>(saved->position.y)) + ") of location " + locationId_ +
                " cannot be stood on; the hero starts elsewhere");
    }
    if (hasStart)
        if (BasePixel* cell = cellAt(start); standable(cell))
            return cell;
    for (const auto& cell : cells_)
        if (standable(cell.get()))
            return cell.get();
    for (const auto& cell : cells_)
        if (inGrid(cell.get()) && cell->weight() >= 0)
            return cell.get();
    return nullptr;
}

// Takes grid coordinates, not screen ones. The casts cut the fraction off, so (4.9, 2.0) finds the
// cell at (4, 2).
BasePixel* GameMapPresenter::cellAt(engine::Vec2 position) const {
    return factory_->getBasePixel(static_cast<int32_t>(position.x), static_cast<int32_t>(position.y));
}

// No idle action is set here. If a walk was under way, its own idle step has ended with it, and
// taps are handled again once the screen calls initWithIdleAction on closing the popup.
void GameMapPresenter::reloadHero(PlayerProgressResource& progress) {
    AnalyticWrapper::logHeroChoosed(locationId_, currentHeroId(progress));
    // The walk under way was the old hero's: its remaining steps do nothing.
    ++walk_;
    hero_.reset();
    if (heroView_)
        heroView_->remove();
    // Cleared before loadHero, which can return early without making a hero. A pointer to the
    // removed view would otherwise be used at the next reload.
    heroView_ = nullptr;
    loadHero(progress);
}

void GameMapPresenter::loadProgress(PlayerProgressResource& progress, const std::string& wonLevelId,
                                    const std::string& lostLevelId) {
    // Back from the first fight the map plays no level's animation, but the levels won stay
    // won: a won tutorial left standing as a level would stop every walk past it and offer
    // its fight again until the game restarts.
    const bool fromTutorial = wonLevelId == kTutorialLevel || lostLevelId == kTutorialLevel;
    if (fromTutorial)
        initWithIdleAction();
    for (const auto& unit : units_) {
        auto* level = dynamic_cast<LevelUnit*>(unit.get());
        if (!level)
            continue;
        const std::vector<BasePixel*>& cells = level->getSuperBasePixels();
        const LevelState state = progress.getLevelProgress(level->getLevelId()).state;
        if (state == LevelState::Success) {
            // Only the level just won gets the animation; levels won earlier turn into properties
            // at once in the other branch. The check for empty cells protects front(). The idle
            // action closes the sequence, as without it no tap would be picked up after the
            // animation.
            if (!fromTutorial && level->getLevelId() == wonLevelId && !cells.empty()) {
                // The marker vanishes once, over its first cell; every cell of the level
                // becomes a property.
                std::vector<BaseAction*> steps{cells.front()->win(), StepActs::once([cells] {
                                                   for (BasePixel* cell : cells)
                                                       cell->setActiveUnit(eProperty);
                                               }),
                                               getIdleAct()};
                setGameplaySequence(InfinitySequence::create(steps));
            } else {
                for (BasePixel* cell : cells)
                    cell->setActiveUnit(eProperty);
            }
        } else if (!fromTutorial && state == LevelState::Failed && level->getLevelId() == lostLevelId &&
                   !cells.empty()) {
            // fail() changes nothing and is done at once, so this sequence leads straight to idle
            // and the level stays on its cells.
            setGameplaySequence(InfinitySequence::create({cells.front()->fail(), getIdleAct()}));
        }
    }
}

BaseAction* GameMapPresenter::getIdleAct() {
    // Returning false keeps the action running, so it looks for a stored tap on every step until
    // another sequence takes its place.
    return LambdaAction::create([this](float) {
        updateBasePixelClicked();
        return false;
    });
}

void GameMapPresenter::onBasePixelClicked(std::vector<BasePixel*> cells) {
    // A new tap overwrites one not yet handled: with taps on A and then B before the next step,
    // the hero sets out for B alone.
    pendingTap_ = std::move(cells);
    AnalyticWrapper::logViewMapChecked();
}

void GameMapPresenter::updateBasePixelClicked() {
    if (pendingTap_.empty())
        return;
    // The stored tap is copied and cleared before it is handled, so the next step does not handle
    // it again and a tap recorded meanwhile is kept.
    const std::vector<BasePixel*> cells = pendingTap_;
    pendingTap_.clear();
    handleBasePixelClicked(cells);
}

namespace {
// The action while walk `id` is the current one; once another walk or a stop took over, it
// ends at once without stepping the action.
BaseAction* whileWalking(const uint32_t& current, uint32_t id, BaseAction* action) {
    // The lambda's reference keeps the wrapped action alive as long as the wrapper. `current` is
    // captured by reference and `id` by value, so each step compares the live counter with the
    // number this walk was given.
    engine::RefPtr<BaseAction> held(action);
    return LambdaAction::create([&current, id, held](float dt) {
        if (current != id || !held)
            return true;
        held->step(dt);
        return held->checkDone();
    });
}
} // namespace

void GameMapPresenter::handleBasePixelClicked(const std::vector<BasePixel*>& cells) {
    BasePixel* start = hero_ ? cellAt(hero_->getPosition().xy()) : nullptr;
    std::vector<BasePixel*> path = astar2::find(start, cells);
    // From here on path[0] is the cell the hero stands on and the last entry is the cell to reach.
    std::reverse(path.begin(), path.end());
    if (path.empty()) {
        // Nothing to walk to: a walk under way ends here as every other stop does (its next
        // step never runs, the hero stands), and the map goes on taking taps.
        stopWalk();
        return;
    }

    // Taking a new number also cancels the previous walk. If `walk_` was 4, this walk is 5; a stop
    // raises it to 6, and every step still holding 5 does nothing. The work below uses `hero_`
    // without a check for the same reason: reloadHero raises the counter before it destroys the
    // hero.
    const uint32_t id = ++walk_;
    auto onWalk = [this, id](std::function<void()> work) {
        return StepActs::once([this, id, work] {
            if (walk_ == id)
                work();
        });
    };
    std::vector<BaseAction*> actions;
    actions.push_back(onWalk([this, cell = path[0]] { seeNextPixel(cell); }));
    // Each pass adds the move from one cell to the next, so a path of three cells gives two moves.
    // A path of one cell gives none: the cell is checked, the hero stops and the place is saved.
    for (std::size_t b = 1; b < path.size(); ++b) {
        const engine::Vec2 from = coorFromPos(path[b - 1]->getPosition());
        const engine::Vec2 to = coorFromPos(path[b]->getPosition());
        BaseAction* scroll = TimeAction::create(
            [this, from, to](float t) {
                float x = from.x + t * (to.x - from.x);
                const float y = from.y + t * (to.y - from.y);
                const float w = projection_.getHalfWidth();
                // Keeps the scroll target inside the map horizontally; y is left as it is. With a
                // half width of 50 and differences from 0 to 10, x stays between 100 and 500: 60
                // becomes 100 and 620 becomes 500.
                if (x < 2.0f * w)
                    x = 2.0f * w;
                else
                    x = std::min(x, w * static_cast<float>(projection_.getMaxDiff() - projection_.getMinDiff()));
                if (view_)
                    view_->setScrollPosition({x, y});
                return false;
            },
            kStepTime);
        // The next cell is checked before the hero moves, so a level or an empty cell ends the
        // walk in front of it. The grid position changes only after the move, and a waiting tap is
        // looked at after that, so a new path starts from the cell just reached and not from a
        // point between two cells.
        actions.push_back(InfinitySequence::create({
            onWalk([this, cell = path[b]] { seeNextPixel(cell); }),
            InfinitySpawnOr::create({
                whileWalking(walk_, id, hero_->move(kStepTime, from, to)),
                whileWalking(walk_, id, scroll),
            }),
            onWalk([this, cell = path[b]] { hero_->setPosition(cell->getPosition()); }),
            onWalk([this] { updateBasePixelClicked(); }),
        }));
    }
    actions.push_back(onWalk([this] {
        hero_->stop();
        // The cell reached is saved too, so the map opens where the walk ended.
        progressResource().setLocProgress(locationId_, hero_->getPosition().xy());
    }));
    // A finished walk ends in its own idle action, so the map goes on taking taps. It is guarded
    // like the other steps and ends when the walk's number is outdated.
    actions.push_back(whileWalking(walk_, id, getIdleAct()));
    hero_->setPosition(path[0]->getPosition());
    setGameplaySequence(InfinitySequence::create(actions));
}

// Decides what the cell ahead means for the walk. A cell that shows no unit stops it, a level
// stops it and offers the fight, and any other unit lets the hero go on.
void GameMapPresenter::seeNextPixel(BasePixel* cell) {
    PlayerProgressResource& progress = progressResource();
    BaseUnit* active = cell->getActiveUnit();
    if (!active) {
        stopWalk();
        return;
    }
    if (!hero_)
        return;
    if (auto* level = dynamic_cast<LevelUnit*>(active)) {
        // Raising the counter cancels the rest of the walk, and the empty step replaces the
        // sequence so that no idle action handles taps behind the popup. The screen brings idle
        // back when the popup closes. The place saved is the hero's present cell, not the level's.
        ++walk_;
        setGameplaySequence(StepActs::once([] {}));
        hero_->stop();
        progress.setLocProgress(locationId_, hero_->getPosition().xy());
        if (view_)
            view_->showFightPopup(locationId_, level->getLevelId(), level->getDescription(),
                                  level->getLevelDescription(), hero_->getHeroId());
        return;
    }
    // The hero has not moved yet, so this saves the cell it is leaving. The drawing order is
    // already that of the cell ahead and therefore holds during the whole move.
    progress.setLocProgress(locationId_, hero_->getPosition().xy());
    hero_->setZOrder(zOrderFromPos(cell->getPosition()) + kHeroZ);
    hero_->setNextPosition(cell->getPosition());
}

// A stop can come in the middle of a move, when the view is between two cells while the stored
// grid position is still the last cell reached. Placing the hero again brings the view back to
// that cell before idle resumes.
void GameMapPresenter::stopWalk() {
    ++walk_;
    if (hero_) {
        hero_->stop();
        placeHeroView();
    }
    initWithIdleAction();
}

void GameMapPresenter::placeHeroView() {
    if (hero_)
        hero_->setPosition(hero_->getPosition());
}

// Gives the zero point when there is no hero, so the reward animation still has somewhere to
// start.
engine::Vec2 GameMapPresenter::heroScreenPosition() const {
    return hero_ ? projection_.coorFromPos(hero_->getPosition()) : engine::Vec2{};
}

void GameMapPresenter::onHeroesBtnClicked() {
    AnalyticWrapper::logViewItemChecked("map_scene_heroes_btn");
    // `heroes` owns the definitions until this method returns; `shown` only borrows them for the
    // call to the view.
    std::vector<std::unique_ptr<HeroDef>> heroes = templatesResource().getHeroes();
    std::vector<HeroDef*> shown;
    for (const auto& hero : heroes)
        shown.push_back(hero.get());
    if (view_)
        view_->showHerosListPopup(shown);
}

void GameMapPresenter::heroSelected(std::string heroId) {
    AnalyticWrapper::logViewItemChecked("map_scene_hero_selected");
    PlayerProgressResource& progress = progressResource();
    std::unique_ptr<HeroDef> def = heroAtOwnedLevel(progress, heroId);
    if (!def)
        return;
    const bool owned = progress.isHeroGained(heroId);
    const bool current = heroId == currentHeroId(progress);
    // A hero not owned is offered for sale even when it is the current one (a new player's
    // starter hero): offered an upgrade, which only owned heroes get, it could never be raised.
    const HeroPopupType type = !owned ? eHeroBuy : current ? eHeroUpgrade : eHeroUseAndUpgrade;
    if (view_)
        view_->showHeroDetailsPopup(def.get(), type);
}

void GameMapPresenter::onHeroBuyClicked(std::string heroId) {
    AnalyticWrapper::logViewItemChecked("map_scene_hero_buy");
    PlayerProgressResource& progress = progressResource();
    // Level 0 is the level ownedLevel reports for a hero not owned. The same price serves the
    // shortage check and, negated, the counter: a price of 300 is shown as a change of -300.
    const float price = priceAt(heroId, 0.0f);
    if (!progress.buyHero(heroId)) {
        // A refusal is explained only when coins are short for a hero not yet owned; any other
        // refusal leaves the shop as it is.
        if (!progress.isHeroGained(heroId) && progress.coins < price && view_)
            view_->showNotEnoughCoins();
        return;
    }
    progress.setCurrentHero(heroId);
    showChosenHero(progress, heroId);
    // The counter follows the purchase as it follows an upgrade.
    if (view_)
        view_->animateShopPurchase(StdHelper::saturatedInt(progress.coins), StdHelper::saturatedInt(-price));
}

void GameMapPresenter::onHeroeUseClicked(std::string heroId) {
    AnalyticWrapper::logViewItemChecked("map_scene_hero_use");
    PlayerProgressResource& progress = progressResource();
    if (progress.isHeroGained(heroId))
        progress.setCurrentHero(heroId);
    showChosenHero(progress, heroId);
}

// The popup shows `heroId`, but reloadHero takes the hero from the progress. A caller that wants
// this hero on the map must make it the current one first.
void GameMapPresenter::showChosenHero(PlayerProgressResource& progress, const std::string& heroId) {
    std::unique_ptr<HeroDef> def = heroAtOwnedLevel(progress, heroId);
    if (def && view_)
        view_->updateHeroDetailsPopup(def.get(), eHeroUpgrade);
    reloadHero(progress);
}

void GameMapPresenter::onHeroeUpClicked(std::string heroId) {
    AnalyticWrapper::logViewItemChecked("map_scene_hero_up");
    PlayerProgressResource& progress = progressResource();
    if (!progress.upgradeHero(heroId)) {
        // An upgrade is priced by the level it leads to: from level 2 the price of level 3 is
        // compared. If that level has no properties priceAt gives 0, so the lack-of-coins message
        // does not appear.
        const float next = ownedLevel(progress, heroId) + 1.0f;
        if (progress.isHeroGained(heroId) && progress.coins < priceAt(heroId, next) && view_)
            view_->showNotEnoughCoins();
        return;
    }
    std::unique_ptr<HeroDef> def = heroAtOwnedLevel(progress, heroId);
    if (!def)
        return;
    // Read after the upgrade, so this is the level just reached, and its price is what the counter
    // shows as spent.
    const float level = ownedLevel(progress, heroId);
    if (view_)
        view_->updateHeroDetailsPopup(def.get(), eHeroUpgrade);
    const float price = def->updatableDef ? def->updatableDef->getPropsForLevel(level).price.coins : 0.0f;
    if (view_)
        view_->animateShopCoins(StdHelper::saturatedInt(progress.coins), StdHelper::saturatedInt(-price), static_cast<int>(level));
}

// Going back from the map ends the director instead of opening another scene. No resource from the
// pool is used after it is cleared.
void GameMapPresenter::onBackClicked() {
    AnalyticWrapper::logViewItemChecked("map_scene_back");
    ResourcesPool::getInstance().clear();
    engine::Director::getInstance()->end();
}
