/*
 * Plays one level: finds its files, checks them, fills the arena and hands the turns to `core_`.
 * `loadLevel` comes first, then `startGameplay`; either may leave a reason in `loadFailure_`, and
 * while that is set no turn starts. A drag goes through `touchBegan`, `touchMoved` and
 * `touchEnded`, which share `aim_`, and the launch, the frame updates, recalls and coins are
 * passed on to `core_`. `win` and `fail` record the attempt and keep the coins for the way back to
 * the map. A restart reuses the level already loaded.
 */
#include "fight/play/WorldPlayPresenter.h"

#include "base/GameIds.h"
#include "fight/core/AB2BaseSprite.h"
#include "fight/core/AGameBodyPlayer.h"
#include "fight/core/APlayView.h"
#include "fight/core/AngleUtils.h"
#include "fight/core/CoorsUtils.h"
#include "fight/core/GameBody.h"

#include "base/ScaledValue.h"
#include "data/BaseDef.h"
#include "data/CreatureType.h"
#include "engine/base/Log.h"
#include "engine/base/PortableMath.h"
#include "engine/events/Touch.h"
#include "engine/scene/Director.h"
#include "platform/AnalyticWrapper.h"
#include "resources/GameConfResource.h"
#include "resources/LocationsResource.h"
#include "resources/PlayerProgressResource.h"
#include "resources/ResourcesPool.h"

#include <cmath>
#include <cstdio>

namespace {

const char* const kUndefResultName = "<undef>";
constexpr int32_t kResultScore = 100;
constexpr float kMaxPhysicsStep = 0.01f;
// Beyond 3π/2 a drag that fell below the horizon points right, short of it left.
constexpr float kThreeHalvesPi = 4.71238898f;

PlayerProgressResource& progress() {
    return ResourcesPool::getInstance().getResource<PlayerProgressResource>(ResourcesPool::kPlayerProgress,
                                                                            "");
}

// A kind of level element as the level file names it.
const char* kindName(SpriteType type) {
    switch (type) {
    case SpriteType::Creature:
        return "creature";
    case SpriteType::Static:
        return "static";
    case SpriteType::Loot:
        return "loot";
    default:
        return "element";
    }
}

// The attempt a win or a failure adds to the level's record, with the coins it paid.
void recordAttempt(const std::string& levelId, int coins, LevelState state) {
    progress().addAttemptResult(levelId, AttemptResultObject(kUndefResultName, kResultScore,
                                                             ResDef(static_cast<float>(coins), 0.0f), state));
}

} // namespace

// Centred on the origin: x runs from -8 to 8, y from -13.5 to 13.5. The walls and the aim preview
// both take it from here, so they agree on the arena's edges.
const engine::Rect WorldPlayPresenter::kFrame(-8.0f, -13.5f, 16.0f, 27.0f);

WorldPlayPresenter::WorldPlayPresenter(APlayView* view, int scale, int originX, int originY)
    : WorldBasePresenter(view), core_(std::make_unique<GameplayCore>(this)), playView_(view), scale_(scale),
      originX_(originX), originY_(originY) {}

// The core is destroyed before the base class deletes the bodies, so deleting a body must not lead
// back to `core_`.
WorldPlayPresenter::~WorldPlayPresenter() = default;

void WorldPlayPresenter::startLevel(std::string locationId, std::string levelId) {
    aids_ = PlayAids::fromConf(
        ResourcesPool::getInstance().getResource<GameConfResource>(ResourcesPool::kGameConf, ""));
    loadLevel(locationId, levelId);
    // A level that failed to load still gets its arena here, but no enemies or hero. The reason is
    // looked at only afterwards, since this call can set one too.
    startGameplay();
    if (!loadFailure_.empty()) {
        engine::logAt(engine::LogLevel::Error, "level: cannot play %s of %s: %s", levelId_.c_str(),
                      locationId_.c_str(), loadFailure_.c_str());
        return;
    }
    if (levelId_ == kTutorialLevel) {
        AnalyticWrapper::logScreen("screen_tutorial");
        core_->startTutorial();
    } else {
        AnalyticWrapper::logScreen("screen_fight");
        core_->start();
    }
}

