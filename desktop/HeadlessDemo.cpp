/*
 * Plays one fight without a window and tells its course as text. run checks the content folder,
 * settles on a save folder and locks it, then keeps a GameSession open around play. play picks the
 * level, seeds the random generator and lets FightDriver ask for an aim each turn, with a recorder
 * watching the frames if a replay is wanted. Afterwards it drops the pooled resources and reads
 * the progress back from disk, so the last lines show what was really saved.
 */
#include "HeadlessDemo.h"

#include "DataFolderLock.h"
#include "FightLevel.h"
#include "FightRecording.h"

#include "options/DataFolder.h"

#include "app/GameSession.h"
#include "base/StdHelper.h"
#include "fight/headless/FightDriver.h"
#include "fight/headless/FightReplay.h"
#include "fight/headless/LowestEnemyAim.h"
#include "fight/play/WorldPlayPresenter.h"
#include "host/desktop/DesktopPlatformBridge.h"
#include "resources/PlayerProgressResource.h"
#include "resources/ResourcesPool.h"

#include "engine/base/PortableMath.h"
#include "engine/base/Random.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <numbers>
#include <ostream>
#include <system_error>
#include <vector>

namespace {

// The angle the hero flies at for an aim, in degrees: clamped and snapped as the fight does it.
std::string degreesText(float aim) {
    const float flown =
        WorldPlayPresenter::aimAngle({engine::portable::cos(aim), engine::portable::sin(aim)});
    char text[32];
    // The flown angle is in radians: pi / 2 prints as 90.0.
    std::snprintf(text, sizeof text, "%.1f", flown * 180.0f / std::numbers::pi_v<float>);
    return text;
}

const char* outcomeText(FightDriver::Outcome outcome) {
    switch (outcome) {
    case FightDriver::Outcome::Won:
        return "won";
    case FightDriver::Outcome::Lost:
        return "lost";
    case FightDriver::Outcome::NotPlayed:
        return "not played";
    case FightDriver::Outcome::Unfinished:
        break;
    }
    return "unfinished";
}

ResourcesPool& pool() {
    return ResourcesPool::getInstance();
}

// Looked up on each call rather than kept, because play clears the pool and must then get the
// progress loaded from the file, not a reference taken earlier.
PlayerProgressResource& progress() {
    return pool().getResource<PlayerProgressResource>(ResourcesPool::kPlayerProgress, "");
}

} // namespace

HeadlessDemo::HeadlessDemo(CommandLine commandLine, std::ostream& out, std::ostream& err)
    : commandLine_(std::move(commandLine)), out_(out), err_(err),
      contentFolder_(commandLine_.contentToPlay()) {}

int HeadlessDemo::run() {
    saveFolder_.clear();
    std::error_code unseen;
    if (!std::filesystem::is_directory(contentFolder_, unseen)) {
        // A folder named with --content that does not exist is the user's bad input; a missing
        // default folder means the build is incomplete, which is a plain failure.
        if (!commandLine_.contentFolder.empty()) {
            err_ << "bounce-arena: --content " << contentFolder_ << ": no such folder\n";
            return kExitUsage;
        }
        err_ << "bounce-arena: the content folder " << contentFolder_
             << " is missing; build the project first (cmake --build build)\n";
        return kExitFailure;
    }
    if (!commandLine_.dataFolder.empty()) {
        saveFolder_ = commandLine_.dataFolder;
        std::string why;
        if (!DataFolder::make(saveFolder_, why)) {
            err_ << "bounce-arena: cannot make the data folder " << saveFolder_ << ": " << why << "\n";
            return kExitFailure;
        }
    } else {
        // Without --data each run gets a folder of its own, so the fight starts as a new player's
        // and leaves the user's saves alone.
        saveFolder_ = DataFolder::makeThrowaway("bounce-arena-demo");
        if (saveFolder_.empty()) {
            err_ << "bounce-arena: cannot make a throwaway folder for the fight's progress under the "
                    "temporary folder (TMPDIR, else /tmp)\n";
            return kExitFailure;
        }
    }
    // Declared outside the session's block, so the folder stays locked until the session has been
    // destroyed and has finished with its files.
    DataFolderLock lock;
    if (lock.take(saveFolder_) == DataFolderLock::Taken::Refused) {
        err_ << "bounce-arena: " << lock.message() << "\n";
        return kExitUsage;
    }
    // Past the refusal, a message is only a warning: either the folder could not be locked, or it
    // is locked but the process id could not be written. The fight goes ahead in both cases.
    if (!lock.message().empty())
        err_ << "bounce-arena: " << lock.message() << "\n";
    int status = kExitFailure;
    {
        GameSession::Setup setup = GameSession::onContent(contentFolder_ + "/", saveFolder_);
        // Analytics events are recorded beside the progress, as a desktop session records them.
        setup.bridge = std::make_unique<DesktopPlatformBridge>();
        GameSession session(std::move(setup));
        status = play();
    }
    // This comes after the session's block, so the session no longer uses the folder when it is
    // removed. A folder given with --data is kept whatever the status. Clearing saveFolder_ keeps
    // it from naming a folder that is gone.
    if (status != kExitOk && commandLine_.dataFolder.empty()) {
        // No fight was played: the folder made for it holds nothing worth a look.
        std::error_code ignored;
        std::filesystem::remove_all(saveFolder_, ignored);
        saveFolder_.clear();
    }
    return status;
}

