/*
 * Builds the world map screen and does the drawing side of its logic: a scrollable map node, a top
 * bar with counters, and a shade that carries the popups. The presenter is made last in init,
 * because its constructor already asks the screen for sprites, units and a scroll position; until
 * it returns, presenter_ is null, and rewards and the scroll target are kept for later. Each frame
 * steps the presenter, then the optional effects, then the flying coins and notices held in huds_.
 * The back action is a single slot, so whatever opens or closes a popup has to set it again.
 */
#include "map/GameMapScene.h"

#include "map/GameMapPresenter.h"
#include "map/HeroDetailsPopup2.h"
#include "map/HeroUnit.h"
#include "map/HerosListPopup2.h"
#include "map/LevelFlags.h"
#include "map/MapFraming.h"
#include "map/PixelFactory.h"
#include "map/PixelView.h"
#include "map/SeeThroughTrees.h"
#include "map/UnitView.h"

#include "fight/core/HudElement.h"
#include "fight/screen/FightPopup2.h"
#include "fight/screen/ScreenPicture.h"
#include "fight/screen/WorldPlayScene.h"

#include "actions/ActionWrapper.h"
#include "actions/InfinitySequence.h"
#include "actions/InfinitySpawn.h"
#include "actions/StepActs.h"
#include "base/ScaledValue.h"
#include "data/HeroDef.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/base/PortableMath.h"
#include "engine/base/Random.h"
#include "engine/events/EventListener.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "platform/AnalyticWrapper.h"
#include "resources/GameConfResource.h"
#include "resources/LocationsResource.h"
#include "resources/PlayerProgressResource.h"
#include "resources/ResourcesPool.h"
#include "toolkit/InfoTopBarWidget.h"
#include "toolkit/SingleResourceWidget.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <numbers>

// A screen that fails to initialise gives a scene without children, not a null one. Callers have
// to look at the children to notice it, as showFightPopup does with the fight's scene.
engine::Scene* GameMapScene::scene(const Parameters& parameters) {
    engine::Scene* scene = engine::Scene::create();
    if (GameMapScene* screen = create(parameters))
        scene->addChild(screen);
    return scene;
}

GameMapScene* GameMapScene::create(const Parameters& parameters) {
    auto* screen = new GameMapScene();
    return engine::autoreleasedIfInitialised(screen, screen->init(parameters));
}

// The flags and the trees were built on a reference to the presenter, so they go before it. The
// queued elements go before it too, while the objects their actions capture still exist.
GameMapScene::~GameMapScene() {
    trees_.reset();
    flags_.reset();
    huds_.clear();
    presenter_.reset();
}

