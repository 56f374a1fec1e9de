#include "CampaignPlayer.h"

#include "AutoPlayer.h"
#include "FightLevel.h"

#include "app/SplashScene.h"
#include "data/HeroDef.h"
#include "fight/core/AB2BaseSprite.h"
#include "fight/core/GameBody.h"
#include "fight/core/GameplayCore.h"
#include "fight/headless/LowestEnemyAim.h"
#include "fight/play/WorldPlayPresenter.h"
#include "fight/screen/FightPopup2.h"
#include "fight/screen/LosePopup2.h"
#include "fight/screen/WinPopup2.h"
#include "fight/screen/WorldPlayScene.h"
#include "map/BasePixel.h"
#include "map/GameMapPresenter.h"
#include "map/GameMapScene.h"
#include "map/HeroDetailsPopup2.h"
#include "map/HeroUnit.h"
#include "map/HerosListPopup2.h"
#include "map/MapProjection.h"
#include "map/PixelFactory.h"
#include "map/UnitKinds.h"
#include "map/UnitView.h"
#include "map/astar2.h"
#include "resources/LevelState.h"
#include "resources/LocationsResource.h"
#include "resources/PlayerProgressResource.h"
#include "resources/ResourcesPool.h"
#include "resources/TemplatesResource.h"
#include "toolkit/InfoTopBarWidget.h"

#include "engine/base/PortableMath.h"
#include "engine/events/Event.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kTouchId = 0;
// Where a fight to be lost aims when there is nothing to aim at.
constexpr float kLosingAim = 0.3f;

PlayerProgressResource& progress() {
    return ResourcesPool::getInstance().getResource<PlayerProgressResource>(ResourcesPool::kPlayerProgress, "");
}

int coinsNow() {
    return static_cast<int>(progress().coins);
}

bool shown(const engine::Node* node) {
    return node && node->isVisible();
}

engine::Node* screenOf(engine::Scene* scene) {
    return scene && !scene->getChildren().empty() ? scene->getChildren().front() : nullptr;
}

// A fight to lose: aimed at the enemy farthest from its line, so the nearest walks on to it.
float awayFromTheLowest(WorldPlayPresenter& presenter) {
    GameBodySet& players = presenter.getPlayers();
    const GameBody* target = nullptr;
    for (const GameBody* body : presenter.getCreatures())
        if (LowestEnemyAim::isStandingEnemy(*body) && (!target || body->getBox2DPosition().y > target->getBox2DPosition().y))
            target = body;
    if (players.empty() || !target)
        return kLosingAim;
    const b2Vec2 to = target->getBox2DPosition() - (*players.begin())->getBox2DPosition();
    return engine::portable::atan2(to.y, to.x);
}

// A creature as a line of the output tells it: its kind, level and the column it crossed in.
std::string describe(const GameBody& body) {
    static const char* const kKinds[] = {"creature", "blob", "creature", "splinter", "coin", "boss"};
    const auto kind = static_cast<std::size_t>(body.getSubType());
    char text[96];
    std::snprintf(text, sizeof text, "a %s of level %d at x = %.1f", kind < 6 ? kKinds[kind] : "creature",
                  static_cast<int>(body.getLevel()), static_cast<double>(body.getBox2DPosition().x));
    return text;
}

} // namespace

CampaignPlayer::CampaignPlayer() : levels_(levelOrder()) {}

std::vector<std::string> CampaignPlayer::levelOrder() {
    auto& locations = ResourcesPool::getInstance().getResource<LocationsResource>(ResourcesPool::kLocations, "");
    const auto it = locations.find(SplashScene::kLocationId);
    if (it == locations.end())
        return {};
    return FightLevel::levelOrder(it->second);
}

std::string CampaignPlayer::nextLevel() const {
    for (const auto& level : levels_)
        if (progress().getLevelProgress(level).state != LevelState::Success)
            return level;
    return {};
}

void CampaignPlayer::stop(const std::string& reason) {
    if (!stopReason_.empty())
        return;
    stopReason_ = reason;
    if (say_)
        say_("campaign: stopped: " + reason);
}

