/*
 * Records one fight played on the screen by polling it from the scheduler. The callback waits for
 * a fight screen, fills in the replay's header, attaches a recorder, and saves the replay once the
 * screen shows an outcome. After that, or after the fight is left early, written_ makes later
 * frames return at once, so one object records at most one fight. finish writes no file; it only
 * reports how the recording went.
 */
#include "FightRecording.h"

#include "ShownOutcome.h"

#include "fight/play/WorldPlayPresenter.h"
#include "fight/screen/WorldPlayScene.h"
#include "resources/HeroProgressObject.h"
#include "resources/PlayerProgressResource.h"
#include "resources/ResourcesPool.h"
#include "toolkit/RunningScreen.h"

#include "base/UniResourcesHelper.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

#include <ostream>

namespace {
constexpr const char* kScheduleKey = "record";
} // namespace

FightReplay replayToRecord(const WorldPlayPresenter& presenter, const std::string& location,
                           const std::string& level, std::uint32_t seed) {
    FightReplay replay;
    replay.location = location;
    replay.level = level;
    replay.hero = presenter.getHeroId();
    auto& progress =
        ResourcesPool::getInstance().getResource<PlayerProgressResource>(ResourcesPool::kPlayerProgress, "");
    // A hero without progress of its own is recorded at level 0.
    const HeroProgressObject* owned = progress.getHeroProgress(replay.hero);
    replay.heroLevel = owned ? static_cast<int>(owned->level) : 0;
    replay.seed = seed;
    replay.contentVersion = FightReplay::versionOf(location, level);
    return replay;
}

FightRecording::FightRecording(std::string file, std::uint32_t seed, std::ostream& out, std::ostream& err)
    : file_(std::move(file)), seed_(seed), out_(out), err_(err) {
    engine::Director::getInstance()->getScheduler().schedule([this](float) { frame(); }, this, 0.0f, -1, 0.0f,
                                                             kScheduleKey);
}

FightRecording::~FightRecording() {
    // The scheduled callback captures this, so it has to go before the object does. The director
    // may already be gone by then, which is why the pointer is tested.
    if (engine::Director* director = engine::Director::getInstanceIfAlive())
        director->getScheduler().unscheduleAllForOwner(this);
}

void FightRecording::frame() {
    if (written_)
        return;
    WorldPlayScene* fight = runningScreen<WorldPlayScene>();
    WorldPlayPresenter* presenter = fight ? fight->getWorldPlayPresenter() : nullptr;
    // Only the addresses are compared, so the old presenter is not touched. No fight screen gives
    // a null presenter, which counts as a change too.
    if (recorder_ && presenter != presenter_) {
        // The fight was left for another screen before its end; its presenter may be gone.
        recorder_->detach();
        recorder_.reset();
        // Set although no file was written: a later fight is not picked up, and saved_ stays false
        // for finish to return.
        written_ = true;
        return;
    }
    if (!presenter)
        return;
    if (!recorder_) {
        presenter_ = presenter;
        replay_ = replayToRecord(*presenter, fight->getLocationId(), fight->getLevelId(), seed_);
        if (const UniResourcesHelper* display = UniResourcesHelper::getInstance()) {
            replay_.screen.width = static_cast<int>(display->getWinSize().width);
            replay_.screen.height = static_cast<int>(display->getWinSize().height);
            replay_.screen.designedSize = display->getDesignedSize();
            replay_.screen.scale = fight->getGeometry().scale;
            replay_.screen.uiScale = display->getScale();
        }
        // The recorder fills replay_ in place, so the header above is complete before it starts,
        // and replay_ must outlive it.
        recorder_ = std::make_unique<FightRecorder>(*presenter, replay_);
    }
    recorder_->frame();
    const FightDriver::Outcome outcome = shownOutcome(*fight);
    if (outcome == FightDriver::Outcome::Unfinished)
        return;
    recorder_->finish(outcome);
    recorder_.reset();
    // Set before the save, so a write that fails is reported once and not tried again on the next
    // frame.
    written_ = true;
    std::string error;
    if (!replay_.save(file_, error)) {
        err_ << "bounce-arena: " << error << "\n";
        return;
    }
    saved_ = true;
    out_ << "record: the fight's " << replay_.touches.size() << " touches and its end ("
         << FightReplay::outcomeName(replay_.end->outcome) << " after " << replay_.end->turns << " turns) went to "
         << file_ << "\n";
}

bool FightRecording::finish() {
    // A failed save was already reported by frame, so only a fight without an end is told here;
    // the return value covers both cases.
    if (!replay_.end)
        err_ << "bounce-arena: the fight did not end, so nothing was recorded to " << file_ << "\n";
    return saved_;
}
