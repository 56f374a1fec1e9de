/*
 * Runs a fight frame by frame with no screen, and can play it through by asking a policy for aim
 * angles. A launch becomes a drag queued as touches; stepFrame hands these over a frame at a time,
 * updates the presenter and drains the autorelease pool. Both play and launch advance through
 * stepFrame, so the frame counter and the observer see their frames too. A level has to be loaded
 * with start before it is played.
 */
#include "fight/headless/FightDriver.h"

#include "fight/core/GameBody.h"
#include "fight/play/LaunchGesture.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/events/EventListener.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "resources/PlayerProgressResource.h"
#include "resources/ResourcesPool.h"

#include <limits>

namespace {
// After the listeners of any scene that runs meanwhile.
constexpr int kListenerPriority = 1;
} // namespace

void FightDriver::givePlayerHero(const std::string& hero, int level) {
    auto& player =
        ResourcesPool::getInstance().getResource<PlayerProgressResource>(ResourcesPool::kPlayerProgress, "");
    // The hero is given, not bought: the coins the purchase and the upgrades take are handed back.
    const float coins = player.coins;
    player.coins = std::numeric_limits<float>::max() / 4.0f;
    player.buyHero(hero);
    // Ends at the first upgrade refused, so a level past the last one stops there; a level of 0
    // makes no upgrade.
    for (int i = 0; i < level && player.upgradeHero(hero); ++i) {
    }
    player.coins = coins;
    player.setCurrentHero(hero);
}

FightDriver::FightDriver() : FightDriver(kScale, kWindowWidth, kWindowHeight) {}

FightDriver::FightDriver(int scale, int windowWidth, int windowHeight)
    : windowWidth_(windowWidth), windowHeight_(windowHeight) {
    engine::Vec2 o = origin();
    view_ = std::make_unique<HeadlessPlayView>(static_cast<float>(scale), o);
    // Whole pixels, as the fight screen places it.
    const FightGeometry geometry =
        FightGeometry::centredIn({static_cast<float>(windowWidth), static_cast<float>(windowHeight)}, scale);
    // The presenter gets a bare pointer to the view, so the view is made before it and must
    // outlive it.
    presenter_ =
        std::make_unique<WorldPlayPresenter>(view_.get(), geometry.scale, geometry.originX, geometry.originY);
    listener_.reset(engine::EventListenerTouchAllAtOnce::create());
    // Each phase goes to the presenter's handler of it.
    using Handler = void (WorldPlayPresenter::*)(const std::vector<engine::Touch*>&, engine::Event*);
    // The handlers hold the bare presenter pointer, so the listener must not receive touches once
    // the presenter is gone.
    const auto to = [presenter = presenter_.get()](Handler handler) {
        return [presenter, handler](const std::vector<engine::Touch*>& touches, engine::Event* event) {
            (presenter->*handler)(touches, event);
        };
    };
    listener_->onTouchesBegan = to(&WorldPlayPresenter::onTouchesBegan);
    listener_->onTouchesMoved = to(&WorldPlayPresenter::onTouchesMoved);
    listener_->onTouchesEnded = to(&WorldPlayPresenter::onTouchesEnded);
    listener_->onTouchesCancelled = to(&WorldPlayPresenter::onTouchesCancelled);
}

// The presenter goes before the view it points to, and the drain comes last to release what is
// still waiting in the pool.
FightDriver::~FightDriver() {
    presenter_.reset();
    view_.reset();
    engine::AutoreleasePool::getInstance().drain();
}

// A 1080 by 1920 window gives (540, 960). Dividing as floats keeps the half pixel of an odd size:
// 1081 gives 540.5.
engine::Vec2 FightDriver::origin() const {
    return {static_cast<float>(windowWidth_) / 2.0f, static_cast<float>(windowHeight_) / 2.0f};
}