// Fails only when the base layer does. The map area, the map node and the popups must exist before
// the presenter is constructed, since it fills them from its constructor.
bool GameMapScene::init(const Parameters& parameters) {
    if (!InitColor())
        return false;
    const float w = size_.width, h = size_.height;
    ResourcesPool& pool = ResourcesPool::getInstance();
    // Read once per screen. It switches the top bar's capsules, the flags, the trees, the framing
    // of the view and the hero's breathing together.
    effects_ = pool.getResource<GameConfResource>(ResourcesPool::kGameConf, "").effects;
    backAction_.listenOn(this);
    scheduleUpdate();

    background_ = createScreenPicture(kBackgroundImage);
    background_->setAnchorPoint({0.5f, 0.5f});
    background_->setPosition(0.5f * w, 0.5f * h);
    addChild(background_);

    // The area is transparent, so the background shows through, and it takes no touches itself:
    // the view is moved by setScrollPosition, not by dragging.
    mapArea_ = engine::ScrollView::create();
    mapArea_->setBackGroundColorType(engine::ScrollView::BackGroundColorType::SOLID);
    mapArea_->setBackGroundColorOpacity(0);
    mapArea_->setAnchorPoint({0.0f, 0.0f});
    mapArea_->setPosition(0.0f, 0.0f);
    mapArea_->setContentSize({w, h});
    mapArea_->setDirection(engine::ScrollView::Direction::BOTH);
    mapArea_->setScrollBarEnabled(false);
    mapArea_->setTouchEnabled(false);
    addChild(mapArea_);
    // Anchored and placed at the origin of the scrolled container, so a point in map coordinates
    // is also a point of that container. The arithmetic in setScrollPosition relies on this.
    mapNode_ = engine::Node::create();
    mapNode_->setAnchorPoint({0.0f, 0.0f});
    mapNode_->setPosition(0.0f, 0.0f);
    mapArea_->addChild(mapNode_);

    topBar_ = InfoTopBarWidget::create();
    if (topBar_) {
        topBar_->setLocalZOrder(kTopBarZ);
        topBar_->setAnchorPoint({0.5f, 1.0f});
        topBar_->setPosition(0.5f * w, h);
        topBar_->setContentSize({w, scaledValue(500.0f)});
        addChild(topBar_);
        // Nothing is sold for money: the plus buttons say where coins and jewels come from.
        const std::pair<SingleResourceWidget*, const char*> counters[] = {
            {topBar_->getCoinsCounter(), kCoinsPlusText}, {topBar_->getGemsCounter(), kGemsPlusText}};
        // Each listener keeps its own copy of the text, as the array and the loop variables are
        // gone by the time a button is pressed.
        for (const auto& [counter, text] : counters)
            if (counter && counter->getPlusButton())
                counter->getPlusButton()->addClickEventListener(
                    [this, line = std::string(text)](engine::Ref*) { showNotice(line); });
    }

    heroesButton_ = engine::Button::create(kHeroesButtonImageName, kHeroesButtonImageName, kHeroesButtonImageName);
    heroesButton_->setAnchorPoint({1.0f, 0.0f});
    heroesButton_->setPosition(w - scaledValue(100.0f), scaledValue(100.0f));
    // The button exists before the presenter does, hence the check.
    heroesButton_->addClickEventListener([this](engine::Ref*) {
        if (presenter_)
            presenter_->onHeroesBtnClicked();
    });
    addChild(heroesButton_);

    createShade();
    fightPopup_ = FightPopup2::create();
    shade_->addPopup(fightPopup_);
    detailsPopup_ = HeroDetailsPopup2::create();
    shade_->addPopup(detailsPopup_);
    listPopup_ = HerosListPopup2::create();
    shade_->addPopup(listPopup_);

    // The lambda reads presenter_ when it runs, not here, so it can be set before the presenter is
    // made.
    backAction_.set([this] { presenter_->onBackClicked(); });
    // presenter_ stays null until the constructor has returned. Calls that come back into this
    // screen meanwhile see that null, which is how animateCoins, animateGems and setScrollPosition
    // know the map is still being built.
    presenter_ = std::make_unique<GameMapPresenter>(this, parameters);
    if (effects_) {
        if (topBar_)
            topBar_->useCapsules();
        const auto& locations = pool.getResource<LocationsResource>(ResourcesPool::kLocations, "");
        const auto location = locations.find(presenter_->getLocationId());
        // Stands in for a location that is not in the table. Being static, it can still be
        // referred to after init has returned.
        static const std::map<std::string, std::string> kNoLevels;
        flags_ = std::make_unique<LevelFlags>(
            *presenter_, pool.getResource<PlayerProgressResource>(ResourcesPool::kPlayerProgress, ""),
            location == locations.end() ? kNoLevels : location->second.levels);
        trees_ = std::make_unique<SeeThroughTrees>(*presenter_);
        // The first view was asked for while the map was being built: framed now.
        setScrollPosition(scrollTarget_);
        // The z order is one below the shade's, so an open popup's shade covers what is drawn
        // there. The top inset also grows by the bar's height to keep clear of it.
        flags_->pointFrom(*this, size_, kShadeZ - 1, scaledValue(kPointerInset),
                          scaledValue(kPointerInset) + (topBar_ ? topBar_->getContentSize().height : 0.0f));
    }
    // The rewards the presenter announced while it built the map fly from where the view now
    // shows the hero.
    std::vector<std::function<void()>> rewards;
    // Each queued reward calls its animate method again, which now finds presenter_ set and really
    // runs. Swapping first leaves the member empty, so the list being walked cannot change
    // underneath the loop.
    rewards.swap(untilFramed_);
    for (const auto& reward : rewards)
        reward();
    return true;
}

