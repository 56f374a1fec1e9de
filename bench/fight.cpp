// One headless fight frame of the 30-body arena while the hero flies, against a bare Box2D
// world holding copies of the same bodies stepped in the same sub-steps, measured in the
// same run so the ratio holds on a noisy machine.
#include "app/GameSession.h"
#include "fight/core/GameBody.h"
#include "fight/headless/FightDriver.h"
#include "fight/play/WorldPlayPresenter.h"

#include "engine/base/Random.h"

#include "Median.h"

#include <benchmark/benchmark.h>
#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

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
// The fight's physics sub-step and iterations.
constexpr float kMaxStep = 0.01f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 1;
constexpr int kSamples = 41;

using Clock = std::chrono::steady_clock;

std::size_t bodyCount(WorldPlayPresenter& p) {
    return p.getCreatures().size() + p.getSkills().size() + p.getPlayers().size() + p.getLoots().size() +
           p.getStatics().size() + p.getPures().size();
}

GameBody* hero(WorldPlayPresenter& p) {
    return p.getPlayers().empty() ? nullptr : *p.getPlayers().begin();
}

// A Box2D world with nothing of the game: copies of another world's bodies (type, place,
// velocity, sleep state, fixtures with their shapes, filters and materials), no listener.
class BareWorld {
public:
    explicit BareWorld(const b2World& source) : world_(source.GetGravity()) {
        world_.SetAllowSleeping(source.GetAllowSleeping());
        world_.SetContinuousPhysics(source.GetContinuousPhysics());
        // Box2D lists the newest body first; copy in creation order so contacts are made alike.
        std::vector<const b2Body*> bodies;
        for (const b2Body* b = source.GetBodyList(); b; b = b->GetNext())
            bodies.push_back(b);
        for (auto it = bodies.rbegin(); it != bodies.rend(); ++it)
            copy(**it);
    }

    // One frame the way the fight steps it: sub-steps of at most kMaxStep, then the rest.
    // Kept out of line so a profiler can tell it from the fight's frames.
    [[gnu::noinline]] void frame(float dt) {
        float remaining = dt;
        while (remaining - kMaxStep > 0.0f) {
            world_.Step(kMaxStep, kVelocityIterations, kPositionIterations);
            remaining -= kMaxStep;
        }
        world_.Step(remaining, kVelocityIterations, kPositionIterations);
    }

    int getBodyCount() const { return world_.GetBodyCount(); }

private:
    void copy(const b2Body& from) {
        b2BodyDef def;
        def.type = from.GetType();
        def.position = from.GetPosition();
        def.angle = from.GetAngle();
        def.linearVelocity = from.GetLinearVelocity();
        def.angularVelocity = from.GetAngularVelocity();
        def.linearDamping = from.GetLinearDamping();
        def.angularDamping = from.GetAngularDamping();
        def.allowSleep = from.IsSleepingAllowed();
        def.awake = from.IsAwake();
        def.fixedRotation = from.IsFixedRotation();
        def.bullet = from.IsBullet();
        def.enabled = from.IsEnabled();
        def.gravityScale = from.GetGravityScale();
        b2Body* body = world_.CreateBody(&def);
        for (const b2Fixture* f = from.GetFixtureList(); f; f = f->GetNext()) {
            b2FixtureDef fixture;
            fixture.shape = f->GetShape();
            fixture.density = f->GetDensity();
            fixture.friction = f->GetFriction();
            fixture.restitution = f->GetRestitution();
            fixture.restitutionThreshold = f->GetRestitutionThreshold();
            fixture.isSensor = f->IsSensor();
            fixture.filter = f->GetFilterData();
            body->CreateFixture(&fixture);
        }
    }

    b2World world_;
};

// A fresh arena fight, just after the hero's launch, and a bare copy of its physics.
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
        launched = driver->launch(kAimAngle);
        bare = std::make_unique<BareWorld>(*p.getWorld());
    }

    bool flying() {
        GameBody* h = hero(driver->presenter());
        return h && h->getState() == GameState::Active;
    }

    std::unique_ptr<FightDriver> driver;
    std::unique_ptr<BareWorld> bare;
    std::size_t bodies = 0;
    bool launched = false;
};

struct Sample {
    int frames = 0;
    double fightSeconds = 0.0;
    double bareSeconds = 0.0;
};

// Times the fight's frames until the hero lands, then as many frames of the bare world.
Sample measure(Flight& flight) {
    Sample s;
    auto start = Clock::now();
    while (flight.flying() && s.frames < kFlightFrameLimit) {
        flight.driver->stepFrame();
        ++s.frames;
    }
    auto middle = Clock::now();
    for (int i = 0; i < s.frames; ++i)
        flight.bare->frame(FightDriver::kFrameTime);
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
        const int physicsBodies = check.driver->presenter().getWorld()->GetBodyCount();
        if (check.bodies != kArenaBodies || !check.launched || check.bare->getBodyCount() != physicsBodies) {
            std::printf("fight: the arena holds %zu bodies (expected %zu), launched %d, Box2D bodies %d "
                        "copied as %d\n",
                        check.bodies, kArenaBodies, check.launched ? 1 : 0, physicsBodies,
                        check.bare->getBodyCount());
            return 1;
        }
        Sample s = measure(check);
        for (GameBody* body : check.driver->presenter().getCreatures())
            if (body->getHealthPoints() < body->getMaxHealthPoints())
                ++hits;
        if (s.frames < kMinFlightFrames || hits < kMinHits) {
            std::printf(
                "fight: the flight lasts %d frames and hurts %d creatures (expected at least %d and %d)\n",
                s.frames, hits, kMinFlightFrames, kMinHits);
            return 1;
        }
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
    std::printf("fight: ratio %.2f (bar <= 2.0)\n", bench::median(ratios));
    return 0;
}