// Returns the exit status, which does not depend on who won: a fight lost or stopped at the frame
// limit still gives kExitOk. Failures are a level that cannot be chosen or loaded, a replay that
// cannot be written and progress that was not saved.
int HeadlessDemo::play() {
    const FightLevel::Choice choice = FightLevel::choose(commandLine_.level);
    if (!choice.level) {
        err_ << "bounce-arena: " << choice.error << "\n";
        return choice.status;
    }
    const std::string& location = choice.level->locationId;
    const std::string& level = choice.level->levelId;

    // Seeded before the driver starts, so the fight's draws follow from kSeed from the beginning.
    // The same seed goes into the replay, and the two must stay equal for the replay to match the
    // fight.
    engine::Random::seed(kSeed);
    FightDriver driver;
    driver.start(location, level);
    WorldPlayPresenter& presenter = driver.presenter();
    if (!presenter.getLoadFailure().empty()) {
        err_ << "bounce-arena: cannot play " << level << " of " << location << ": "
             << presenter.getLoadFailure() << "\n";
        return kExitFailure;
    }
    out_ << "fight: " << level << " of " << location << ", hero " << presenter.getHeroId()
         << (commandLine_.dataFolder.empty() ? ", as a new player" : "") << "\n";
    if (commandLine_.dataFolder.empty())
        out_ << "fight: progress and analytics go to the throwaway folder " << saveFolder_
             << " (your own progress is not touched)\n";
    else
        out_ << "fight: progress and analytics go to " << saveFolder_ << "\n";
    out_
         << "fight: creatures at the start: " << LowestEnemyAim::countStandingEnemies(presenter) << "\n";

    // A turn is told when the next one asks for its aim (or when the fight is over): only then
    // are its creatures and coins known.
    const LowestEnemyAim aimAtLowest(presenter);
    // The number of turns whose line has been printed, compared below with the driver's turn
    // numbers so that no turn is told twice.
    int told = 0;
    float lastAim = 0.0f;
    auto tellTurn = [&] {
        ++told;
        out_ << "turn " << told << ": aim " << degreesText(lastAim)
             << " degrees; creatures left: " << LowestEnemyAim::countStandingEnemies(presenter)
             << "; coins: " << presenter.getGameplayCore().getCoins() << "\n";
    };
    // With --record, the fight's touches go into a replay, written when it ends.
    FightReplay replay;
    std::unique_ptr<FightRecorder> recorder;
    if (!commandLine_.recordFile.empty()) {
        replay = replayToRecord(presenter, location, level, kSeed);
        recorder = std::make_unique<FightRecorder>(presenter, replay);
        // The observer uses the recorder without a null check, so the recorder must live until
        // play returns; it is reset only after that.
        driver.setFrameObserver([&recorder] { recorder->frame(); });
    }
    const FightDriver::Result result = driver.play(
        [&](int turn) {
            // With turn 0 nothing is due, as 0 > 0 is false. With turn 1, 1 > 0 prints the line of
            // turn 1, using the aim the previous call stored. The line must therefore come before
            // lastAim is overwritten.
            if (turn > told)
                tellTurn();
            lastAim = aimAtLowest(turn);
            return lastAim;
        },
        commandLine_.framesToRun());
    // The last turn has no later request for an aim to print it: with 3 turns played and 2 told,
    // this prints the third.
    if (result.turns > told)
        tellTurn();
    if (recorder) {
        // The outcome has to be in the replay before it is saved. If the save fails, the run ends
        // here, without the summary or the read-back.
        recorder->finish(result.outcome);
        recorder.reset();
        std::string error;
        if (!replay.save(commandLine_.recordFile, error)) {
            err_ << "bounce-arena: " << error << "\n";
            return kExitFailure;
        }
        out_ << "record: the fight's " << replay.touches.size() << " touches and its end went to "
             << commandLine_.recordFile << "\n";
    }

    char seconds[32];
    // Game time is counted from the frames, not measured with a clock, so it says nothing about
    // how long the run took.
    std::snprintf(seconds, sizeof seconds, "%.2f", static_cast<float>(result.frames) * FightDriver::kFrameTime);
    out_ << "fight: " << outcomeText(result.outcome)
         << (result.outcome == FightDriver::Outcome::Unfinished ? " at the frame limit" : "") << " after "
         << result.turns << " turn" << (result.turns == 1 ? "" : "s") << " and " << result.frames
         << " frames (" << seconds << " s of game time); coins won: " << result.coins << "\n";

    // A result that never reached the disk is no result kept, whatever the fight showed.
    if (const std::string notKept = progress().getSaveFailure(); !notKept.empty()) {
        out_ << "progress: not kept: " << notKept << "\n";
        err_ << "bounce-arena: the fight's result was not saved: " << notKept << "\n";
        return kExitFailure;
    }
    // Read the result back as the next start of the game would: from the saved file.
    pool().clear();
    const std::string saved = saveFolder_ + PlayerProgressResource::kPath;
    std::error_code unseen;
    // No save failure was reported above, so a missing file means there was no result to save, and
    // the run still succeeds.
    if (!std::filesystem::is_regular_file(saved, unseen)) {
        out_ << "progress: nothing saved (no result to record)\n";
        return kExitOk;
    }
    // With --data the file can hold earlier fights too, so the attempts and coins shown are the
    // player's totals, not just this fight's.
    const LevelProgressObject& record = progress().getLevelProgress(level);
    out_ << "progress: " << level << " " << levelStateName(record.state) << "; attempts: " << record.attempts
         << "; the player's coins: " << StdHelper::saturatedInt(progress().coins) << " (read back from " << saved
         << ")\n";
    return kExitOk;
}
