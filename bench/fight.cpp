// One headless fight frame of the 30-body arena while the hero flies, against a bare Box2D
// world holding copies of the same bodies stepped in the same sub-steps and given the same
// collision-mask changes at the same frames (so it flies the same path). The ratio is counted
// in instructions under callgrind; wall times are printed beside it.
//
// A second headline, `fightaim`, counts the turn from the finger's first touch: the launch
// drag with the aim preview on (each move of the finger casts the hero's shape through the live
// world), then the same flight; the bare world steps as many frames, and the preview's
// queries count on the fight's side only. Beside it, for information, the frames of a second
// of aiming (a move every frame, the aim swept) against a bare world at rest.
#include "app/GameSession.h"
#include "fight/core/GameBody.h"
#include "fight/headless/FightDriver.h"
#include "fight/play/LaunchGesture.h"
#include "fight/play/WorldPlayPresenter.h"

#include "engine/base/Random.h"
#include "engine/events/Gesture.h"

#include "Instructions.h"
#include "Median.h"
#include "support/BareWorld.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char* kLocation = "bench";
constexpr const char* kLevel = "bench.arena_30";
constexpr std::size_t kArenaBodies = 30;
constexpr std::uint32_t kSeed = 20261222;
// Low to the right: a long flight of about 340 frames that bounces off the side walls and
// hits eleven creatures, blobs and coins before the hero lands.
constexpr float kAimAngle = 0.5f;
constexpr int kSetupFrameLimit = 2000;
constexpr int kMinFlightFrames = 120;
constexpr int kMinHits = 5;
constexpr int kFlightFrameLimit = 2000;
constexpr int kSamples = 21;
// The aim of `fightaim`'s second of aiming: a move a frame, swept from this far above the aim
// down to it.
constexpr int kAimFrames = 60;
constexpr float kAimSweep = 0.8f;

using testkit::BareWorld;

using Clock = std::chrono::steady_clock;

std::size_t bodyCount(WorldPlayPresenter& p) {
    return p.getCreatures().size() + p.getSkills().size() + p.getPlayers().size() + p.getLoots().size() +
           p.getStatics().size() + p.getPures().size();
}

GameBody* hero(WorldPlayPresenter& p) {
    return p.getPlayers().empty() ? nullptr : *p.getPlayers().begin();
}

// A fresh arena fight waiting for the launch; `launch` (or `aim` and `release`) sets the
// hero off and makes a bare copy of the physics.
struct Flight {
    Flight() {
        engine::Random::seed(kSeed);
        driver = std::make_unique<FightDriver>();
        driver->start(kLocation, kLevel);
        WorldPlayPresenter& p = driver->presenter();
        while (driver->getFrames() < kSetupFrameLimit &&
               !(p.isAiming() && hero(p) && hero(p)->getState() == GameState::Idle))
            driver->stepFrame();
        bodies = bodyCount(p);
    }

    // The launch drag every bench makes: down, four moves, up.
    void launch() {
        launched = driver->launch(kAimAngle);
        bare = std::make_unique<BareWorld>(*driver->presenter().getWorld());
    }

    // The launch drag up to its release: the finger down and its four moves, a frame each.
    static engine::Gesture launchDrag() {
        engine::Gesture drag = LaunchGesture::aimedAt(screenMiddle(), kAimAngle);
        drag.touches.pop_back();
        return drag;
    }
    // The finger down, then a move every frame for `frames` frames, the aim swept down to the
    // launch drag's; the finger stays down.
    static engine::Gesture sweep(int frames) {
        engine::Gesture aim;
        aim.touches.push_back({engine::TouchPhase::Began, screenMiddle()});
        for (int i = 1; i < frames; ++i) {
            const float left = static_cast<float>(frames - 1 - i) / static_cast<float>(frames - 1);
            aim.touches.push_back({engine::TouchPhase::Moved,
                                   LaunchGesture::dragEnd(screenMiddle(), kAimAngle + kAimSweep * left)});
        }
        return aim;
    }
    static engine::Vec2 screenMiddle() {
        return {static_cast<float>(FightDriver::kWindowWidth) / 2.0f,
                static_cast<float>(FightDriver::kWindowHeight) / 2.0f};
    }

