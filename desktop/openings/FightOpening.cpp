#include "openings/FightOpening.h"

#include "AutoPlayer.h"
#include "CommandLine.h"
#include "FightLevel.h"
#include "FightRecording.h"

#include "fight/screen/WorldPlayScene.h"

#include "engine/base/Random.h"
#include "engine/scene/Director.h"

#include <ostream>
#include <random>

FightOpening::FightOpening(const CommandLine& line, std::ostream& out, std::ostream& err)
    : level_(line.level), recordFile_(line.recordFile), autoplay_(line.autoplay), out_(out), err_(err) {}

FightOpening::~FightOpening() = default;

bool FightOpening::open(const MapSceneFactory& maps) {
    status_ = kExitFailure;
    // The player plays whichever fight runs: the one asked for, or those the game's own
    // screens lead to.
    if (autoplay_)
        autoPlayer_ = std::make_unique<AutoPlayer>();
    // With no level asked for, the game's own first screen leads to the fights.
    if (level_.empty())
        return true;
    const FightLevel::Choice choice = FightLevel::choose(level_);
    if (!choice.level) {
        err_ << "bounce-arena: " << choice.error << "\n";
        status_ = choice.status;
        return false;
    }
    const FightLevel& level = *choice.level;
    if (!recordFile_.empty()) {
        // A seed of its own for each recorded fight, kept in its replay.
        const std::uint32_t seed = std::random_device{}();
        engine::Random::seed(seed);
        recording_ = std::make_unique<FightRecording>(recordFile_, seed, out_, err_);
    }
    engine::Director::getInstance()->replaceScene(
        WorldPlayScene::scene(level.locationId, level.levelId, maps));
    return true;
}

bool FightOpening::finish(int) {
    return !recording_ || recording_->finish();
}

void FightOpening::stop() {
    autoPlayer_.reset();
    recording_.reset();
}