void WorldPlayPresenter::loadLevel(const std::string& locationId, const std::string& levelId) {
    locationId_ = locationId;
    levelId_ = levelId;
    loadFailure_.clear();
    heroId_ = progress().currentHeroUid.empty() ? GameIds::kDefaultHero : progress().currentHeroUid;
    ResourcesPool& pool = ResourcesPool::getInstance();
    const auto& locations = pool.getResource<LocationsResource>(ResourcesPool::kLocations, "");
    const std::string* file = locations.getLevelFile(locationId, levelId);
    if (!file) {
        loadFailure_ = locations.path + ": no level " + levelId + " in location " + locationId;
        // `level_` and `templates_` keep their earlier contents here; nothing is spawned from them
        // while `loadFailure_` is set.
        return;
    }
    level_ = pool.getResource<LevelResource>(ResourcesPool::kLevel, *file);
    templates_ = pool.getResource<TemplatesResource>(ResourcesPool::kTemplates, level_.templates);
    loadFailure_ = checkLevel();
}

std::string WorldPlayPresenter::checkLevel() const {
    if (!level_.getLoadFailure().empty())
        return level_.getLoadFailure();
    // A hero whose template is not found passes this check; `startGameplay` reports it when no
    // hero could be made.
    if (const jsonParser::TemplateBaseJson* hero = templates_.findSized(SpriteType::Hero, heroId_))
        if (const std::string fault = hero->sizeFault(); !fault.empty())
            return templates_.getPath() + ": hero " + heroId_ + ": " + fault;
    int index = 0;
    // The first fault ends the check. Faults bring their own colon, so a message reads
    // "level.json: element 2 (creature imp): 0 health points at level 3 in templates.json", with
    // elements counted from 0.
    for (const LevelObject& object : level_) {
        if (const std::string fault = checkElement(object); !fault.empty())
            return level_.path + ": element " + std::to_string(index) + " (" +
                   kindName(object.spriteType) + " " + object.templateUid + ")" + fault;
        ++index;
    }
    return {};
}

std::string WorldPlayPresenter::checkElement(const LevelObject& object) const {
    const jsonParser::TemplateBaseJson* sized = templates_.findSized(object.spriteType, object.templateUid);
    // Passes an element without a sized template; if no definition can be made for it either,
    // `spawnCreatures` leaves it out.
    if (!sized)
        return {};
    if (const std::string fault = sized->sizeFault(); !fault.empty())
        return ": " + fault + " in " + templates_.getPath();
    if (object.spriteType != SpriteType::Creature)
        return {};
    // An enemy without health at its level is defeated before the first turn: the level would
    // be won without a fight. Coins and splinters are no enemies and need none.
    std::unique_ptr<BaseDef> def = templates_.create(object.spriteType, object.templateUid);
    const auto kind = def ? static_cast<CreatureType>(def->subtype) : CreatureType::Undef;
    if (kind != CreatureType::Blob && kind != CreatureType::Creature && kind != CreatureType::Boss)
        return {};
    if (!def->updatableDef)
        return {};
    const BaseUpdatableDef& table = *def->updatableDef;
    // Has to come before the message below, which reads the table's first and last entries.
    if (table.empty())
        return ": its template in " + templates_.getPath() + " has no levels (\"levelProps\" empty or missing)";
    const Props props = table.getPropsForLevel(static_cast<float>(object.level));
    // A stub means the table has no values for that level. The table is sorted, so its ends are
    // the lowest and highest level, as in "level 7 is none of its levels 1 to 5".
    if (props.isStub) {
        char text[128];
        std::snprintf(text, sizeof text, ": level %d is none of its levels %g to %g", object.level,
                      static_cast<double>(table.getTable().begin()->first),
                      static_cast<double>(table.getTable().rbegin()->first));
        return text + (" in " + templates_.getPath());
    }
    if (props.healthPoints <= 0)
        return ": " + std::to_string(props.healthPoints) + " health points at level " +
               std::to_string(object.level) + " in " + templates_.getPath();
    return {};
}