    // Plays the finger's touches, a frame each; it is still down after them.
    void aim(const engine::Gesture& touches) {
        aimEnd = touches.touches.back().location;
        driver->touches().pushGesture(touches);
        while (!driver->touches().isEmpty())
            driver->stepFrame();
    }

    // Lifts the finger where the aim left it: the launch.
    void release() {
        engine::Gesture up;
        up.touches.push_back({engine::TouchPhase::Ended, aimEnd});
        const bool aiming = driver->presenter().isAiming();
        driver->touches().pushGesture(up);
        while (!driver->touches().isEmpty())
            driver->stepFrame();
        launched = aiming && !driver->presenter().isAiming();
        bare = std::make_unique<BareWorld>(*driver->presenter().getWorld());
    }

    bool flying() {
        GameBody* h = hero(driver->presenter());
        return h && h->getState() == GameState::Active;
    }

    std::unique_ptr<FightDriver> driver;
    std::unique_ptr<BareWorld> bare;
    std::size_t bodies = 0;
    bool launched = false;
    engine::Vec2 aimEnd;
};

struct Sample {
    int frames = 0;
    double fightSeconds = 0.0;
    double bareSeconds = 0.0;
};

// The collision masks the fight changes after each frame of the flight, found by the check
// flight and given to the bare world after the same frames of every measured one; the same
// for the flight after the long aim.
std::vector<BareWorld::FilterChanges> gMaskScript;
std::vector<BareWorld::FilterChanges> gAimedMaskScript;

int flyFight(Flight& flight) {
    int frames = 0;
    while (flight.flying() && frames < kFlightFrameLimit) {
        flight.driver->stepFrame();
        ++frames;
    }
    return frames;
}

void flyBare(Flight& flight, int frames, const std::vector<BareWorld::FilterChanges>& script = gMaskScript) {
    for (int i = 0; i < frames; ++i) {
        flight.bare->frame(FightDriver::kFrameTime);
        if (static_cast<std::size_t>(i) < script.size())
            flight.bare->apply(script[static_cast<std::size_t>(i)]);
    }
}

// The check flight: the fight's frame, the bare world's, then the masks the fight changed, until
// the hero lands; the two heroes must not part. The frame they part at (0: never) and the frames
// flown are returned, the mask changes kept in `script`.
struct Lockstep {
    int frames = 0;
    int apart = 0;
};

Lockstep lockstep(Flight& flight, std::vector<BareWorld::FilterChanges>& script) {
    WorldPlayPresenter& p = flight.driver->presenter();
    const auto order = BareWorld::inCreationOrder(*p.getWorld());
    const std::size_t heroIndex = static_cast<std::size_t>(
        std::find(order.begin(), order.end(), hero(p)->getPhysicsBody()) - order.begin());
    Lockstep run;
    while (flight.flying() && run.frames < kFlightFrameLimit) {
        flight.driver->stepFrame();
        flight.bare->frame(FightDriver::kFrameTime);
        script.push_back(flight.bare->mirrorFilters(*p.getWorld()));
        ++run.frames;
        // The frame the hero lands on, the fight stops it itself.
        const b2Vec2 a = flight.bare->body(heroIndex).GetPosition();
        const b2Vec2 b = hero(p)->getPhysicsBody()->GetPosition();
        if (run.apart == 0 && flight.flying() && (a.x != b.x || a.y != b.y))
            run.apart = run.frames;
    }
    return run;
}

// Times the fight's frames until the hero lands, then as many frames of the bare world.
Sample measure(Flight& flight) {
    Sample s;
    auto start = Clock::now();
    s.frames = flyFight(flight);
    auto middle = Clock::now();
    flyBare(flight, s.frames);
    auto end = Clock::now();
    s.fightSeconds = std::chrono::duration<double>(middle - start).count();
    s.bareSeconds = std::chrono::duration<double>(end - middle).count();
    return s;
}

