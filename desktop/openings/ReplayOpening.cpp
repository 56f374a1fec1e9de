/*
 * Plays a recorded fight in place of the game's first screen. `prepare` loads the recording and
 * fits the command line to it, `open` checks it against the content and puts its fight on the
 * director, and `finish` asks the feeder how the fight went. The replay is kept until `close`, so
 * it outlasts the feeder when `stop` runs first.
 */
#include "openings/ReplayOpening.h"

#include "CommandLine.h"
#include "ReplayFeeder.h"

#include "options/DataFolder.h"

#include "fight/headless/FightDriver.h"
#include "fight/headless/FightReplay.h"
#include "fight/screen/WorldPlayScene.h"

#include "engine/base/Random.h"
#include "engine/scene/Director.h"

#include <cassert>
#include <filesystem>
#include <optional>
#include <ostream>
#include <system_error>

ReplayOpening::ReplayOpening(std::string file, std::ostream& out, std::ostream& err)
    : file_(std::move(file)), out_(out), err_(err) {}

// Defined here, where the replay and feeder types are complete, as their unique pointers need to
// delete them.
ReplayOpening::~ReplayOpening() = default;

bool ReplayOpening::prepare(CommandLine& line) {
    status_ = kExitFailure;
    std::string error;
    std::optional<FightReplay> replay = FightReplay::load(file_, error);
    if (!replay) {
        err_ << "bounce-arena: " << error << "\n";
        status_ = kExitUsage;
        return false;
    }
    // The touches land where they did only on a screen of the recording's size.
    line.size =
        engine::Size(static_cast<float>(replay->screen.width), static_cast<float>(replay->screen.height));
    replay_ = std::make_unique<FightReplay>(std::move(*replay));
    if (line.dataFolder.empty()) {
        // The replayed player's progress is not the user's own.
        folder_ = DataFolder::makeThrowaway("bounce-arena-replay");
        if (folder_.empty()) {
            err_ << "bounce-arena: cannot make a throwaway folder under the temporary folder (TMPDIR, else "
                    "/tmp)\n";
            return false;
        }
        // `folder_` is set only when this run made the folder; `close` relies on that to leave a
        // folder given by the user alone.
        line.dataFolder = folder_;
    }
    return true;
}

bool ReplayOpening::open(const MapSceneFactory& maps) {
    assert(replay_);
    if (!replay_)
        return false;
    const FightReplay& replay = *replay_;
    const std::string problem = replay.contentProblem();
    if (!problem.empty()) {
        err_ << "bounce-arena: " << file_ << ": " << problem << "\n";
        status_ = kExitUsage;
        return false;
    }
    FightDriver::givePlayerHero(replay.hero, replay.heroLevel);
    // Seeded before the scene is built, so draws made while building it already follow the
    // recording's seed.
    engine::Random::seed(replay.seed);
    engine::Director::getInstance()->replaceScene(WorldPlayScene::scene(replay.location, replay.level, maps));
    feeder_ = std::make_unique<ReplayFeeder>(replay, out_);
    return true;
}

bool ReplayOpening::finish(int framesRun) {
    if (!feeder_)
        return true;
    // Running out of frames is only reported; the result still comes from `matches`.
    if (!feeder_->hasEnded())
        err_ << "bounce-arena: the replayed fight did not end in " << framesRun << " frames\n";
    return feeder_->matches();
}

void ReplayOpening::stop() {
    feeder_.reset();
}

void ReplayOpening::close(CommandLine& line) {
    replay_.reset();
    if (folder_.empty())
        return;
    // With an error code a failed removal does not throw, and tearing down goes on.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
    line.dataFolder.clear();
    folder_.clear();
}