void CampaignPlayer::frame() {
    ++frames_;
    if (isDone())
        return;
    if (continueGesture()) {
        idle_ = 0;
        return;
    }
    engine::Node* screen = screenOf(engine::Director::getInstance()->getRunningScene());
    if (auto* splash = dynamic_cast<SplashScene*>(screen)) {
        noticeScreen(splash, SplashScene::kScreenName, "");
        onSplash(*splash);
    } else if (auto* fight = dynamic_cast<WorldPlayScene*>(screen)) {
        noticeScreen(fight, WorldPlayScene::kScreenName, " " + fight->getLevelId());
        onFight(*fight);
    } else if (auto* map = dynamic_cast<GameMapScene*>(screen)) {
        noticeScreen(map, GameMapScene::kScreenName, "; coins: " + std::to_string(coinsNow()));
        onMap(*map);
    }
    ++onScreen_;
    if (++idle_ > kStuckFrames)
        stop("nothing happened for " + std::to_string(kStuckFrames) + " frames on " +
             (screens_.empty() ? std::string("the first screen") : screens_.back()));
}

void CampaignPlayer::noticeScreen(engine::Node* screen, const std::string& name, const std::string& detail) {
    if (screen == screen_.get())
        return;
    // The screen is kept until the next one, so a new screen is never taken for the old one
    // however the allocator reuses its memory.
    screen_.reset(screen);
    onScreen_ = 0;
    idle_ = 0;
    screens_.push_back(name);
    fightRecorded_ = false;
    fightTurns_ = 0;
    aimWait_ = 0;
    lastLives_.reset();
    crossedName_.clear();
    walks_ = 0;
    standing_ = 0;
    stepsLeft_ = 0;
    fruitlessTaps_ = 0;
    popupFrames_ = 0;
    shop_ = Shop::None;
    if (say_)
        say_("screen: " + name + detail);
}

void CampaignPlayer::onSplash(SplashScene& splash) {
    if (onScreen_ == kThinkFrames)
        tap(splash.getButton());
}

void CampaignPlayer::watchCrossings(WorldPlayScene& fight) {
    WorldPlayPresenter* presenter = fight.getWorldPlayPresenter();
    if (!presenter)
        return;
    const int lives = presenter->getGameplayCore().getLives();
    if (lastLives_ && lives < *lastLives_) {
        // A creature that crossed has finished its walk over the line and is still filed.
        for (const GameBody* body : presenter->getCreatures()) {
            if (!GameplayCore::isEnemy(*body) || body->isDefeated() || body->getState() != GameState::Finished)
                continue;
            crossedName_ = describe(*body);
        }
        if (crossedName_.empty())
            crossedName_ = "a creature";
    }
    lastLives_ = lives;
}

void CampaignPlayer::recordFight(WorldPlayScene& fight, bool won) {
    if (fightRecorded_)
        return;
    fightRecorded_ = true;
    WorldPlayPresenter* presenter = fight.getWorldPlayPresenter();
    Fight record;
    record.levelId = fight.getLevelId();
    record.won = won;
    record.coins = presenter ? presenter->getResultCoins() : 0;
    record.turns = fightTurns_;
    record.crossed = won ? "" : (crossedName_.empty() ? "a creature" : crossedName_);
    if (won) {
        lossesInARow_ = 0;
    } else {
        lossesInARow_ = lostLevel_ == record.levelId ? lossesInARow_ + 1 : 1;
        lostLevel_ = record.levelId;
    }
    if (say_) {
        std::string line = "fight " + std::to_string(fights_.size() + 1) + ": " + record.levelId +
                           (won ? " won" : " lost") + " after " + std::to_string(record.turns) + " turn" +
                           (record.turns == 1 ? "" : "s") + "; coins: " + std::to_string(record.coins);
        if (!won)
            line += "; " + record.crossed + " crossed its line";
        say_(line);
    }
    fights_.push_back(record);
}

