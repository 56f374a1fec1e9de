#pragma once

#include "fight/headless/FightDriver.h"
#include "fight/play/WorldBasePresenter.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class WorldPlayPresenter;

namespace engine {
class TouchQueue;
}

// A fight's input, enough to play it again: the level, the hero and its level, the seed of the
// engine's random generator, the screen the touches were made on, and each touch the fight's
// presenter took with the frame (the presenter's update count) it came before; and how the
// fight ended: its outcome, turns, coins, frames and position hash. Kept as a small JSON file.
// The fight is deterministic, so playing the touches again on the same content ends in the
// same state; `contentVersion` tells when the level or its templates changed since.
//
//     FightRecorder recorder(presenter, replay);     // while the fight runs
//     recorder.finish(outcome, turns, coins);        // when its result is shown
//     replay.save("fight.json", error);
//     FightReplay::Playback p = FightReplay::load("fight.json", error)->play();
struct FightReplay {
    static constexpr int kFormat = 1;

    struct Touch {
        int frame = 0;
        WorldBasePresenter::TouchPhase phase = WorldBasePresenter::TouchPhase::Began;
        int id = 0;
        float x = 0.0f;
        float y = 0.0f;
    };
    struct End {
        FightDriver::Outcome outcome = FightDriver::Outcome::Unfinished;
        int turns = 0;
        int coins = 0;
        int frames = 0;
        std::uint64_t hash = 0;
    };
    // The screen: the fight's pixels per physics unit, the window, and the display profile's
    // scale of design units (the shortest drag that launches is in design units).
    struct Screen {
        int scale = FightDriver::kScale;
        int width = FightDriver::kWindowWidth;
        int height = FightDriver::kWindowHeight;
        float uiScale = 1.0f;
        int designedSize = 0;
    };

    std::string location;
    std::string level;
    std::string hero;
    int heroLevel = 0;
    std::uint32_t seed = 0;
    std::string contentVersion;
    Screen screen;
    std::vector<Touch> touches;
    std::optional<End> end;

    std::string toJson() const;
    // Writes the file whole or not at all; false with the reason otherwise.
    bool save(const std::string& path, std::string& error) const;
    // Reads a replay file; none, with the reason naming the file, when it cannot be read, is no
    // replay, or was cut short (no end, a touch after the end).
    static std::optional<FightReplay> load(const std::string& path, std::string& error);
    static std::optional<FightReplay> parse(const std::string& text, const std::string& path,
                                            std::string& error);

    // A fingerprint of the level's file and its templates file as the content on the search
    // paths has them; empty when the level is not in the content.
    static std::string versionOf(const std::string& location, const std::string& level);

    // Why the replay cannot be played on the content on the search paths (its level is not
    // there, or the level or its templates changed since the recording); empty when it can.
    std::string contentProblem() const;

    static const char* outcomeName(FightDriver::Outcome outcome);
    // "won after 8 turns and 2478 frames; coins 1; position hash ef621294bc517f40".
    static std::string describe(const End& end);

    struct Playback {
        End end;
        // Why it could not be played (another content version, a level that cannot be played),
        // naming the file; empty when it was played.
        std::string error;
        // The same outcome, turns, coins and position hash.
        bool matches(const End& other) const;
    };
    // Plays the touches headless on the content on the search paths, as a new player who owns
    // the hero at the recorded level (the player progress goes to the writable folder).
    Playback play() const;
};

// Queues a replay's touches for the frames they came before: each call queues, as one frame,
// every touch the presenter had taken by its present update count that is not queued yet, so
// the touches reach the presenter through the dispatcher before its next update, in the order
// recorded, as they did while recording.
class ReplayTouches {
public:
    // Not owned; outlives this.
    explicit ReplayTouches(const std::vector<FightReplay::Touch>& touches) : touches_(&touches) {}

    // Queues the touches due by `updates` (the presenter's update count); nothing when none is.
    void queueDue(int updates, engine::TouchQueue& queue);

private:
    const std::vector<FightReplay::Touch>* touches_; // not owned
    std::size_t next_ = 0;
};

// Writes down a running fight's touches into a replay, from its construction until `finish`,
// and counts its launches: `frame`, once a frame, sees the turn's aim taken.
class FightRecorder {
public:
    // Neither is owned; both outlive the recorder.
    FightRecorder(WorldPlayPresenter& presenter, FightReplay& replay);
    ~FightRecorder();
    FightRecorder(const FightRecorder&) = delete;
    FightRecorder& operator=(const FightRecorder&) = delete;

    void frame();
    // The presenter is going away before the recorder: forget it without touching it; the
    // recorder then records nothing more.
    void detach() { presenter_ = nullptr; }
    int getTurns() const { return turns_; }
    // The fight's result is shown: its end, with the turn machine's coins and the position
    // hash of this moment. The recorder writes nothing more.
    void finish(FightDriver::Outcome outcome);
    bool isFinished() const { return finished_; }

private:
    WorldPlayPresenter* presenter_; // not owned; null once detached
    FightReplay* replay_;           // not owned
    bool wasAiming_ = false;
    int turns_ = 0;
    bool finished_ = false;
};
