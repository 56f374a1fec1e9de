#include "fight/headless/FightDriver.h"

#include "fight/core/GameBody.h"

#include "base/ScaledValue.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/PortableMath.h"
#include "engine/events/Event.h"
#include "engine/events/Touch.h"
#include "engine/files/FileUtils.h"
#include "resources/FileSystem.h"
#include "resources/PlayerProgressResource.h"
#include "resources/ResourcesPool.h"

#include <cmath>
#include <limits>

namespace {
constexpr int kDragMoves = 4;
// Twice the shortest drag that launches.
constexpr float kDragLengthFactor = 2.0f;
} // namespace

void FightDriver::useContent(const std::string& contentFolder, const std::string& writableFolder) {
    auto& files = engine::FileUtils::getInstance();
    files.purge();
    files.setSearchPaths({contentFolder});
    files.setWritablePath(writableFolder);
    FileSystem::resetInstance();
    ResourcesPool::getInstance().clear();
}

void FightDriver::givePlayerHero(const std::string& hero, int level) {
    auto& player =
        ResourcesPool::getInstance().getResource<PlayerProgressResource>(ResourcesPool::kPlayerProgress, "");
    // The hero is given, not bought: the coins the purchase and the upgrades take are handed back.
    const float coins = player.coins;
    player.coins = std::numeric_limits<float>::max() / 4.0f;
    player.buyHero(hero);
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
    presenter_ = std::make_unique<WorldPlayPresenter>(
        view_.get(), scale, static_cast<int>(0.5f * static_cast<float>(windowWidth)),
        static_cast<int>(0.5f * static_cast<float>(windowHeight)));
}

FightDriver::~FightDriver() {
    presenter_.reset();
    view_.reset();
    engine::AutoreleasePool::getInstance().clear();
}

engine::Vec2 FightDriver::origin() const {
    return {static_cast<float>(windowWidth_) / 2.0f, static_cast<float>(windowHeight_) / 2.0f};
}

void FightDriver::start(const std::string& locationId, const std::string& levelId) {
    presenter_->startLevel(locationId, levelId);
    engine::AutoreleasePool::getInstance().clear();
}

void FightDriver::stepFrame() {
    presenter_->update(kFrameTime);
    engine::AutoreleasePool::getInstance().clear();
    ++frames_;
    if (observer_)
        observer_();
}

bool FightDriver::launch(float angle) {
    float minimum = scaledValue(WorldPlayPresenter::kMinDragLength);
    float length = minimum * kDragLengthFactor;
    engine::Vec2 from = origin();
    // The aim is the start minus the finger: pull away from the direction of the shot.
    engine::Vec2 to =
        from - engine::Vec2(engine::portable::cos(angle), engine::portable::sin(angle)) * length;

    // Only a gesture made while the turn waits for it can launch; the others reach no handler.
    const bool aiming = presenter_->isAiming();
    engine::Event event(engine::Event::Type::Touch);
    auto* touch = new engine::Touch(0, from);
    std::vector<engine::Touch*> touches{touch};
    presenter_->onTouchesBegan(touches, &event);
    stepFrame();
    for (int i = 1; i <= kDragMoves; ++i) {
        touch->moveTo(from + (to - from) * (static_cast<float>(i) / kDragMoves));
        presenter_->onTouchesMoved(touches, &event);
        stepFrame();
    }
    presenter_->onTouchesEnded(touches, &event);
    touch->release();
    const bool launched = aiming && !presenter_->isAiming();
    stepFrame();
    return launched;
}

void FightDriver::restart() {
    presenter_->restartLevel();
    engine::AutoreleasePool::getInstance().clear();
}

FightDriver::Result FightDriver::play(const AimPolicy& aim, int frameLimit, int turnLimit) {
    Result result;
    // Results already shown belong to earlier fights of this presenter.
    const std::size_t wins = view_->wins.size();
    const std::size_t fails = view_->fails.size();
    const int firstFrame = frames_;
    result.notPlayedReason = presenter_->getLoadFailure();
    const bool playable = result.notPlayedReason.empty();
    if (!playable)
        result.outcome = Outcome::NotPlayed;
    while (playable && frames_ - firstFrame < frameLimit && view_->wins.size() == wins &&
           view_->fails.size() == fails) {
        GameBodySet& players = presenter_->getPlayers();
        bool heroReady = !players.empty() && (*players.begin())->getState() == GameState::Idle;
        if (presenter_->isAiming() && heroReady) {
            if (turnLimit >= 0 && result.turns >= turnLimit)
                break;
            if (launch(aim(result.turns)))
                ++result.turns;
        } else {
            stepFrame();
        }
    }
    result.frames = frames_ - firstFrame;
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
