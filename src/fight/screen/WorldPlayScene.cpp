/*
 * Builds a fight screen and runs it frame by frame. `init` fills the layers with pictures, buttons
 * and popups and makes the presenter last; from then on `update` steps the presenter first, then
 * the effects and the HUD animations. The `show...` methods raise the popups and share the shade
 * and the back action, and the pause also sets `paused_`, which cuts `update` short. `hitEffects_`
 * doubles as the sign that the view's effects are on. The arena's layers are scaled by `fit_`, so
 * what stands at the window's edges is placed through `fit_.toArena`.
 */
#include "fight/screen/WorldPlayScene.h"

#include "fight/core/APlayPresenter.h"
#include "fight/core/HudElement.h"
#include "fight/play/WorldPlayPresenter.h"
#include "fight/screen/ArenaFit.h"
#include "fight/screen/FightArrow.h"
#include "fight/screen/FightLife.h"
#include "fight/screen/FightPlayAids.h"
#include "fight/screen/FightTopBar.h"
#include "fight/screen/FinishRowMark.h"
#include "fight/screen/HitEffects.h"
#include "fight/screen/LosePopup2.h"
#include "fight/screen/PausePopup2.h"
#include "fight/screen/ScreenPicture.h"
#include "fight/screen/WinPopup2.h"
#include "fight/sprites/B2BaseSprite.h"
#include "fight/sprites/BaseSprite.h"

#include "actions/ActionWrapper.h"
#include "actions/InfinitySequence.h"
#include "actions/InfinitySpawn.h"
#include "actions/StepActs.h"
#include "actions/TimeAction.h"
#include "base/ScaledValue.h"
#include "base/UniResourcesHelper.h"
#include "platform/AdvWrapper.h"
#include "resources/GameConfResource.h"
#include "resources/ResourcesPool.h"

#include "engine/actions/EaseBackOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/base/RefPtr.h"
#include "engine/events/EventListener.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

namespace {

constexpr std::uint8_t kGhostOpacity = 128;

// A step that shows a node, fully transparent, and is done at once.
BaseAction* showTransparent(engine::Node* node) {
    return StepActs::once([node] {
        node->setVisible(true);
        node->setOpacity(0);
    });
}

} // namespace

// The scene comes back even when the screen could not be created, and is then empty. Without a
// resource profile the designed size is passed as 0.
engine::Scene* WorldPlayScene::scene(const std::string& locationId, const std::string& levelId,
                                     MapSceneFactory toMap) {
    engine::Scene* scene = engine::Scene::create();
    const UniResourcesHelper* profile = UniResourcesHelper::getInstance();
    const int designed = profile ? profile->getDesignedSize() : 0;
    if (WorldPlayScene* screen = create(engine::Director::getInstance()->getWinSize(), designed, locationId,
                                        levelId, std::move(toMap)))
        scene->addChild(screen);
    return scene;
}

WorldPlayScene* WorldPlayScene::create(engine::Size windowSize, int designedSize,
                                       const std::string& locationId, const std::string& levelId,
                                       MapSceneFactory toMap) {
    auto* screen = new WorldPlayScene(windowSize, designedSize, locationId, levelId, std::move(toMap));
    return engine::autoreleasedIfInitialised(screen, screen->init());
}

WorldPlayScene::WorldPlayScene(engine::Size windowSize, int designedSize, std::string locationId,
                               std::string levelId, MapSceneFactory toMap)
    : windowSize_(windowSize), designedSize_(designedSize),
      geometry_(FightGeometry::forScreen(windowSize, designedSize)), locationId_(std::move(locationId)),
      levelId_(std::move(levelId)), toMap_(std::move(toMap)),
      fit_(ArenaFit::forWindow(windowSize, designedSize)) {}

// The order matters: the effects are unregistered while they still exist, and `touchHandler_`, a
// bare pointer to the presenter, is cleared before the presenter goes. Left to the members' own
// destruction, the order would follow their declarations instead.
WorldPlayScene::~WorldPlayScene() {
    FightEffects::remove(hitEffects_.get());
    // The bodies take their pictures out of the layers, which are still there now.
    touchHandler_ = nullptr;
    presenter_.reset();
    huds_.clear();
    hitEffects_.reset();
    life_.reset();
    finishRowMark_.reset();
}

