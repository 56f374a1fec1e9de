/*
 * Runs once a frame as a small state machine: wait until the fight can be aimed, count thinking
 * frames, queue one drag, then hold still until the touch queue is empty. Only then do the launch
 * and turn counts go up, so the next aim uses a new turn number.
 */
#include "AutoPlayer.h"

#include "fight/headless/LowestEnemyAim.h"
#include "fight/play/LaunchGesture.h"
#include "fight/play/WorldPlayPresenter.h"
#include "fight/screen/WorldPlayScene.h"
#include "toolkit/RunningScreen.h"

#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scheduler.h"

namespace {
constexpr const char* kScheduleKey = "autoplay";
constexpr int kTouchId = 0;
} // namespace

AutoPlayer::AutoPlayer() {
    engine::Director::getInstance()->getScheduler().schedule([this](float) { frame(); }, this, 0.0f, -1, 0.0f,
                                                             kScheduleKey);
}

// The scheduled callback holds this object's pointer, so it must be removed before the object
// goes; at shutdown the director may have gone first.
AutoPlayer::~AutoPlayer() {
    if (engine::Director* director = engine::Director::getInstanceIfAlive())
        director->getScheduler().unscheduleAllForOwner(this);
}

void AutoPlayer::frame() {
    engine::Director* director = engine::Director::getInstance();
    engine::TouchQueue& touches = director->getTouchQueue();
    if (dragging_) {
        if (!touches.isEmpty())
            return;
        dragging_ = false;
        ++launches_;
        ++turn_;
    }
    WorldPlayScene* fight = runningScreen<WorldPlayScene>();
    WorldPlayPresenter* presenter = fight ? fight->getWorldPlayPresenter() : nullptr;
    if (!presenter || !presenter->isAiming() || fight->isPaused() || fight->getBackShadow()->isVisible()) {
        waited_ = 0;
        return;
    }
    // The drag queued now starts before the next frame: the finger goes down once the player
    // has thought for its frames.
    if (++waited_ <= kThinkFrames)
        return;
    // Twenty ready frames in a row pass first, and the drag is queued on the 21st.
    waited_ = 0;
    const engine::Size window = director->getWinSize();
    const engine::Vec2 from{0.5f * window.width, 0.5f * window.height};
    director->queueGesture(LaunchGesture::aimedAt(from, LowestEnemyAim(*presenter)(turn_)), kTouchId);
    dragging_ = true;
}
