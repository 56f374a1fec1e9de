#pragma once

#include "fight/headless/FightReplay.h"

#include <iosfwd>
#include <memory>

class WorldPlayPresenter;

// `--replay FILE` in the window or a picture: every frame, queues on the director the recorded
// touches that came before the running fight's present update, so that they reach its presenter
// through the dispatcher before its next one, as the window's touches did while recording; when
// the fight shows its result, says whether it ended as the recording did.
//
//     ReplayFeeder feeder(replay, out);   // from now on, every frame
class ReplayFeeder {
public:
    ReplayFeeder(FightReplay replay, std::ostream& out);
    ~ReplayFeeder();
    ReplayFeeder(const ReplayFeeder&) = delete;
    ReplayFeeder& operator=(const ReplayFeeder&) = delete;

    bool hasEnded() const { return ended_; }
    // The fight ended as the recording did.
    bool matches() const { return matches_; }

private:
    void frame();

    FightReplay replay_;
    std::ostream& out_;
    FightReplay counted_;
    std::unique_ptr<FightRecorder> counter_;
    std::unique_ptr<ReplayTouches> touches_;
    WorldPlayPresenter* presenter_ = nullptr; // not owned: the replayed fight's, while it runs
    bool ended_ = false;
    bool matches_ = false;
};