void GameMapScene::createShade() {
    // While a popup is up the map behind it takes no touch.
    shade_ = PopupShade::create({0, 0, 0, kShadeOpacity}, size_);
    shade_->setLocalZOrder(kShadeZ);
    addChild(shade_);
}

// The presenter goes first, so the effects see the hero as it is in this frame. Elements are
// removed after the step, so one that finishes in this frame also goes in it.
void GameMapScene::update(float dt) {
    if (presenter_)
        presenter_->update(dt);
    if (effects_) {
        breathe();
        if (flags_)
            flags_->update(dt);
        if (trees_)
            trees_->update(dt);
    }
    showSaveFailure();
    huds_.step(dt);
    cleanHuds();
}

// Polled every frame, so it must not restart a running loop: the visible "main" button is the sign
// that the standing picture is still shown. Without a hero, or with a view of another type,
// nothing happens.
void GameMapScene::breathe() {
    HeroUnit* hero = presenter_ ? presenter_->getHero() : nullptr;
    auto* view = presenter_ ? dynamic_cast<UnitView*>(presenter_->getHeroView()) : nullptr;
    if (!hero || !view || hero->getDirection() != HeroUnit::kStanding)
        return;
    // Still on its standing picture: a walk's end starts a standing loop of its own.
    if (engine::Button* still = view->getButton("main"); still && still->isVisible())
        view->runSSAnimation(kBreathAnimation, true);
}

// Asked every frame; an empty string means there is nothing to show and leaves an earlier notice
// up.
void GameMapScene::showSaveFailure() {
    auto& progress =
        ResourcesPool::getInstance().getResource<PlayerProgressResource>(ResourcesPool::kPlayerProgress, "");
    const std::string failure = progress.takeSaveFailureToShow();
    if (failure.empty())
        return;
    // The system's reason is the last part of the failure; the whole of it is in the log.
    const std::size_t colon = failure.rfind(": ");
    // For "write: rename: disk full" the last ": " is found and "disk full" is shown. The search
    // matched two characters, so colon + 2 is at most the string's length and substr stays in
    // range, giving an empty reason if nothing follows.
    const std::string reason = colon == std::string::npos ? failure : failure.substr(colon + 2);
    // This notice has no fade and stays until the next failure replaces it. As no queued action
    // refers to it, it can be removed at once, unlike the line in showNotice.
    if (saveNotice_)
        saveNotice_->removeFromParent();
    saveNotice_ = engine::Text::create("Progress not saved: " + reason, kNoticeFont, scaledValue(110.0f));
    saveNotice_->setAnchorPoint({0.5f, 1.0f});
    saveNotice_->setPosition(0.5f * size_.width, size_.height - scaledValue(520.0f));
    saveNotice_->setTextColor({255, 230, 120, 255});
    saveNotice_->setLocalZOrder(kTopBarZ);
    addChild(saveNotice_);
}

// Takes the element over; from then on update steps it and drops it when done. An element made
// with a null node carries just an action, such as a counter's steps.
void GameMapScene::addHud(std::unique_ptr<HudElement> element) {
    huds_.add(std::move(element));
}

void GameMapScene::cleanHuds() {
    huds_.removeDone();
}

void GameMapScene::deleteHud(HudElement* element) {
    huds_.remove(element);
}