void WorldPlayPresenter::startGameplay() {
    // Comes first because `createPlayer` needs the players' finish line that this makes.
    createFrame(kFrame);
    if (!loadFailure_.empty())
        return;
    spawnCreatures();
    createPlayer();
    // Without a hero no turn could ever be launched.
    if (!hero())
        loadFailure_ = templates_.getPath() + ": no hero " + heroId_ + " can be made (the templates of " +
                       level_.path + ")";
}

void WorldPlayPresenter::spawnCreatures() {
    // Goes through every element, statics and loot as well as creatures; one that gives no body is
    // skipped.
    for (const LevelObject& object : level_)
        if (GameBody* body =
                createGameBody(object.spriteType, object.templateUid, object.x, object.y, object.level))
            body->appear();
}

void WorldPlayPresenter::createPlayer() {
    // A hero the player does not own (the default one of a new player) fights at level 0.
    HeroProgressObject* owned = progress().getHeroProgress(heroId_);
    // The fraction of a progress level is dropped: 3.8 fights as level 3.
    int level = owned ? static_cast<int>(owned->level) : 0;
    GameBody* body = createGameBody(SpriteType::Hero, heroId_, 0.0f, 0.0f, level);
    if (body && getPlayerFinish())
        body->onStatic(getPlayerFinish());
}

GameBody* WorldPlayPresenter::createGameBody(SpriteType type, const std::string& templateName, float x,
                                             float y, int level) {
    std::unique_ptr<BaseDef> def = templateByName(type, templateName);
    if (!def)
        return nullptr;
    // Place and level go into the definition before the body is made: Box2D copies the position at
    // creation, and `addSkills` later reads the skills of the level set here.
    if (def->box2dDef)
        def->box2dDef->setBox2dPoint(b2Vec2(x, y));
    if (def->updatableDef)
        def->updatableDef->setCurrentLevel(static_cast<float>(level));
    GameBody* body = WorldBasePresenter::createGameBody(def.get());
    if (body)
        addSkills(body, def.get());
    return body;
}

GameBody* WorldPlayPresenter::addGameBody(GameBody* owner, SpriteType type, const std::string& templateName,
                                          float, float) {
    // The two coordinates are ignored, and the body gets neither a level nor skills of its own
    // from here.
    std::unique_ptr<BaseDef> def = templateByName(type, templateName);
    return def ? WorldBasePresenter::addGameBody(owner, def.get()) : nullptr;
}

std::unique_ptr<BaseDef> WorldPlayPresenter::templateByName(SpriteType type,
                                                            const std::string& templateName) {
    return templates_.create(type, templateName);
}

void WorldPlayPresenter::addSkills(GameBody* body, BaseDef* def) {
    if (!def->updatableDef)
        return;
    // A skill whose template is missing is left out, and an entry's level of 2.7 counts as 2.
    for (const SkillProgress& entry : def->updatableDef->getProps().skills) {
        std::unique_ptr<BaseDef> skill = templateByName(SpriteType::Skill, entry.uid);
        if (!skill)
            continue;
        // A skill works at the level its entry gives, so timed skills read their limits.
        if (skill->updatableDef)
            skill->updatableDef->setCurrentLevel(std::trunc(entry.level));
        WorldBasePresenter::addGameBody(body, skill.get());
    }
}

void WorldPlayPresenter::crossFinish(int count) {
    core_->crossFinish(count);
}

void WorldPlayPresenter::addHuds(HudType type, b2Vec2 position, int amount) {
    if (type != HudType::Coins)
        return;
    // Only the animation depends on the view; the coins count with or without it.
    if (playView_)
        playView_->animateCoins(screenPosition(position), amount);
    core_->addCoins(amount);
}

