#pragma once

#include "openings/Opening.h"

class AutoPlayer;
class FightRecording;

// The game in a window or a picture: its own screens, or the fight of `--level` in place of
// the first one. With `--autoplay` whichever fight runs plays itself; with `--record FILE` the
// level's fight is kept as a replay, under a seed of its own.
class FightOpening : public Opening {
public:
    FightOpening(const CommandLine& line, std::ostream& out, std::ostream& err);
    ~FightOpening() override;

    bool open(const MapSceneFactory& maps) override;
    bool finish(int framesRun) override;
    void stop() override;

    // The player of `--autoplay` once open; none otherwise.
    const AutoPlayer* getAutoPlayer() const { return autoPlayer_.get(); }

private:
    std::string level_;      // empty: the game's own screens lead to the fights
    std::string recordFile_; // empty: nothing recorded
    bool autoplay_ = false;
    std::ostream& out_;
    std::ostream& err_;
    std::unique_ptr<AutoPlayer> autoPlayer_;
    std::unique_ptr<FightRecording> recording_;
};