void FightDriver::start(const std::string& locationId, const std::string& levelId) {
    presenter_->startLevel(locationId, levelId);
    engine::AutoreleasePool::getInstance().drain();
}

void FightDriver::deliverTouches() {
    if (touches_.isEmpty())
        return;
    engine::EventDispatcher& dispatcher = engine::Director::getInstance()->getEventDispatcher();
    dispatcher.addEventListenerWithFixedPriority(listener_.get(), kListenerPriority);
    touches_.deliverFrame(dispatcher);
    dispatcher.removeEventListener(listener_.get());
}

// Touches go in before the update so that the same frame acts on them. The observer runs last,
// when the frame is already counted and the pool drained.
void FightDriver::stepFrame() {
    deliverTouches();
    presenter_->update(kFrameTime);
    engine::AutoreleasePool::getInstance().drain();
    ++frames_;
    if (observer_)
        observer_();
}

bool FightDriver::launch(float angle) {
    // Only a gesture made while the turn waits for it can launch; the others reach no handler.
    const bool aiming = presenter_->isAiming();
    touches_.pushGesture(LaunchGesture::aimedAt(origin(), angle));
    // Touches queued earlier by the caller are played first, so this may take more frames than the
    // drag alone.
    while (!touches_.isEmpty())
        stepFrame();
    // A hero launched is in flight for many frames, the one after the release among them.
    return aiming && !presenter_->isAiming();
}

void FightDriver::restart() {
    presenter_->restartLevel();
    engine::AutoreleasePool::getInstance().drain();
}

FightDriver::Result FightDriver::play(const AimPolicy& aim, int frameLimit, int turnLimit) {
    Result result;
    // Results already shown belong to earlier fights of this presenter.
    const std::size_t wins = view_->wins.size();
    // With the counts taken here, a result is new when a list has grown, which lets play be called
    // again after a restart.
    const std::size_t fails = view_->fails.size();
    const int firstFrame = frames_;
    result.notPlayedReason = presenter_->getLoadFailure();
    const bool playable = result.notPlayedReason.empty();
    if (!playable)
        result.outcome = Outcome::NotPlayed;
    // The limit is tested between passes, and a launch runs several frames in one pass, so the
    // frames played can go past frameLimit.
    while (playable && frames_ - firstFrame < frameLimit && view_->wins.size() == wins &&
           view_->fails.size() == fails) {
        GameBodySet& players = presenter_->getPlayers();
        bool heroReady = !players.empty() && (*players.begin())->getState() == GameState::Idle;
        if (presenter_->isAiming() && heroReady) {
            // A limit of 0 stops before the first launch, and the default of -1 never stops here.
            if (turnLimit >= 0 && result.turns >= turnLimit)
                break;
            // A drag that launched nothing is not counted, so the policy is asked again for the
            // same turn.
            if (launch(aim(result.turns)))
                ++result.turns;
        } else {
            // The recall is tried only once the flight time is reached, and counted only if the
            // presenter accepts it; otherwise it is tried again next frame.
            if (recallAfter_ >= 0.0f && presenter_->getGameplayCore().getFlightTime() >= recallAfter_ &&
                presenter_->recall())
                ++result.recalls;
            stepFrame();
        }
    }
    result.frames = frames_ - firstFrame;
    // With no new win or fail the outcome stays as set above: Unfinished, or NotPlayed after a
    // load failure.
    if (view_->wins.size() > wins) {
        result.outcome = Outcome::Won;
        result.coins = view_->wins.back().coins;
    } else if (view_->fails.size() > fails) {
        result.outcome = Outcome::Lost;
        result.coins = view_->fails.back().coins;
    }
    auto& progress =
        ResourcesPool::getInstance().getResource<PlayerProgressResource>(ResourcesPool::kPlayerProgress, "");
    const LevelProgressObject& record = progress.getLevelProgress(presenter_->getLevelId());
    result.recordedState = record.state;
    result.attempts = record.attempts;
    return result;
}
