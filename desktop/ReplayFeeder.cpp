/*
 * Plays a recorded fight back into the running one and compares how the two end. A callback on the
 * director's scheduler waits for a fight screen, binds to its presenter, and then feeds it the
 * touches that are due by its count of updates. A second recorder follows the same fight to
 * capture its end for the comparison. After the verdict the callback only measures how long the
 * result has been shown, then ends the run.
 */
#include "ReplayFeeder.h"

#include "ReplayVerdict.h"
#include "ShownOutcome.h"

#include "fight/play/WorldPlayPresenter.h"
#include "fight/screen/WorldPlayScene.h"
#include "toolkit/RunningScreen.h"

#include "engine/events/EventListener.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Scheduler.h"

#include <ostream>

namespace {
constexpr const char* kScheduleKey = "replay";
} // namespace

ReplayFeeder::ReplayFeeder(FightReplay replay, std::ostream& out) : replay_(std::move(replay)), out_(out) {
    engine::Director::getInstance()->getScheduler().schedule([this](float dt) { frame(dt); }, this, 0.0f, -1, 0.0f,
                                                             kScheduleKey);
}

// The scheduled callback and the recorder both refer to this object or its members, so they are
// released here. The director may already be gone at shutdown, hence the lookup that can return
// null.
ReplayFeeder::~ReplayFeeder() {
    if (engine::Director* director = engine::Director::getInstanceIfAlive()) {
        director->getScheduler().unscheduleAllForOwner(this);
        if (keys_)
            director->getEventDispatcher().removeEventListener(keys_);
    }
    if (counter_)
        counter_->detach();
}

void ReplayFeeder::frame(float dt) {
    if (ended_) {
        shownFor_ += dt;
        if (shownFor_ >= kShowsEndFor)
            engine::Director::getInstance()->end();
        return;
    }
    WorldPlayScene* fight = runningScreen<WorldPlayScene>();
    WorldPlayPresenter* presenter = fight ? fight->getWorldPlayPresenter() : nullptr;
    // Only the first fight found is replayed; while a different presenter is running, nothing is
    // fed or counted.
    if (!presenter || (presenter_ && presenter != presenter_))
        return;
    if (!presenter_) {
        presenter_ = presenter;
        counter_ = std::make_unique<FightRecorder>(*presenter, counted_);
        touches_ = std::make_unique<ReplayTouches>(replay_.touches);
    }
    // They reach the presenter through the dispatcher before its next update.
    touches_->queueDue(presenter->getUpdates(), engine::Director::getInstance()->getTouchQueue());
    counter_->frame();
    const FightDriver::Outcome outcome = shownOutcome(*fight);
    if (outcome == FightDriver::Outcome::Unfinished)
        return;
    // Must come before `counted_.end` is read below, since the recorder writes into `counted_`.
    counter_->finish(outcome);
    ended_ = true;
    FightReplay::Playback played;
    played.end = *counted_.end;
    matches_ = tellReplayEnd(played, *replay_.end, out_);
    // Said now, while the result is on screen, not when the run ends.
    out_ << std::flush;
    listenForAKey();
}

void ReplayFeeder::listenForAKey() {
    keys_ = engine::EventListenerKeyboard::create();
    keys_->onKeyPressed = [](engine::KeyCode, engine::Event*) { engine::Director::getInstance()->end(); };
    // Before the screens' own, so the back key closes the replay rather than the popup.
    engine::Director::getInstance()->getEventDispatcher().addEventListenerWithFixedPriority(keys_, -1);
}