// The steps lean on earlier ones: the base `init` makes the layers, `pictures_` is chosen before
// the arena's pictures are created, the shade exists before popups are added to it, and the top
// bar measures the pause button and the play aids.
bool WorldPlayScene::init() {
    if (!WorldBaseScene::init())
        return false;
    const bool effects =
        ResourcesPool::getInstance().getResource<GameConfResource>(ResourcesPool::kGameConf, "").effects;
    // With the view's effects on, the arena's pictures come from the profile nearest the size
    // it is drawn at, so that a fitted arena stays sharp.
    if (effects)
        pictures_ = PictureProfile::forDrawnScale(designedSize_, fit_.scale);
    fitArena();
    handleBack();
    backAction_.listenOn(this);
    scheduleUpdate();
    listenTouches(getLayer(kGameLayer));
    createBackShadow();
    losePopup_ = LosePopup2::create();
    backShadow_->addPopup(losePopup_);
    winPopup_ = WinPopup2::create();
    backShadow_->addPopup(winPopup_);
    pausePopup_ = PausePopup2::create();
    backShadow_->addPopup(pausePopup_);
    createPauseBtn();
    playAids_ = std::make_unique<FightPlayAids>(*this);
    createSceneImage();
    createBackImage();
    createBackImageBottom();
    createFightArrow();
    createBarrelShadow();
    createTutorialFinger();
    // The sizes belong to the class, not to one sprite, so they are put in place before
    // `createPresenter` starts the level.
    BaseSprite::setSizes(geometry_.scale, geometry_.originX, geometry_.originY);
    if (effects) {
        hitEffects_ = std::make_unique<HitEffects>(*this);
        FightEffects::install(hitEffects_.get());
        life_ = std::make_unique<FightLife>(*this);
        // Over the floor, under the bodies and the aiming arrow.
        finishRowMark_ = std::make_unique<FinishRowMark>(getLayer(kBackLayer), -1, geometry_);
        createTopBar();
        dressPopups();
        playLevelBanner();
    }
    createPresenter();
    return true;
}

void WorldPlayScene::fitArena() {
    // The popups' layer stays the window's: its shade covers the window whatever the arena's size.
    for (const char* name : {kBackLayer, kGameLayer, kFrontLayer, kDebugLayer})
        if (engine::Node* layer = getLayer(name)) {
            layer->setScale(fit_.scale);
            layer->setPosition(fit_.origin);
        }
}

// The offset is added to the fitted origin, not to the current position, so calls do not add up:
// origin (0, 100) with offset (5, 0) gives (5, 100) however often it is set, and a zero offset
// puts the arena back.
void WorldPlayScene::setArenaOffset(engine::Vec2 offset) {
    for (const char* name : {kBackLayer, kGameLayer, kFrontLayer, kDebugLayer})
        if (engine::Node* layer = getLayer(name))
            layer->setPosition(fit_.origin + offset);
}

// The presenter is looked up when back is pressed, since `init` calls this before there is one.
// The popups replace this action, so whatever closes one and returns to the fight has to call this
// again.
void WorldPlayScene::handleBack() {
    backAction_.set([this] {
        if (APlayPresenter* presenter = getPresenter())
            presenter->onBackClicked();
    });
}

void WorldPlayScene::createBackShadow() {
    // While a popup is up the fight behind it takes no touch: no aiming under the pause, no
    // second pause from the button under the shadow.
    backShadow_ = PopupShade::create({0, 0, 0, kBackShadowOpacity}, windowSize_);
    addNode(backShadow_, kPopupLayer);
}

void WorldPlayScene::createPauseBtn() {
    pauseButton_ =
        engine::Button::create(kPauseButtonImageName, kPauseButtonImageName, kPauseButtonImageName);
    pauseButton_->setAnchorPoint({1.0f, 1.0f});
    // At the window's top right corner, however the arena is fitted.
    const float margin = fit_.scale * scaledValue(100);
    // The margin is in window pixels: at scale 0.5, with 100 design units making 100 pixels, it is
    // 50, and in a window 1000 wide the button's right edge stands at 950. The front layer is
    // itself scaled, so the point is converted first.
    pauseButton_->setPosition(fit_.toArena({windowSize_.width - margin, windowSize_.height - margin}));
    pauseButton_->addClickEventListener([this](engine::Ref*) { showPause(); });
    addNode(pauseButton_, kFrontLayer);
}