void CampaignPlayer::onFight(WorldPlayScene& fight) {
    watchCrossings(fight);
    const bool won = shown(fight.getWinPopup());
    if (won || shown(fight.getLosePopup())) {
        recordFight(fight, won);
        if (++popupFrames_ < kThinkFrames)
            return;
        if (!won && stopAfterLosses_ && lossesInARow_ >= kMaxLossesInARow) {
            stop(lostLevel_ + " lost " + std::to_string(lossesInARow_) + " times in a row");
            return;
        }
        if (popupFrames_ == kThinkFrames)
            tap(won ? static_cast<engine::Node*>(fight.getWinPopup()->getContinueButton())
                    : fight.getLosePopup()->getMapButton());
        return;
    }
    WorldPlayPresenter* presenter = fight.getWorldPlayPresenter();
    if (!presenter || !presenter->isAiming() || fight.isPaused() || shown(fight.getBackShadow())) {
        aimWait_ = 0;
        return;
    }
    if (++aimWait_ < kThinkFrames / 2)
        return;
    aimWait_ = 0;
    const bool losing = losePolicy_ && losePolicy_(static_cast<int>(fights_.size()));
    // Another try at a lost level sways the aims differently, so it is another fight.
    const int retry = lostLevel_ == fight.getLevelId() ? lossesInARow_ : 0;
    const float aim = losing ? awayFromTheLowest(*presenter) : LowestEnemyAim(*presenter)(fightTurns_ + retry);
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const engine::Vec2 from{0.5f * window.width, 0.5f * window.height};
    startDrag(from, AutoPlayer::dragEnd(from, aim));
    ++fightTurns_;
}

void CampaignPlayer::onMap(GameMapScene& map) {
    // The map first plays the won level's farewell, flies the coins and counts them up.
    if (onScreen_ < kThinkFrames || map.getHudCount() > 0)
        return;
    if (shown(map.getFightPopup())) {
        // A walk that ends in front of another level offers that one: declined.
        if (++popupFrames_ == kThinkFrames)
            tap(expectsFight_ || standsBy(map, nextLevel()) ? map.getFightPopup()->getFightButton()
                                                             : map.getFightPopup()->getCancelButton());
        return;
    }
    popupFrames_ = 0;
    if (shopping_ && shop(map))
        return;
    const std::string next = nextLevel();
    if (next.empty()) {
        allWon_ = true;
        if (say_)
            say_("campaign: every level is won");
        return;
    }
    GameMapPresenter* presenter = map.getPresenter();
    HeroUnit* hero = presenter ? presenter->getHero() : nullptr;
    if (!hero) {
        stop("no hero on the map");
        return;
    }
    // After a tap the hero walks; the next look waits until it has stood still a moment. Its
    // cell changes only at the end of each step, its picture all along.
    const engine::Vec3 at = hero->getPosition();
    const auto* heroView = dynamic_cast<const engine::Node*>(presenter->getHeroView());
    const engine::Vec2 shownAt = heroView ? heroView->getPosition() : engine::Vec2();
    if (at.x != heroAt_.x || at.y != heroAt_.y || shownAt.x != heroShownAt_.x || shownAt.y != heroShownAt_.y) {
        heroAt_ = at;
        heroShownAt_ = shownAt;
        standing_ = 0;
        return;
    }
    if (++standing_ < kThinkFrames)
        return;
    standing_ = 0;
    walkToward(map, next);
}

void CampaignPlayer::walkToward(GameMapScene& map, const std::string& levelId) {
    const std::vector<BasePixel*> path = pathToward(map, levelId);
    // The hero never stands on a level's cell, so a path holds at least one step.
    if (path.size() < 2) {
        stop("no path on the map to " + levelId);
        return;
    }
    // The walk stops in front of the first level on the way, so no cell past it is a goal.
    std::size_t last = 1;
    while (last + 1 < path.size() && path[last]->getActiveType() != eLevel)
        ++last;
    std::optional<engine::Vec2> point;
    std::size_t reached = last;
    for (; reached > 0; --reached) {
        if (const BaseUnit* unit = path[reached]->getActiveUnit())
            point = tapPointFor(map, *unit, *path[reached]);
        if (point)
            break;
    }
    if (!point) {
        stop("no way in sight toward " + levelId);
        return;
    }
    // A tap that brought the hero no nearer is a sign of a way that does not lead on.
    const std::size_t stepsLeft = path.size() - 1;
    fruitlessTaps_ = walks_ > 0 && stepsLeft >= stepsLeft_ ? fruitlessTaps_ + 1 : 0;
    stepsLeft_ = stepsLeft;
    if (fruitlessTaps_ >= kMaxFruitlessTaps) {
        stop("the hero gets no nearer to " + levelId);
        return;
    }
    if (++walks_ > kMaxWalks) {
        stop("the hero never reached " + levelId);
        return;
    }
    const auto* level = dynamic_cast<const LevelUnit*>(path[reached]->getActiveUnit());
    expectsFight_ = level && level->getLevelId() == levelId;
    if (say_) {
        const engine::Vec3 cell = path[reached]->getPosition();
        say_("walk: toward " + levelId + ", a tap on the cell (" + std::to_string(static_cast<int>(cell.x)) + ", " +
             std::to_string(static_cast<int>(cell.y)) + "), " + std::to_string(reached) + " of " +
             std::to_string(stepsLeft) + " steps");
    }
    tapAt(*point);
}