// One iteration is one whole flight; the counter gives the time of one frame.
void BM_flight(benchmark::State& state, bool bare) {
    int frames = 0;
    for (auto _ : state) {
        Flight flight;
        flight.launch();
        Sample s = measure(flight);
        frames += s.frames;
        state.SetIterationTime(bare ? s.bareSeconds : s.fightSeconds);
    }
    state.counters["frame"] = benchmark::Counter(static_cast<double>(frames),
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}

struct Content {
    Content() {
        writable = std::filesystem::temp_directory_path() / ("bench-fight-" + std::to_string(::getpid()));
        std::filesystem::create_directories(writable);
        session = std::make_unique<GameSession>(
            GameSession::onContent(std::string(BOUNCE_FIXTURES_DIR) + "/arena_30", writable.string() + "/"));
    }
    ~Content() {
        session.reset();
        std::filesystem::remove_all(writable);
    }
    std::filesystem::path writable;
    std::unique_ptr<GameSession> session;
};

} // namespace

int main(int argc, char** argv) {
    Content content;
    int hits = 0;
    {
        // The scene must stay what it claims: the whole arena, and a flight long enough to
        // bounce around and hit things.
        Flight check;
        check.launch();
        const int physicsBodies = check.driver->presenter().getWorld()->GetBodyCount();
        if (check.bodies != kArenaBodies || !check.launched || check.bare->getBodyCount() != physicsBodies) {
            std::printf("fight: the arena holds %zu bodies (expected %zu), launched %d, Box2D bodies %d "
                        "copied as %d\n",
                        check.bodies, kArenaBodies, check.launched ? 1 : 0, physicsBodies,
                        check.bare->getBodyCount());
            return 1;
        }
        const Lockstep run = lockstep(check, gMaskScript);
        const int frames = run.frames;
        const int apart = run.apart;
        for (GameBody* body : check.driver->presenter().getCreatures())
            if (body->getHealthPoints() < body->getMaxHealthPoints())
                ++hits;
        if (frames < kMinFlightFrames || hits < kMinHits || apart != 0) {
            std::printf(
                "fight: the flight lasts %d frames and hurts %d creatures (expected at least %d and %d); "
                "the bare hero leaves the path at frame %d (0: never)\n",
                frames, hits, kMinFlightFrames, kMinHits, apart);
            return 1;
        }
        // The drag: the preview is drawn along it, the world does not change while the player
        // aims, and the flight after it keeps to its bare copy's path too.
        Flight aimed;
        BareWorld aimBare(*aimed.driver->presenter().getWorld());
        const engine::Gesture drag = Flight::launchDrag();
        aimed.aim(drag);
        const bool previewed =
            aimed.driver->presenter().isAiming() && !aimed.driver->presenter().getAimPreview().dots.empty();
        for (std::size_t i = 0; i < drag.touches.size(); ++i)
            aimBare.frame(FightDriver::kFrameTime);
        const bool still = aimBare.mirrorFilters(*aimed.driver->presenter().getWorld()).empty();
        aimed.release();
        const Lockstep aimedRun = lockstep(aimed, gAimedMaskScript);
        if (!previewed || !still || !aimed.launched || aimedRun.apart != 0 ||
            aimedRun.frames < kMinFlightFrames) {
            std::printf(
                "fightaim: preview drawn %d, masks unchanged while aiming %d, launched %d; the flight "
                "lasts %d frames and its bare hero leaves the path at frame %d (0: never)\n",
                previewed ? 1 : 0, still ? 1 : 0, aimed.launched ? 1 : 0, aimedRun.frames, aimedRun.apart);
            return 1;
        }
    }
    if (bench::countingInstructions()) {
        Flight flight;
        flight.launch();
        int frames = 0;
        const std::uint64_t fight = bench::instructions([&] { frames = flyFight(flight); });
        const std::uint64_t bare = bench::instructions([&] { flyBare(flight, frames); });
        if (frames == 0 || bare == 0) {
            std::printf("fight: nothing counted\n");
            return 1;
        }
        std::printf(
            "fight: instructions per frame over %d frames of flight: fight %.0f, bare Box2D %.0f; the "
            "fight's own %.2f M a flight\n",
            frames, static_cast<double>(fight) / frames, static_cast<double>(bare) / frames,
            static_cast<double>(fight - std::min(fight, bare)) / 1e6);
        std::printf("fight: ratio %.2f (bar <= 1.3)\n",
                    static_cast<double>(fight) / static_cast<double>(bare));

        // A second of aiming with the preview, for information.
        {
            Flight aiming;
            BareWorld atRest(*aiming.driver->presenter().getWorld());
            const engine::Gesture sweep = Flight::sweep(kAimFrames);
            const std::uint64_t fightAiming = bench::instructions([&] { aiming.aim(sweep); });
            const std::uint64_t bareAtRest = bench::instructions([&] {
                for (int i = 0; i < kAimFrames; ++i)
                    atRest.frame(FightDriver::kFrameTime);
            });
            std::printf(
                "fightaim: a second of aiming (%d frames, a move a frame): fight %.0f, bare Box2D at rest "
                "%.0f instructions a frame, for information\n",
                kAimFrames, static_cast<double>(fightAiming) / kAimFrames,
                static_cast<double>(bareAtRest) / kAimFrames);
        }
        // The same flight from the finger's first touch: the drag with the preview, then the flight.
        Flight aimed;
        BareWorld aimBare(*aimed.driver->presenter().getWorld());
        const engine::Gesture drag = Flight::launchDrag();
        const int dragFrames = static_cast<int>(drag.touches.size());
        const std::uint64_t aimFight = bench::instructions([&] { aimed.aim(drag); });
        const std::uint64_t aimBareCount = bench::instructions([&] {
            for (int i = 0; i < dragFrames; ++i)
                aimBare.frame(FightDriver::kFrameTime);
        });
        aimed.release();
        int aimedFrames = 0;
        const std::uint64_t flownFight = bench::instructions([&] { aimedFrames = flyFight(aimed); });
        const std::uint64_t flownBare =
            bench::instructions([&] { flyBare(aimed, aimedFrames, gAimedMaskScript); });
        if (aimBareCount == 0 || flownBare == 0) {
            std::printf("fightaim: nothing counted\n");
            return 1;
        }
        std::printf("fightaim: instructions per frame over the %d frames of the drag with the preview: fight "
                    "%.0f, bare Box2D %.0f; then %d frames of flight: fight %.0f, bare Box2D %.0f\n",
                    dragFrames, static_cast<double>(aimFight) / dragFrames,
                    static_cast<double>(aimBareCount) / dragFrames, aimedFrames,
                    static_cast<double>(flownFight) / aimedFrames,
                    static_cast<double>(flownBare) / aimedFrames);
        std::printf("fightaim: ratio %.2f (bar <= 1.3)\n", static_cast<double>(aimFight + flownFight) /
                                                               static_cast<double>(aimBareCount + flownBare));
        return 0;
    }
    benchmark::RegisterBenchmark("fight_flight", [](benchmark::State& s) { BM_flight(s, false); })
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("box2d_flight", [](benchmark::State& s) { BM_flight(s, true); })
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    // Each sample times the fight and then the bare world over the same flight, back to back,
    // so a busy machine slows both alike; the ratio is the median of the samples' ratios.
    std::vector<double> fight;
    std::vector<double> bare;
    std::vector<double> ratios;
    int frames = 0;
    for (int i = 0; i < kSamples; ++i) {
        Flight flight;
        flight.launch();
        Sample s = measure(flight);
        if (s.frames == 0 || s.bareSeconds <= 0.0) {
            std::printf("fight: the hero did not fly\n");
            return 1;
        }
        frames = s.frames;
        fight.push_back(s.fightSeconds / s.frames * 1e6);
        bare.push_back(s.bareSeconds / s.frames * 1e6);
        ratios.push_back(s.fightSeconds / s.bareSeconds);
    }
    std::printf("fight: %zu bodies, %d frames of flight hurting %d creatures; per frame (median of %d): "
                "fight %.2f us, bare Box2D %.2f us\n",
                kArenaBodies, frames, hits, kSamples, bench::median(fight), bench::median(bare));
    std::printf(
        "fight: wall time ratio %.2f (median of %d; for information, the bar holds the instructions)\n",
        bench::median(ratios), kSamples);
    return bench::rerunCountingInstructions("fight", argc, argv);
}