void WorldPlayScene::createSceneImage() {
    sceneImage_ = createScreenPicture(kSceneImage, pictures_);
    sceneImage_->setPosition(0.5f * windowSize_.width, 0.5f * windowSize_.height);
    sceneImage_->setAnchorPoint({0.5f, 0.5f});
    sceneImage_->setLocalZOrder(-2);
    // It covers the window, whatever its shape: stretched evenly where the window is wider or
    // taller than the picture (in the arena layer's pixels).
    const engine::Size size = sceneImage_->getContentSize();
    // A picture that did not load has no size, and dividing by it would give an infinite scale.
    if (size.width > 0.0f && size.height > 0.0f) {
        // A pixel more on each side, so that rounding leaves no edge bare, and the reach of a
        // hit's shake.
        const float margin = 2.0f + 2.0f * fit_.scale * scaledValue(HitEffects::kShakeReach);
        // The larger ratio covers both directions. With a margin of 10, scale 0.5, a window of 800
        // by 600 and a picture of 1000 by 1500, the ratios are 810 / 500 = 1.62 and 610 / 750 =
        // 0.81; taking 0.81 would leave the sides bare. The picture is not shrunk below its own
        // size.
        const float cover = std::max((windowSize_.width + margin) / (fit_.scale * size.width),
                                     (windowSize_.height + margin) / (fit_.scale * size.height));
        sceneImage_->setScale(std::max(1.0f, cover));
    }
    addNode(sceneImage_, kBackLayer);
}

void WorldPlayScene::createBackImage() {
    backImage_ = createScreenPicture(kBackImage, pictures_);
    backImage_->setPosition(0.5f * windowSize_.width, 0.5f * windowSize_.height);
    backImage_->setAnchorPoint({0.5f, 0.5f});
    backImage_->setLocalZOrder(-1);
    addNode(backImage_, kBackLayer);
}

void WorldPlayScene::createBackImageBottom() {
    bottomImage_ = createScreenPicture(kBottomImage, pictures_);
    bottomImage_->setPosition(0.5f * windowSize_.width, 0.5f * windowSize_.height - scaledValue(2200));
    bottomImage_->setAnchorPoint({0.5f, 0.5f});
    bottomImage_->setLocalZOrder(0);
    addNode(bottomImage_, kFrontLayer);
}

void WorldPlayScene::createFightArrow() {
    arrow_ = FightArrow::create(std::vector<std::string>(kArrowPictures, kFightArrowPng));
    // Anchored at the middle of its base, so that `updateArrow` can set the base on a point and
    // turn and lengthen the arrow from there.
    arrow_->setAnchorPoint({0.5f, 0.0f});
    // Until the first aim it has no place nor length: shown, its pictures would pile up in
    // the corner of the screen.
    arrow_->setVisible(false);
    addNode(arrow_, kBackLayer);
}

void WorldPlayScene::createBarrelShadow() {
    barrelShadow_ = createScreenPicture(kBarrelShadowImage, pictures_);
    barrelShadow_->setOpacity(kGhostOpacity);
    barrelShadow_->setVisible(false);
    barrelShadow_->setPosition(300.0f, 300.0f);
    addNode(barrelShadow_, kFrontLayer);
}

void WorldPlayScene::createTutorialFinger() {
    tutorialFinger_ = createScreenPicture(kTutorialFingerImage, pictures_);
    tutorialFinger_->setVisible(false);
    addNode(tutorialFinger_, kFrontLayer);
}

void WorldPlayScene::createTopBar() {
    // Level with the pause button, from the window's top left corner.
    const float margin = fit_.scale * scaledValue(100);
    // The pause button hangs from its top edge, so its middle is half its drawn height below the
    // margin: a window 1000 high, a margin of 50 and a button 120 high at scale 0.5 give 1000 - 50
    // - 30 = 920.
    const float pauseMiddle =
        windowSize_.height - margin - 0.5f * fit_.scale * pauseButton_->getContentSize().height;
    const engine::Vec2 middleLeft = fit_.toArena({margin, pauseMiddle});
    const float right = playAids_->rowLeft() - scaledValue(50);
    topBar_ = FightTopBar::create({middleLeft.x, middleLeft.y}, levelId_, right);
    topBar_->setPosition(middleLeft.x, middleLeft.y + 0.5f * topBar_->getContentSize().height);
    addNode(topBar_, kFrontLayer);
}