void GameMapScene::setMapSize(float width, float height) {
    mapArea_->setInnerContainerSize({width, height});
}

// The map node holds the view, so the returned pointer does not pass ownership. A failed creation
// is handed on as null.
APixelView* GameMapScene::createSprite(BaseSpriteDef* def) {
    PixelView* view = PixelView::create(def);
    if (view)
        mapNode_->addChild(view);
    return view;
}

AUnitView* GameMapScene::createUnit(BaseSpriteDef* def) {
    UnitView* view = UnitView::create(def);
    if (view)
        mapNode_->addChild(view);
    return view;
}

// Callable once the presenter is constructed, never from within its constructor. It is worked out
// anew on each call from the grid's bounds and the current size of the area.
MapFraming GameMapScene::framing() const {
    assert(presenter_);
    const PixelFactory& grid = presenter_->getFactory();
    return MapFraming(presenter_->getProjection(),
                      {grid.getMinX(), grid.getMinY(), grid.getMaxX(), grid.getMaxY()},
                      mapArea_->getContentSize(),
                      {scaledValue(kFramingSide), scaledValue(kFramingBottom), scaledValue(kFramingTop)});
}

// Puts a map point in the middle of the view. With a view 1000 wide and a centre at x 700, the
// container goes to 500 - 700 = -200, so the point lands at 500. The target is stored as asked,
// before framing, so that init can apply it again once the cells and the presenter are there to
// frame it.
void GameMapScene::setScrollPosition(engine::Vec2 p) {
    scrollTarget_ = p;
    const engine::Vec2 centre =
        effects_ && presenter_ && !presenter_->getCells().empty() ? framing().centreFor(p) : p;
    const engine::Size view = mapArea_->getContentSize();
    mapArea_->setInnerContainerPosition({0.5f * view.width - centre.x, 0.5f * view.height - centre.y});
}

// Goes through world space, so the result depends on the current scroll and holds for this moment
// only.
engine::Vec2 GameMapScene::fromMap(engine::Vec2 point) const {
    return convertToNodeSpace(mapNode_->convertToWorldSpace(point));
}

engine::Vec2 GameMapScene::counterTarget(const SingleResourceWidget* counter) const {
    if (!counter)
        return {};
    return convertToNodeSpace(counter->convertToWorldSpace(counter->getResPoint()));
}

engine::Vec2 GameMapScene::coinsTarget() const {
    return topBar_ ? counterTarget(topBar_->getCoinsCounter()) : engine::Vec2{};
}

// The total already includes the gain, and the start is a map point. While the map is being built
// the call is queued, because the view is not yet framed and fromMap would give a place the hero
// is not seen at.
void GameMapScene::animateCoins(engine::Vec2 from, int total, int gained) {
    if (!presenter_) {
        untilFramed_.push_back([this, from, total, gained] { animateCoins(from, total, gained); });
        return;
    }
    if (!topBar_)
        return;
    animateWidget(total, gained, topBar_->getCoinsCounter());
    animateRes(fromMap(from), coinsTarget(), gained, kCoinImage);
}

void GameMapScene::animateGems(engine::Vec2 from, int total, int gained) {
    if (!presenter_) {
        untilFramed_.push_back([this, from, total, gained] { animateGems(from, total, gained); });
        return;
    }
    if (!topBar_)
        return;
    animateWidget(total, gained, topBar_->getGemsCounter());
    animateRes(fromMap(from), counterTarget(topBar_->getGemsCounter()), gained, kCoinImage);
}

void GameMapScene::animateShopCoins(int total, int change, int level) {
    animateShopPurchase(total, change);
    addHud(std::make_unique<HudElement>(nullptr, detailsPopup_->animateLevel(level)));
}

