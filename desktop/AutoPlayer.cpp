#include "AutoPlayer.h"

#include "fight/headless/LowestEnemyAim.h"
#include "fight/play/WorldPlayPresenter.h"
#include "fight/screen/WorldPlayScene.h"

#include "base/ScaledValue.h"
#include "engine/base/PortableMath.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

#include <cmath>

namespace {
constexpr const char* kScheduleKey = "autoplay";
constexpr int kTouchId = 0;
// Twice the shortest drag that launches.
constexpr float kDragLength = 2.0f * WorldPlayPresenter::kMinDragLength;
} // namespace

AutoPlayer::AutoPlayer() {
    engine::Director::getInstance()->getScheduler().schedule([this](float) { frame(); }, this, 0.0f, -1, 0.0f,
                                                             kScheduleKey);
}

AutoPlayer::~AutoPlayer() {
    if (engine::Director* director = engine::Director::getInstanceIfAlive())
        director->getScheduler().unscheduleAllForOwner(this);
}

WorldPlayScene* AutoPlayer::runningFight() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene)
        return nullptr;
    for (engine::Node* child : scene->getChildren())
        if (auto* fight = dynamic_cast<WorldPlayScene*>(child))
            return fight;
    return nullptr;
}

engine::Vec2 AutoPlayer::dragEnd(engine::Vec2 from, float angle) {
    const float length = scaledValue(kDragLength);
    return {from.x - engine::portable::cos(angle) * length, from.y - engine::portable::sin(angle) * length};
}

void AutoPlayer::frame() {
    engine::Director* director = engine::Director::getInstance();
    WorldPlayScene* fight = runningFight();
    // Touches in view coordinates (y down), as the window hands them over.
    const auto send = [director](engine::TouchPhase phase, engine::Vec2 at) {
        director->handleTouch(phase, kTouchId, {at.x, director->getWinSize().height - at.y});
    };
    if (step_ >= 0) {
        const engine::Vec2 at = from_ + (to_ - from_) * (static_cast<float>(step_) / kDragMoves);
        if (step_ <= kDragMoves) {
            send(step_ == 0 ? engine::TouchPhase::Began : engine::TouchPhase::Moved, at);
            ++step_;
        } else {
            send(engine::TouchPhase::Ended, to_);
            step_ = -1;
            ++launches_;
            ++turn_;
        }
        return;
    }
    WorldPlayPresenter* presenter = fight ? fight->getWorldPlayPresenter() : nullptr;
    if (!presenter || !presenter->isAiming() || fight->isPaused() || fight->getBackShadow()->isVisible()) {
        waited_ = 0;
        return;
    }
    if (++waited_ < kThinkFrames)
        return;
    waited_ = 0;
    const engine::Size window = director->getWinSize();
    from_ = {0.5f * window.width, 0.5f * window.height};
    to_ = dragEnd(from_, LowestEnemyAim(*presenter)(turn_));
    step_ = 0;
}