std::vector<BasePixel*> CampaignPlayer::pathToward(GameMapScene& map, const std::string& levelId) {
    GameMapPresenter* presenter = map.getPresenter();
    const HeroUnit* hero = presenter ? presenter->getHero() : nullptr;
    if (!hero)
        return {};
    std::vector<BasePixel*> goals;
    for (const auto& unit : presenter->getUnits()) {
        const auto* level = dynamic_cast<const LevelUnit*>(unit.get());
        if (level && level->getLevelId() == levelId)
            goals.insert(goals.end(), unit->getSuperBasePixels().begin(), unit->getSuperBasePixels().end());
    }
    const engine::Vec3 at = hero->getPosition();
    BasePixel* start =
        presenter->getFactory().getBasePixel(static_cast<int32_t>(at.x), static_cast<int32_t>(at.y));
    std::vector<BasePixel*> path = astar2::find(start, goals);
    std::reverse(path.begin(), path.end());
    return path;
}

bool CampaignPlayer::standsBy(GameMapScene& map, const std::string& levelId) {
    GameMapPresenter* presenter = map.getPresenter();
    const HeroUnit* hero = presenter ? presenter->getHero() : nullptr;
    if (!hero)
        return false;
    const engine::Vec3 at = hero->getPosition();
    for (const auto& unit : presenter->getUnits()) {
        const auto* level = dynamic_cast<const LevelUnit*>(unit.get());
        if (!level || level->getLevelId() != levelId)
            continue;
        for (BasePixel* cell : unit->getSuperBasePixels()) {
            const engine::Vec3 p = cell->getPosition();
            if (std::abs(p.x - at.x) <= 1.0f && std::abs(p.y - at.y) <= 1.0f)
                return true;
        }
    }
    return false;
}

const BaseUnit* CampaignPlayer::receiverAt(const GameMapScene& map, engine::Vec2 at) {
    const engine::Node* mapNode = map.getMapNode();
    if (!mapNode)
        return nullptr;
    // The map's pictures in drawing order: the last one drawn under the point takes the tap.
    const auto& views = mapNode->getChildren();
    for (auto view = views.rbegin(); view != views.rend(); ++view) {
        const auto* unitView = dynamic_cast<const UnitView*>(*view);
        const auto* unit = unitView ? dynamic_cast<const BaseUnit*>(unitView->getPresenter()) : nullptr;
        if (!unit)
            continue;
        for (const engine::Node* child : unitView->getChildren()) {
            const auto* button = dynamic_cast<const engine::Button*>(child);
            if (button && button->isTouchEnabled() && button->isAncestorsVisible() && button->hitTest(at))
                return unit;
        }
    }
    return nullptr;
}