GameBody* WorldPlayPresenter::createGameBodyExt(SpriteType type, std::string templateName, float x, float y,
                                                int level) {
    return createGameBody(type, templateName, x, y, level);
}

GameBody* WorldPlayPresenter::addGameBodyExt(GameBody* body, SpriteType type, std::string templateName,
                                             float x, float y) {
    return addGameBody(body, type, templateName, x, y);
}

void WorldPlayPresenter::update(float dt) {
    // Counted once per call, however many core updates follow: with fast-forward on, up to three,
    // this frame's own and two more.
    countUpdate();
    core_->update(dt);
    // The same fixed steps as the frames skipped over would take, so the same path; the end of
    // the turn switches it off between two of them.
    for (int frame = 1; frame < PlayAids::kFastForwardFrames && fastForward_; ++frame)
        core_->update(dt);
}

bool WorldPlayPresenter::canFastForward() const {
    return aids_.fastForward && core_->getFlightTime() >= PlayAids::kFastForwardAfter;
}

void WorldPlayPresenter::setFastForward(bool on) {
    // Switching off always works, and staying on needs no new check. Switching on before the
    // flight has lasted 3 seconds is refused and not remembered.
    fastForward_ = on && (fastForward_ || canFastForward());
}

bool WorldPlayPresenter::canRecall() const {
    return aids_.recall && core_->getFlightTime() >= GameplayCore::kRecallAfter;
}

bool WorldPlayPresenter::recall() {
    if (!canRecall())
        return false;
    // Read first, because a recall ends the flight and the report needs its length, in whole
    // seconds: 4.8 is sent as "4".
    const float flight = core_->getFlightTime();
    if (!core_->recall())
        return false;
    AnalyticWrapper::logLevelRecall(locationId_, levelId_, heroId_,
                                    std::to_string(static_cast<int>(std::floor(flight))));
    return true;
}

void WorldPlayPresenter::restartLevel() {
    // An aim of the old fight must not launch the new hero before its first turn opens.
    enableTouches(false);
    fastForward_ = false;
    // Decorations are placed again with the level, so the old ones go too.
    cleanLevel();
    cleanContainer(SpriteType::Pure);
    // The files and the choice of hero are not read again: the fight is rebuilt from `level_`,
    // `templates_` and `heroId_`. The hero's level is looked up anew, so progress made since
    // counts.
    startGameplay();
    if (loadFailure_.empty())
        core_->start();
}

void WorldPlayPresenter::onBackClicked() {
    AnalyticWrapper::logMenuToContinue(locationId_, levelId_, heroId_);
    AnalyticWrapper::logViewItemChecked("scene_worldplay_back");
    if (playView_)
        playView_->showPause();
}

void WorldPlayPresenter::onWinToMap() {
    AnalyticWrapper::logViewItemChecked("scene_worldplay_win_to_map");
    goToMap({{"lvl_win_id", levelId_}, {"lvl_coins", std::to_string(resultCoins_)}});
}

void WorldPlayPresenter::onFailToMap() {
    AnalyticWrapper::logViewItemChecked("scene_worldplay_fail_to_map");
    goToMap({{"lvl_fail_id", levelId_}, {"lvl_coins", std::to_string(resultCoins_)}});
}

void WorldPlayPresenter::onToMap() {
    AnalyticWrapper::logMenuToMap(locationId_, levelId_, heroId_);
    AnalyticWrapper::logHeroLeaveLevel(locationId_, levelId_, heroId_);
    AnalyticWrapper::logViewItemChecked("scene_worldplay_to_map");
    goToMap({});
}

void WorldPlayPresenter::goToMap(const std::map<std::string, std::string>& arguments) {
    // Made before a scene is popped, so without a factory, or with a null from it, the fight stays
    // on screen.
    engine::Scene* map = mapSceneFactory_ ? mapSceneFactory_(arguments) : nullptr;
    if (!map)
        return;
    // The fight and the map it was pushed over both give way, so a long session keeps one
    // map screen instead of a growing pile of maps and fights.
    engine::Director* director = engine::Director::getInstance();
    while (director->getSceneCount() > 1)
        director->popScene();
    director->replaceScene(map);
}