void WorldPlayScene::playLevelBanner() {
    // The same word every fight: the level's name is in the top bar, and a large face's glyphs
    // are cached once rather than a new digit's at each new level.
    levelBanner_ = engine::Text::create(kBannerText, B2BaseSprite::kFont, scaledValue(kBannerSize));
    levelBanner_->setTextColor({255, 255, 255, 255});
    levelBanner_->enableOutline({27, 47, 82, 255},
                                std::max(1, static_cast<int>(std::lround(scaledValue(kBannerOutline)))));
    levelBanner_->setAnchorPoint({0.5f, 0.5f});
    levelBanner_->setPosition(0.5f * windowSize_.width, 0.58f * windowSize_.height);
    levelBanner_->setLocalZOrder(2000);
    addNode(levelBanner_, kFrontLayer);
    levelBanner_->setScale(0.4f);
    engine::Text* banner = levelBanner_;
    // The steps fill `kBannerTime`: 0.3 seconds to pop in, 0.4 to fade and the rest as the hold,
    // so the constant has to stay above 0.7. The last step forgets the pointer, because the
    // finished HUD element is removed afterwards.
    auto* shows = InfinitySequence::create({
        startedOn(banner, engine::EaseBackOut::create(engine::ScaleTo::create(0.3f, 1.0f))),
        getDelay(kBannerTime - 0.3f - 0.4f),
        startedOn(banner, engine::FadeOut::create(0.4f)),
        StepActs::once([this] { levelBanner_ = nullptr; }),
    });
    levelBanner_->setScale(0.4f);
    addHud(std::make_unique<HudElement>(banner, shows));
}

void WorldPlayScene::dressPopups() {
    winPopup_->setCountUp(true);
    backShadow_->setColor({27, 47, 82});
    backShadow_->setOpacity(kLightShadowOpacity);
    // The popups grow with the arena, and shrink to keep their margins in a small window.
    const float panelWidth = scaledValue(kPanelWidth), panelHeight = scaledValue(kPanelHeight);
    // The tightest limit wins: a fit of 1.2 with 0.9 allowed by the width and 1.4 by the height
    // gives 0.9.
    const float scale = std::min({fit_.scale, kPanelRoom * windowSize_.width / panelWidth,
                                  kPanelRoom * windowSize_.height / panelHeight});
    for (SimplePopup* popup : std::initializer_list<SimplePopup*>{losePopup_, winPopup_, pausePopup_}) {
        engine::ImageView* panel = createScreenPicture(kPopupPanelImage);
        panel->setLocalZOrder(-1);
        popup->addChild(panel);
        if (std::abs(scale - 1.0f) < 1e-4f)
            continue;
        // A holder at the shade's centre carries the scale, since the popup's pop-in sets its own.
        engine::RefPtr<SimplePopup> keep(popup);
        // Leaving the shade gives up the shade's reference, which may be the last one; `keep`
        // holds the popup until the holder has taken it. The screen's own popup pointers stay
        // good, as the object is the same.
        popup->removeFromParent();
        engine::Node* holder = engine::Node::create();
        holder->setPosition(0.5f * windowSize_.width, 0.5f * windowSize_.height);
        holder->setScale(scale);
        backShadow_->addChild(holder);
        popup->setPosition(0.0f, 0.0f);
        holder->addChild(popup);
    }
}

void WorldPlayScene::showShade() {
    // Nothing of the play aids shows over a popup.
    playAids_->refresh(nullptr, true);
    backShadow_->setVisible(true);
    // Without the effects the shade is simply there at its set opacity. With them an earlier fade
    // is stopped first, or two fades would write the opacity at the same time.
    if (!hitEffects_)
        return;
    // The engine's runner drives it, so it fades in over the pause too.
    backShadow_->stopAllActions();
    backShadow_->setOpacity(0);
    backShadow_->runAction(
        ActionWrapper::create(engine::FadeTo::create(kShadowFadeTime, kLightShadowOpacity), false));
}

void WorldPlayScene::createPresenter() {
    // The presenter is stored before `startLevel`, so that a call back into the view during the
    // start finds it, and the map factory is handed over by then too. Touches are let through
    // after the start, so none reaches a half-built level.
    presenter_ =
        std::make_unique<WorldPlayPresenter>(this, geometry_.scale, geometry_.originX, geometry_.originY);
    presenter_->setMapSceneFactory(toMap_);
    presenter_->startLevel(locationId_, levelId_);
    touchHandler_ = presenter_.get();
}

APlayPresenter* WorldPlayScene::getPresenter() const {
    return presenter_.get();
}