std::optional<engine::Vec2> CampaignPlayer::tapPointFor(const GameMapScene& map, const BaseUnit& unit,
                                                        BasePixel& cell) {
    const GameMapPresenter* presenter = map.getPresenter();
    const auto* view = dynamic_cast<const UnitView*>(unit.getView());
    if (!presenter || !view || !map.getMapNode())
        return std::nullopt;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // A finger keeps off the window's very edge and off the bars drawn over the map.
    constexpr float kMargin = 8.0f;
    const auto covers = [](const engine::Node* node, engine::Vec2 at) {
        if (!node || !node->isVisible())
            return false;
        const engine::Vec2 a = node->convertToWorldSpace({0.0f, 0.0f});
        const engine::Vec2 b = node->convertToWorldSpace({node->getContentSize().width, node->getContentSize().height});
        return at.x >= std::min(a.x, b.x) && at.x <= std::max(a.x, b.x) && at.y >= std::min(a.y, b.y) &&
               at.y <= std::max(a.y, b.y);
    };
    const auto clear = [&](engine::Vec2 at) {
        return at.x >= kMargin && at.x <= window.width - kMargin && at.y >= kMargin &&
               at.y <= window.height - kMargin && !covers(map.getTopBar(), at) && !covers(map.getHeroesButton(), at);
    };
    // The middle of the cell's ground: its picture hangs below the cell's point, one cell high.
    const MapProjection& projection = presenter->getProjection();
    const engine::Vec2 middle = map.getMapNode()->convertToWorldSpace(
        projection.coorFromPos(cell.getPosition()) - engine::Vec2(0.0f, projection.getHalfHeight()));
    // Points over the unit's touchable pictures, a finger's width apart, the one nearest the
    // middle that reaches the unit.
    constexpr int kSamples = 12;
    std::optional<engine::Vec2> best;
    float bestDistance = 0.0f;
    for (const engine::Node* child : view->getChildren()) {
        const auto* button = dynamic_cast<const engine::Button*>(child);
        if (!button || !button->isTouchEnabled() || !button->isAncestorsVisible())
            continue;
        const engine::Size size = button->getContentSize();
        for (int i = 0; i <= kSamples; ++i)
            for (int j = 0; j <= kSamples; ++j) {
                const engine::Vec2 at = button->convertToWorldSpace(
                    {size.width * static_cast<float>(i) / kSamples, size.height * static_cast<float>(j) / kSamples});
                const float distance = (at - middle).length();
                if ((best && distance >= bestDistance) || !clear(at) || receiverAt(map, at) != &unit)
                    continue;
                best = at;
                bestDistance = distance;
            }
    }
    return best;
}

bool CampaignPlayer::planPurchase() {
    auto& templates = ResourcesPool::getInstance().getResource<TemplatesResource>(ResourcesPool::kTemplates, "");
    PlayerProgressResource& player = progress();
    const int coins = coinsNow();
    if (coins == refusedAtCoins_)
        return false;
    const std::string current =
        player.currentHeroUid.empty() ? GameMapPresenter::kDefaultHero : player.currentHeroUid;
    const auto heroes = templates.getHeroes();
    const auto priceAt = [](const HeroDef& hero, float level) -> std::optional<int> {
        if (!hero.updatableDef)
            return std::nullopt;
        const Props props = hero.updatableDef->getPropsForLevel(level);
        if (props.isStub)
            return std::nullopt;
        return static_cast<int>(props.price.coins);
    };
    const auto plan = [this](const std::string& uid, bool buys, int level, int price) {
        shopHero_ = uid;
        shopBuys_ = buys;
        shopLevel_ = level;
        shopPrice_ = price;
        return true;
    };
    // First the current hero: bought when the player does not own it yet (the starter hero
    // is free), else raised a level.
    int currentPrice = 0;
    bool currentAtTop = false;
    for (const auto& hero : heroes) {
        if (hero->uid != current)
            continue;
        currentPrice = priceAt(*hero, 0.0f).value_or(0);
        if (!player.isHeroGained(current))
            return currentPrice <= coins && plan(current, true, 0, currentPrice);
        const int next = static_cast<int>(std::trunc(heroLevel(current) + 1.0f));
        const std::optional<int> price = priceAt(*hero, static_cast<float>(next));
        if (price && *price <= coins)
            return plan(current, false, next, *price);
        currentAtTop = !price;
    }
    // A hero at its top level gives way to the cheapest dearer one the coins buy.
    if (!currentAtTop)
        return false;
    bool found = false;
    for (const auto& hero : heroes) {
        const std::optional<int> price = priceAt(*hero, 0.0f);
        if (player.isHeroGained(hero->uid) || !price || *price <= currentPrice || *price > coins)
            continue;
        if (!found || *price < shopPrice_)
            found = plan(hero->uid, true, 0, *price);
    }
    return found;
}

float CampaignPlayer::heroLevel(const std::string& heroId) {
    const HeroProgressObject* hero = progress().getHeroProgress(heroId);
    return hero ? hero->level : -1.0f;
}

