#pragma once

#include "fight/headless/FightReplay.h"

#include <iosfwd>
#include <memory>

class WorldPlayPresenter;

namespace engine {
class EventListenerKeyboard;
} // namespace engine

// `--replay FILE` in the window or a picture: every frame, queues on the director the recorded
// touches that came before the running fight's present update, so that they reach its presenter
// through the dispatcher before its next one, as the window's touches did while recording; when
// the fight shows its result, says whether it ended as the recording did, leaves the result on
// screen for `kShowsEndFor` seconds (a key pressed cuts it short) and ends the run.
//
//     ReplayFeeder feeder(replay, out);   // from now on, every frame
class ReplayFeeder {
public:
    // How long the fight's result stays on screen once the verdict is said.
    static constexpr float kShowsEndFor = 3.0f;

    ReplayFeeder(FightReplay replay, std::ostream& out);
    ~ReplayFeeder();
    ReplayFeeder(const ReplayFeeder&) = delete;
    ReplayFeeder& operator=(const ReplayFeeder&) = delete;

    bool hasEnded() const { return ended_; }
    // The fight ended as the recording did.
    bool matches() const { return matches_; }

private:
    void frame(float dt);
    // From the verdict on: a key pressed ends the run at once.
    void listenForAKey();

    FightReplay replay_;
    std::ostream& out_;
    FightReplay counted_;
    std::unique_ptr<FightRecorder> counter_;
    std::unique_ptr<ReplayTouches> touches_;
    WorldPlayPresenter* presenter_ = nullptr; // not owned: the replayed fight's, while it runs
    engine::EventListenerKeyboard* keys_ = nullptr; // owned by the dispatcher once added; null until then
    float shownFor_ = 0.0f;                         // seconds the result has been on screen
    bool ended_ = false;
    bool matches_ = false;
};