// The presenter goes first, so that what follows works from this frame's state, and finished HUD
// elements are removed after the step rather than during it. Under the pause the play aids alone
// are refreshed: the fight, the flying coins and the banners stand still, while actions run by the
// engine, such as the shade's fade, go on.
void WorldPlayScene::update(float dt) {
    if (paused_) {
        playAids_->refresh(presenter_.get(), true);
        return;
    }
    if (APlayPresenter* presenter = getPresenter())
        presenter->update(dt);
    // The win and lose popups do not set `paused_`, so the fight goes on stepping behind them; the
    // visible shade is what tells the play aids to stay away.
    playAids_->refresh(presenter_.get(), backShadow_ && backShadow_->isVisible());
    if (hitEffects_)
        hitEffects_->update();
    if (life_)
        life_->update(dt);
    if (finishRowMark_)
        finishRowMark_->update(dt, presenter_.get());
    if (topBar_)
        topBar_->update(dt, presenter_.get());
    huds_.step(dt);
    cleanHuds();
}

void WorldPlayScene::addHud(std::unique_ptr<HudElement> element) {
    huds_.add(std::move(element));
}

void WorldPlayScene::cleanHuds() {
    huds_.removeDone();
}

void WorldPlayScene::deleteHud(HudElement* element) {
    huds_.remove(element);
}

// Puts away the popup and the shade and nothing else: a caller that returns to the fight has to
// restore the back action and, after a pause, clear `paused_` itself.
void WorldPlayScene::closePopup(SimplePopup* popup) {
    popup->hide();
    backShadow_->setVisible(false);
}

void WorldPlayScene::showWin(int coins, int) {
    assert(winPopup_);
    if (!winPopup_)
        return;
    // Back does nothing from here on, which leaves the popup's own button as the way to the map.
    backAction_.set([] {});
    winPopup_->setContinueAction([this] {
        if (APlayPresenter* presenter = getPresenter())
            presenter->onWinToMap();
        closePopup(winPopup_);
    });
    winPopup_->show("You win !", hitEffects_ ? kWinImage : kPopupImage, coins);
    showShade();
}

void WorldPlayScene::showPause() {
    assert(pausePopup_);
    if (!pausePopup_)
        return;
    paused_ = true;
    pausePopup_->setMapAction([this] {
        if (APlayPresenter* presenter = getPresenter())
            presenter->onToMap();
        paused_ = false;
    });
    // Back and the popup's button share one function, so both undo the same things that
    // `showPause` set up. With `paused_` left set the fight would stay frozen, and without
    // `handleBack` the next press of back would close a popup that is already gone.
    const std::function<void()> closePause = [this] {
        closePopup(pausePopup_);
        handleBack();
        paused_ = false;
    };
    backAction_.set(closePause);
    pausePopup_->setContinueAction(closePause);
    pausePopup_->show("Paused...", kPopupImage);
    showShade();
}

void WorldPlayScene::showFail(int, int) {
    assert(losePopup_);
    if (!losePopup_)
        return;
    backAction_.set([] {});
    losePopup_->setMapAction([this] {
        if (APlayPresenter* presenter = getPresenter())
            presenter->onFailToMap();
    });
    // The level is restarted while the popup is still up; then the popup goes and back belongs to
    // the presenter again, undoing the empty action set above.
    losePopup_->setRetryAction([this] {
        AdvWrapper::showInterstitial();
        if (APlayPresenter* presenter = getPresenter())
            presenter->restartLevel();
        closePopup(losePopup_);
        handleBack();
    });
    losePopup_->show("You lose...", hitEffects_ ? kLoseImage : kPopupImage);
    if (engine::ImageView* picture = losePopup_->getMainImageNode(); picture && hitEffects_)
        picture->setPosition(0.0f, scaledValue(kLosePictureY));
    if (hitEffects_)
        losePopup_->setReason(kLoseReason);
    showShade();
}

int WorldPlayScene::radToAngles(float angle) {
    // Turns an angle in radians, anticlockwise from the right, into the node's rotation in
    // degrees, clockwise from straight up: pi/2 gives 0, 0 gives 90 and pi gives -90. The fraction
    // is cut off towards zero, so 1 radian, 32.7 degrees, comes back as 32.
    return static_cast<int>(static_cast<double>(angle) * -180.0 / std::numbers::pi + 90.0);
}

void WorldPlayScene::updateArrow(engine::Vec2 position, float angle, float length, bool visible) {
    arrow_->setPosition(position);
    arrow_->setRotation(static_cast<float>(radToAngles(angle)));
    arrow_->setContentSize({10.0f, length});
    arrow_->setVisible(visible);
}