bool CampaignPlayer::shop(GameMapScene& map) {
    HerosListPopup2* list = map.getHerosListPopup();
    HeroDetailsPopup2* details = map.getHeroDetailsPopup();
    if (!list || !details || !map.getHeroesButton())
        return false;
    ++shopWait_;
    switch (shop_) {
    case Shop::None:
        if (!planPurchase())
            return false;
        shop_ = Shop::OpenList;
        shopWait_ = 0;
        tap(map.getHeroesButton());
        return true;
    case Shop::OpenList: {
        if (!shown(list) || shopWait_ < kThinkFrames)
            return true;
        auto& templates = ResourcesPool::getInstance().getResource<TemplatesResource>(ResourcesPool::kTemplates, "");
        const auto heroes = templates.getHeroes();
        std::size_t index = 0;
        while (index < heroes.size() && heroes[index]->uid != shopHero_)
            ++index;
        if (index >= list->getPlaces().size() || !list->getPlaces()[index]) {
            stop("the hero shop does not list " + shopHero_);
            return true;
        }
        shop_ = Shop::PickHero;
        shopWait_ = 0;
        tap(list->getPlaces()[index]);
        return true;
    }
    case Shop::PickHero:
        if (!shown(details) || shopWait_ < kThinkFrames)
            return true;
        shopCoins_ = coinsNow();
        shopLevelBefore_ = heroLevel(shopHero_);
        shop_ = Shop::Pay;
        shopWait_ = 0;
        tap(shopBuys_ ? details->getBuyButton() : details->getUpButton());
        return true;
    case Shop::Pay: {
        if (shopWait_ < kThinkFrames)
            return true;
        const int paid = shopCoins_ - coinsNow();
        const bool done = shopBuys_ ? progress().isHeroGained(shopHero_) : heroLevel(shopHero_) > shopLevelBefore_;
        if (done) {
            purchases_.push_back({shopHero_, shopBuys_, shopLevel_, paid});
            if (say_)
                say_("shop: " + std::string(shopBuys_ ? "bought " : "upgraded ") + shopHero_ +
                     (shopBuys_ ? "" : " to level " + std::to_string(shopLevel_)) + " for " + std::to_string(paid) +
                     " coins; coins left: " + std::to_string(coinsNow()));
        } else {
            refusedAtCoins_ = coinsNow();
            if (say_)
                say_("shop: " + shopHero_ + " was not sold for " + std::to_string(shopPrice_) + " coins");
        }
        shop_ = Shop::CloseDetails;
        shopWait_ = 0;
        tap(details->getBackButton());
        return true;
    }
    case Shop::CloseDetails:
        if (!shown(list) || shopWait_ < kThinkFrames)
            return true;
        shop_ = Shop::CloseList;
        shopWait_ = 0;
        tap(list->getBackButton());
        return true;
    case Shop::CloseList:
        if (shown(map.getShade()) || shopWait_ < kThinkFrames)
            return true;
        shop_ = Shop::None;
        return false;
    }
    return false;
}

void CampaignPlayer::tap(const engine::Node* node) {
    if (!node)
        return;
    const engine::Size size = node->getContentSize();
    tapAt(node->convertToWorldSpace({0.5f * size.width, 0.5f * size.height}));
}

void CampaignPlayer::tapAt(engine::Vec2 at) {
    gesture_ = {at, at};
    gestureStep_ = 0;
    continueGesture();
}

void CampaignPlayer::startDrag(engine::Vec2 from, engine::Vec2 to) {
    gesture_.clear();
    for (int i = 0; i <= kDragMoves; ++i)
        gesture_.push_back(from + (to - from) * (static_cast<float>(i) / kDragMoves));
    gesture_.push_back(to);
    gestureStep_ = 0;
    continueGesture();
}

bool CampaignPlayer::continueGesture() {
    if (gestureStep_ >= gesture_.size())
        return false;
    const std::size_t last = gesture_.size() - 1;
    const auto phase = gestureStep_ == 0      ? engine::TouchPhase::Began
                       : gestureStep_ == last ? engine::TouchPhase::Ended
                                              : engine::TouchPhase::Moved;
    send(static_cast<int>(phase), gesture_[gestureStep_]);
    ++gestureStep_;
    return true;
}

void CampaignPlayer::send(int phase, engine::Vec2 at) {
    engine::Director* director = engine::Director::getInstance();
    // In view coordinates (y down), as a window hands touches over.
    director->handleTouch(static_cast<engine::TouchPhase>(phase), kTouchId, {at.x, director->getWinSize().height - at.y});
}