void WorldPlayPresenter::win(int coins) {
    resultCoins_ = coins;
    // Asked before `recordAttempt` adds this result, so the number reported is the one of the
    // attempt just played.
    const int attempt = progress().getLevelProgress(levelId_).nextAttempt();
    AnalyticWrapper::logHeroCompleteLevel(locationId_, levelId_, heroId_);
    AnalyticWrapper::logLevelComplete(locationId_, levelId_, heroId_, "lvl_coins", std::to_string(coins),
                                      std::to_string(attempt));
    recordAttempt(levelId_, coins, LevelState::Success);
    if (playView_)
        playView_->showWin(coins, 0);
}

void WorldPlayPresenter::fail(int coins) {
    resultCoins_ = coins;
    const int attempt = progress().getLevelProgress(levelId_).nextAttempt();
    AnalyticWrapper::logHeroLoseLevel(locationId_, levelId_, heroId_);
    // Reports every body still filed as a creature, so coins and splinters of that kind count as
    // well as enemies.
    AnalyticWrapper::logLevelLose(locationId_, levelId_, heroId_, std::to_string(getCreatures().size()),
                                  std::to_string(attempt));
    recordAttempt(levelId_, coins, LevelState::Failed);
    if (playView_)
        playView_->showFail(coins, 0);
}

void WorldPlayPresenter::enableTouches(bool enabled) {
    aiming_ = enabled;
    aimPreview_ = AimPreview();
    if (!enabled) {
        setTouchHandlers({kEmptyTouchHandler, kEmptyTouchHandler, kEmptyTouchHandler, kEmptyTouchHandler});
        return;
    }
    // The order is began, moved, ended, cancelled. All four have the same type, so the compiler
    // would not notice a swap.
    setTouchHandlers({
        [this](const std::vector<engine::Touch*>& touches, engine::Event*) { touchBegan(touches); },
        [this](const std::vector<engine::Touch*>& touches, engine::Event*) { touchMoved(touches); },
        [this](const std::vector<engine::Touch*>& touches, engine::Event*) { touchEnded(touches); },
        [this](const std::vector<engine::Touch*>&, engine::Event*) { touchCancelled(); },
    });
}

void WorldPlayPresenter::cleanToDestoroy() {
    // The last step of a turn.
    fastForward_ = false;
    deleteFinishedBodies();
}

void WorldPlayPresenter::step(float dt) {
    // A frame of 0.016 seconds becomes a step of 0.01 and one of about 0.006. The split depends on
    // `dt`, so a flight repeats exactly only with the same frame times.
    worldStep(dt, kMaxPhysicsStep);
}

void WorldPlayPresenter::handleExternalAct(ExternalAction action) {
    if (action)
        action(this);
}

void WorldPlayPresenter::showTutorialAnimation() {
    GameBody* player = hero();
    if (!player || getCreatures().empty() || !playView_)
        return;
    AB2BaseSprite* from = player->getSprite();
    AB2BaseSprite* to = (*getCreatures().begin())->getSprite();
    if (from && to)
        playView_->playTutorialAnimation(from->getPosition(), to->getPosition());
}

GameBody* WorldPlayPresenter::hero() {
    // Null after `cleanLevel`, until `createPlayer` has run, and once a finished hero is deleted,
    // so callers have to check.
    return getPlayers().empty() ? nullptr : *getPlayers().begin();
}

engine::Vec2 WorldPlayPresenter::getTouchVec(engine::Touch* touch) {
    // Points from the finger back to where it went down: a drag from (100, 200) to (70, 160) gives
    // (30, 40), up and to the right. No touch gives zero.
    return startPosFromTouch(touch) - posFromTouch(touch);
}

engine::Vec2 WorldPlayPresenter::screenPosition(b2Vec2 physics) const {
    return CoorsUtils::getScreenCoorsFromBox2D(physics, 0.0f, static_cast<float>(scale_),
                                               static_cast<float>(originX_), static_cast<float>(originY_),
                                               engine::Vec2::ZERO, true);
}