// A purchase passes a negative change: with total 300 and change -100 the counter starts at 400
// and counts down to 300, while the number of coins comes from the absolute value.
void GameMapScene::animateShopPurchase(int total, int change) {
    // The coins spent fly from the hero's picture to the counter, which counts them off.
    engine::Vec2 from;
    if (engine::ImageView* image = detailsPopup_->getMainImageNode())
        from = convertToNodeSpace(detailsPopup_->convertToWorldSpace(image->getPosition()));
    if (topBar_)
        animateWidget(total, change, topBar_->getCoinsCounter());
    animateRes(from, coinsTarget(), std::abs(change), kCoinImage);
}

// The refusal is played on the details popup, so it is skipped when that is not up.
void GameMapScene::showNotEnoughCoins() {
    if (detailsPopup_->isVisible())
        addHud(std::make_unique<HudElement>(nullptr, detailsPopup_->refuseForCoins()));
}

void GameMapScene::showNotice(const std::string& text) {
    // The line shown so far goes with its own fade, which still runs on it.
    if (notice_)
        notice_->setVisible(false);
    notice_ = engine::Text::create(text, kNoticeFont, scaledValue(120.0f));
    notice_->setAnchorPoint({0.5f, 1.0f});
    // Under the top bar, and under the save notice when there is one.
    const float below = saveNotice_ ? 700.0f : 520.0f;
    notice_->setPosition(0.5f * size_.width, size_.height - scaledValue(below));
    notice_->setTextColor({255, 255, 255, 255});
    // On a small screen the scaled width can round to 0; the outline is kept at least 1 wide.
    notice_->enableOutline({27, 47, 82, 255}, std::max(1, static_cast<int>(std::lround(scaledValue(12.0f)))));
    notice_->setLocalZOrder(kTopBarZ);
    addChild(notice_);
    // The last step clears notice_ only if it still points to this line. Otherwise an older line
    // finishing its fade would make the screen forget a newer one.
    engine::Text* shown = notice_;
    addHud(std::make_unique<HudElement>(
        shown,
        InfinitySequence::create({getDelay(kNoticeTime), startedOn(shown, engine::FadeOut::create(0.4f)),
                                  StepActs::once([this, shown] {
                                      if (notice_ == shown)
                                          notice_ = nullptr;
                                  })})));
}

// Counts from total - gained to total in 20 steps of 0.15 seconds, about 3 seconds in all. A
// negative gain counts down.
void GameMapScene::animateWidget(int total, int gained, SingleResourceWidget* counter) {
    if (!counter)
        return;
    // Counted in 64 bits and shown saturated: a total near the int range's ends never wraps.
    auto saturated = [](std::int64_t value) {
        return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                         std::numeric_limits<int>::max()));
    };
    const std::int64_t wide = total, step = gained;
    counter->setText(saturated(wide - step));
    std::vector<BaseAction*> steps;
    for (int i = 1; i <= 20; ++i) {
        // Multiplying before dividing makes the last step exact: for total 150 and gain 50 the
        // texts run 100, 102, 105 and so on to 150. A gain of 5 shows no change until the fourth
        // step, where 20 / 20 adds the first 1.
        const int shown = saturated(wide + (step * i) / 20 - step);
        steps.push_back(InfinitySequence::create({getDelay(0.15f), StepActs::once([counter, shown] {
                                                      counter->setText(shown);
                                                  })}));
    }
    addHud(std::make_unique<HudElement>(nullptr, InfinitySequence::create(steps)));
}

