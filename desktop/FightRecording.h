#pragma once

#include "fight/headless/FightReplay.h"

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>

class WorldPlayPresenter;

// The replay of a fight about to be recorded, with no touches yet: its level, the hero the
// presenter fights with at the level the player owns it, the seed and the content's version.
FightReplay replayToRecord(const WorldPlayPresenter& presenter, const std::string& location,
                           const std::string& level, std::uint32_t seed);

// `--record FILE` in the window or a picture: from the first frame the fight screen runs until
// it shows its result, every touch its presenter takes goes into a replay, written to FILE when
// the result shows (with the seed the runner gave the engine's random generator, the hero and
// its level, and the display the touches were made on). A fight left before its end writes
// nothing, and `finish` says so.
//
//     FightRecording recording(file, seed, out, err);   // from now on, every frame
class FightRecording {
public:
    FightRecording(std::string file, std::uint32_t seed, std::ostream& out, std::ostream& err);
    ~FightRecording();
    FightRecording(const FightRecording&) = delete;
    FightRecording& operator=(const FightRecording&) = delete;

    // The run is over: says when nothing was recorded. False then, or when the file could
    // not be written.
    bool finish();

private:
    void frame();

    std::string file_;
    std::uint32_t seed_;
    std::ostream& out_;
    std::ostream& err_;
    FightReplay replay_;
    std::unique_ptr<FightRecorder> recorder_;
    WorldPlayPresenter* presenter_ = nullptr; // not owned: the recorded fight's, while it runs
    bool written_ = false;
    bool saved_ = false;
};
