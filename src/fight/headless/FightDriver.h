#pragma once

#include "fight/core/FightGeometry.h"
#include "fight/headless/HeadlessPlayView.h"
#include "fight/play/WorldPlayPresenter.h"

#include "base/UniResourcesHelper.h"
#include "resources/LevelState.h"

#include "engine/base/RefPtr.h"
#include "engine/events/EventListener.h"
#include "engine/scene/TouchQueue.h"

#include <functional>
#include <memory>
#include <string>

// Plays a fight without a screen: loads a level from the content on the search paths, and
// for each turn makes the launch drag (`LaunchGesture`) for the aim angle a policy gives,
// stepping frames of a fixed time, until the level is won or lost or a frame limit is reached.
// Its touches reach the presenter as a finger's do, through the director's event dispatcher
// between frames: each frame first delivers the next frame of the driver's touch queue. A
// level that cannot be played is not played at all: its result says why, naming the file at
// fault.
//
//     GameSession session(GameSession::onContent("tests/fixtures/fight/", tempFolder));
//     FightDriver driver;
//     driver.start("arena", "arena.win");
//     FightDriver::Result r = driver.play([](int) { return 1.5708f; }, 20000);
class FightDriver {
public:
    static constexpr float kFrameTime = 1.0f / 60.0f;
    // The window of a 1080 × 1920 screen at the largest profile, and its fight's physics scale.
    static constexpr int kWindowWidth = 1080;
    static constexpr int kWindowHeight = 1920;
    static constexpr int kScale =
        FightGeometry::forScreen({kWindowWidth, kWindowHeight},
                                 static_cast<int>(UniResourcesHelper::kMaxDesignedWidth))
            .scale;

    // NotPlayed: the level could not be played (see `notPlayedReason`); no frame was run.
    enum class Outcome { Won, Lost, Unfinished, NotPlayed };
    struct Result {
        Outcome outcome = Outcome::Unfinished;
        // Why the level could not be played, naming the file at fault; empty otherwise.
        std::string notPlayedReason;
        // Launches made in this call.
        int turns = 0;
        int coins = 0;
        // Frames played in this call.
        int frames = 0;
        // The level's record in the player progress after the fight.
        LevelState recordedState = LevelState::Undef;
        int attempts = 0;
        // Flights the driver ended with a recall (see `setRecallAfter`).
        int recalls = 0;
    };
    // The aim angle in radians (0 right, π/2 straight up) for a turn counted from 0.
    using AimPolicy = std::function<float(int turn)>;

    // A fight on the 1080 × 1920 screen above.
    // Makes the player of the pool's progress own `hero` at `level` (a level past the hero's
    // last is its last) and fight with it, paying nothing for it.
    static void givePlayerHero(const std::string& hero, int level);

    FightDriver();
    // A fight on another screen: `scale` pixels per physics unit, the physics origin at the
    // screen's centre, as the fight screen of a window of that size lays it out.
    FightDriver(int scale, int windowWidth, int windowHeight);
    ~FightDriver();

    void start(const std::string& locationId, const std::string& levelId);
    // The level's restart, as the win and lose popups offer it.
    void restart();
    // Plays from the current frame until a new result is shown or `frameLimit` frames have
    // been played in this call; after a restart it plays the new fight. With `turnLimit` at 0
    // or more it also stops when that many launches were made in this call and the hero is
    // ready for the next (the result is then Unfinished).
    Result play(const AimPolicy& aim, int frameLimit, int turnLimit = -1);
    // One frame: the touches queued for it through the director's dispatcher, the presenter's
    // update, then the end-of-frame release of actions.
    void stepFrame();
    // The launch drag for `angle` from the screen centre, a frame after each event. True when
    // this gesture launched the hero.
    bool launch(float angle);
    // Touches for the frames to come, in scene coordinates; `stepFrame` delivers them.
    engine::TouchQueue& touches() { return touches_; }
    // Ends every flight that has lasted `seconds` with a recall, as a player tapping its button
    // would, though never before the fight offers it; a negative time (the default) never does.
    void setRecallAfter(float seconds) { recallAfter_ = seconds; }
    // Called after every frame, for observers such as a determinism hash.
    void setFrameObserver(std::function<void()> observer) { observer_ = std::move(observer); }

    WorldPlayPresenter& presenter() { return *presenter_; }
    HeadlessPlayView& view() { return *view_; }
    int getFrames() const { return frames_; }

private:
    engine::Vec2 origin() const;
    // The next frame of queued touches, to this driver's presenter only.
    void deliverTouches();

    int windowWidth_ = kWindowWidth;
    int windowHeight_ = kWindowHeight;
    std::unique_ptr<HeadlessPlayView> view_;
    std::unique_ptr<WorldPlayPresenter> presenter_;
    std::function<void()> observer_;
    engine::TouchQueue touches_;
    // Hands the dispatcher's touches to the presenter; registered only while this driver's
    // touches go through, since several drivers may be alive at once. It comes after the
    // listeners of a scene the director may be running meanwhile (none does in the tools).
    engine::RefPtr<engine::EventListenerTouchAllAtOnce> listener_;
    int frames_ = 0;
    float recallAfter_ = -1.0f;
};