// Sends at most 20 coins, and none for a gain of zero or less. Each is thrown out from the start,
// then flies to the target.
void GameMapScene::animateRes(engine::Vec2 from, engine::Vec2 to, int gained, const std::string& picture) {
    const int n = std::min(gained, 20);
    // The guard is for a gain of 0, as this is computed before the loop is skipped. The full gain
    // divides the circle: 3 coins are spread by 120 degrees, but a gain of 100 gives steps of 3.6
    // degrees, and with 20 coins the angle stays at or below 68.4, so they scatter up and to the
    // right.
    const double turn = 2.0 * std::numbers::pi / static_cast<double>(gained > 0 ? gained : 1);
    for (int i = 0; i < n; ++i) {
        engine::ImageView* coin = createScreenPicture(picture);
        coin->setLocalZOrder(kFlyingCoinZ);
        coin->setVisible(false);
        addChild(coin);
        const int r1 = engine::random(0, 400), a1 = engine::random(0, i);
        const int r2 = engine::random(0, 400), a2 = engine::random(0, i);
        const engine::Vec2 q{from.x + static_cast<float>(engine::portable::cos(a1 * turn)) *
                                          scaledValue(static_cast<float>(r1 + 400)),
                             from.y + static_cast<float>(engine::portable::sin(a2 * turn)) *
                                          scaledValue(static_cast<float>(r2 + 400))};
        // Each action starts from the state set just before it.
        coin->setPosition(from);
        // startedOn binds the action to the coin's state at this moment, so the coin is moved to q
        // before the flight is made and put back afterwards. Reordering these lines would change
        // where the moves and fades begin.
        BaseAction* scatter = startedOn(coin, engine::MoveTo::create(0.1f, q));
        coin->setPosition(q);
        BaseAction* fly = startedOn(coin, engine::MoveTo::create(0.5f, to));
        coin->setPosition(from);
        coin->setOpacity(0);
        BaseAction* fadeIn = startedOn(coin, engine::FadeIn::create(0.1f));
        coin->setOpacity(255);
        BaseAction* fadeOut = startedOn(coin, engine::FadeOut::create(0.2f));
        coin->setVisible(false);
        // Coins leave one after another: for a gain of 20 the last waits 19 / 20 = 0.95 seconds.
        // The loop does not run for a gain of 0, so the division is defined. The fade starts 0.3
        // seconds into the flight and takes 0.2, ending together with the 0.5 second move.
        BaseAction* action = InfinitySequence::create({
            getDelay(static_cast<float>(i) / static_cast<float>(gained)),
            StepActs::once([coin] { coin->setVisible(true); }),
            InfinitySpawnAnd::create({scatter, fadeIn}),
            InfinitySpawnAnd::create({fly, InfinitySequence::create({getDelay(0.3f), fadeOut})}),
        });
        addHud(std::make_unique<HudElement>(coin, action));
    }
}

void GameMapScene::showShadeAnimated(bool show) {
    // Stops a fade-out still under way; its last step would otherwise hide a shade that has just
    // been shown again.
    shade_->stopAllActions();
    if (show) {
        shade_->setVisible(true);
        shade_->runAction(engine::FadeTo::create(0.25f, kShadeOpacity));
        return;
    }
    engine::LayerColor* shade = shade_;
    // Hidden only after the fade, since a shade that is merely transparent would still be a
    // visible node over the map.
    shade_->runAction(InfinitySequence::create({
        startedOn(shade, engine::FadeOut::create(0.25f)),
        StepActs::once([shade] { shade->setVisible(false); }),
    }));
}

// The common way out of the fight and list popups, which hide themselves first. It gives the back
// action its map meaning again and puts the presenter back to its idle sequence, so taps are taken
// once more.
void GameMapScene::backToMap() {
    AnalyticWrapper::logScreen("screen_map");
    backAction_.set([this] { presenter_->onBackClicked(); });
    showShadeAnimated(false);
    presenter_->initWithIdleAction();
}