// The position is used as it stands in the front layer, so it has to be in the arena's pixels. One
// coin flies whatever the amount, which goes to the top bar on landing; without a top bar the
// amount is not used.
void WorldPlayScene::animateCoins(engine::Vec2 screenPosition, int amount) {
    engine::ImageView* coin = createScreenPicture(kCoinImage, pictures_);
    coin->setPosition(screenPosition);
    addNode(coin, kFrontLayer);
    if (topBar_) {
        // Into the top bar's counter, which counts it when it lands.
        auto* flight = engine::MoveTo::create(0.5f, topBar_->coinTarget());
        FightTopBar* bar = topBar_;
        addHud(std::make_unique<HudElement>(
            coin, InfinitySequence::create({startedOn(coin, flight),
                                            StepActs::once([bar, amount] { bar->coinLanded(amount); })})));
        return;
    }
    auto* flight = engine::MoveTo::create(0.5f, fit_.toArena({0.5f * windowSize_.width, windowSize_.height}));
    addHud(std::make_unique<HudElement>(coin, startedOn(coin, flight)));
}

void WorldPlayScene::playTutorialAnimation(engine::Vec2 from, engine::Vec2 to) {
    // The ghost barrel: in, held, out, while it slides from `from` to `to`.
    barrelShadow_->setOpacity(0);
    // Each fade is built while the picture has the opacity it is to begin from: 0 for the way in,
    // the full value for the way out. The moves are likewise built with the picture at its
    // starting place.
    ActionWrapper* ghostIn = startedOn(barrelShadow_, engine::FadeTo::create(0.25f, kGhostOpacity));
    barrelShadow_->setOpacity(kGhostOpacity);
    ActionWrapper* ghostOut = startedOn(barrelShadow_, engine::FadeOut::create(0.75f));
    barrelShadow_->setPosition(from);
    ActionWrapper* ghostMove = startedOn(barrelShadow_, engine::MoveTo::create(2.0f, to));

    // The finger slides the other way, a little off the line so it does not hide it.
    tutorialFinger_->setOpacity(0);
    ActionWrapper* fingerIn = startedOn(tutorialFinger_, engine::FadeIn::create(0.5f));
    tutorialFinger_->setOpacity(255);
    ActionWrapper* fingerOut = startedOn(tutorialFinger_, engine::FadeOut::create(0.5f));
    tutorialFinger_->setPosition(to.x + 100.0f, to.y - 100.0f);
    ActionWrapper* fingerMove =
        startedOn(tutorialFinger_, engine::MoveTo::create(3.0f, {from.x + 100.0f, from.y + 100.0f}));

    // `from - to` points backwards, and half a turn makes it the direction of travel. From (0, 0)
    // to (0, 100) the difference is (0, -100), at -pi/2; adding pi gives pi/2, which `radToAngles`
    // turns into 0, straight up.
    const float angle = (from - to).getAngle() + std::numbers::pi_v<float>;
    const float distance = (from - to).length();
    TimeAction* arrowGrows = TimeAction::create(
        [this, from, angle, distance](float progress) {
            updateArrow(from, angle, progress * distance, true);
            return false;
        },
        3.0f);

    engine::ImageView* finger = tutorialFinger_;
    // The ghost's fades and hold last 0.25 + 1 + 0.75 = 2 seconds, as long as its slide, so it
    // vanishes on arrival. The finger's take 0.5 + 1 + 0.5 = 2 seconds of a slide timed at 3, so
    // it is gone before it would reach the end.
    auto* hint = InfinitySequence::create({
        InfinitySpawnOr::create({
            fingerMove,
            InfinitySequence::create({showTransparent(finger), fingerIn, getDelay(1.0f), fingerOut,
                                      StepActs::once([finger] { finger->setVisible(false); })}),
            arrowGrows,
        }),
        StepActs::once([this] {
            // Back to the hidden state that `createFightArrow` left, so no arrow stays behind once
            // the finger's part is over.
            updateArrow({0.0f, 0.0f}, 0.0f, 0.0f, false);
        }),
        InfinitySpawnAnd::create({
            ghostMove,
            InfinitySequence::create({showTransparent(barrelShadow_), ghostIn, getDelay(1.0f), ghostOut}),
        }),
    });
    // No node is handed over: the steps work on pictures that stay in the layers and serve the
    // next hint too.
    addHud(std::make_unique<HudElement>(nullptr, hint));
}