void WorldPlayPresenter::updateAimPreview() {
    GameBody* body = hero();
    const b2Body* physics = body ? body->getPhysicsBody() : nullptr;
    // Clearing the preview matters as much as computing it: dots of an earlier aim would otherwise
    // stay.
    if (!aids_.aimPreview || !physics || aim_.length() <= 0.0f) {
        aimPreview_ = AimPreview();
        return;
    }
    AimPreview::compute(*physics, b2Vec2(aim_.x, aim_.y), kFrame, aimPreview_);
}

float WorldPlayPresenter::aimAngle(engine::Vec2 drag) {
    // Directions outside the allowed range snap to one of its ends. A drag of (10, -10) is 7π/4,
    // past 3π/2, and gives `kMinAngle`; (-10, -10) is 5π/4 and gives `kMaxAngle`. Small angles
    // under `kMinAngle` fall through to the last line.
    float a = AngleUtils::rad0to2Pi(engine::portable::atan2(drag.y, drag.x));
    if (a >= kMinAngle && a <= kMaxAngle)
        return AngleUtils::angleToRange(a, kMinAngle, kMaxAngle);
    if (a > kMaxAngle)
        return a < kThreeHalvesPi ? kMaxAngle : kMinAngle;
    return kMinAngle;
}

void WorldPlayPresenter::touchBegan(const std::vector<engine::Touch*>&) {
    // Each gesture aims afresh: the aim of an earlier turn never launches this one.
    aim_ = engine::Vec2::ZERO;
    aimPreview_ = AimPreview();
    if (auto* player = dynamic_cast<AGameBodyPlayer*>(hero()))
        player->getReady();
}

void WorldPlayPresenter::touchMoved(const std::vector<engine::Touch*>& touches) {
    engine::Vec2 v = getTouchVec(touches.empty() ? nullptr : touches.front());
    float a = aimAngle(v);
    float length = v.length();
    // Keeps the drag's length but takes the allowed direction: (30, -40) becomes an aim 50 long at
    // `kMinAngle`.
    aim_ = engine::Vec2(engine::portable::cos(a) * length, engine::portable::sin(a) * length);
    GameBody* body = hero();
    if (auto* player = dynamic_cast<AGameBodyPlayer*>(body))
        player->turn(a);
    updateAimPreview();
    if (playView_) {
        engine::Vec2 at = body && body->getSprite() ? body->getSprite()->getPosition() : engine::Vec2::ZERO;
        playView_->updateArrow(at, a, aim_.length(), true);
    }
}

void WorldPlayPresenter::touchEnded(const std::vector<engine::Touch*>& touches) {
    engine::Vec2 v = getTouchVec(touches.empty() ? nullptr : touches.front());
    aimPreview_ = AimPreview();
    if (playView_)
        playView_->updateArrow(engine::Vec2::ZERO, 0.0f, 0.0f, false);
    // A drag of exactly the shortest length does not launch either. The handlers stay on, so the
    // player can try again.
    if (v.length() <= scaledValue(kMinDragLength))
        return;
    // Launches along the aim of the last move; the end point only decided whether the drag was
    // long enough.
    core_->runPlayer(aim_);
    // A finger lifted without a move in between has no aim and launches nothing; the turn
    // then keeps waiting for a launch, so the aiming input must stay on.
    GameBody* body = hero();
    if (body && body->getState() == GameState::Idle)
        return;
    // Once the hero has left its idle state, further drags must not aim or launch until touches
    // are enabled again.
    enableTouches(false);
}

void WorldPlayPresenter::touchCancelled() {
    // Nothing is launched and the handlers stay on; `aim_` keeps its value until the next
    // `touchBegan` clears it.
    aimPreview_ = AimPreview();
    if (playView_)
        playView_->updateArrow(engine::Vec2::ZERO, 0.0f, 0.0f, false);
}