void GameMapScene::showFightPopup(const std::string& locationId, const std::string& levelId,
                                  const std::string& description, const std::string&, const std::string& heroId) {
    AnalyticWrapper::logLevelSelected(locationId, levelId, heroId);
    // The ids are captured by value, because the parameters are references and the button is
    // pressed long after this call has returned.
    fightPopup_->setFightAction([locationId, levelId, heroId] {
        AnalyticWrapper::logLevelAcceptOnSelect(locationId, levelId, heroId);
        AnalyticWrapper::logHeroStartLevel(locationId, levelId, heroId);
        engine::Scene* fight = WorldPlayScene::scene(locationId, levelId, [](const Parameters& arguments) {
            return GameMapScene::scene(arguments);
        });
        // A fight that failed to load has a scene without children and is not pushed, which leaves
        // the popup up. A pushed scene goes on top of the map's, which stays on the director's
        // stack.
        if (fight && !fight->getChildren().empty())
            engine::Director::getInstance()->pushScene(fight);
    });
    // The system's back action and the popup's cancel button share this one function, so both
    // leave the same state behind.
    const std::function<void()> back = [this, locationId, levelId, heroId] {
        AnalyticWrapper::logLevelRefuseOnSelect(locationId, levelId, heroId);
        fightPopup_->hide();
        if (topBar_)
            topBar_->setVisible(true);
        backToMap();
    };
    backAction_.set(back);
    fightPopup_->setCancelAction(back);
    fightPopup_->show(description, kFightPopupImage);
    showShadeAnimated(true);
    if (topBar_)
        topBar_->setVisible(false);
}

void GameMapScene::showHerosListPopup(const std::vector<HeroDef*>& heroes) {
    const std::function<void()> back = [this] {
        listPopup_->hide();
        backToMap();
    };
    backAction_.set(back);
    listPopup_->setBackAction(back);
    listPopup_->setSelectAction([this](std::string heroId) {
        listPopup_->hide();
        // Set before heroSelected, because showing the details goes through setUpHeroDetails,
        // which puts its own back action in this slot. Set afterwards, it would overwrite that
        // one.
        backAction_.set([this] {
            AnalyticWrapper::logScreen("screen_map");
            presenter_->onBackClicked();
        });
        presenter_->heroSelected(heroId);
        // A hero that cannot be shown leaves no popup over the shade: back to the map.
        if (!detailsPopup_->isVisible())
            backToMap();
    });
    listPopup_->show(heroes);
    showShadeAnimated(true);
}

// Used for both showing and updating, so that when a purchase changes the popup's type the buttons
// that go with the new type get their actions.
void GameMapScene::setUpHeroDetails(HeroDef* def, HeroPopupType type) {
    const std::function<void()> back = [this] {
        AnalyticWrapper::logScreen("screen_heroes_list");
        detailsPopup_->hide();
        // Back leads to the hero list, not to the map. This is the fallback; when the list opens,
        // showHerosListPopup replaces it with the list's own back action.
        backAction_.set([this] { presenter_->onBackClicked(); });
        presenter_->onHeroesBtnClicked();
    };
    backAction_.set(back);
    detailsPopup_->setBackAction(back);
    // The actions keep a copy of the id, so they do not depend on def once this call is over.
    const std::string uid = def->uid;
    if (type == eHeroBuy) {
        detailsPopup_->setBuyAction([this, uid] { presenter_->onHeroBuyClicked(uid); });
    } else if (type == eHeroUseAndUpgrade) {
        detailsPopup_->setUseAction([this, uid] { presenter_->onHeroeUseClicked(uid); });
        detailsPopup_->setUpAction([this, uid] { presenter_->onHeroeUpClicked(uid); });
    } else if (type == eHeroUpgrade) {
        detailsPopup_->setUpAction([this, uid] { presenter_->onHeroeUpClicked(uid); });
    }
}

// A null hero leaves the popup hidden, which the list's select action notices and answers by going
// back to the map.
void GameMapScene::showHeroDetailsPopup(HeroDef* def, HeroPopupType type) {
    if (!def)
        return;
    setUpHeroDetails(def, type);
    detailsPopup_->show(*def, type);
    showShadeAnimated(true);
}

// Refreshes a popup that is already up, so the shade is left alone and does not fade again.
void GameMapScene::updateHeroDetailsPopup(HeroDef* def, HeroPopupType type) {
    if (!def)
        return;
    setUpHeroDetails(def, type);
    detailsPopup_->update(*def, type);
}
