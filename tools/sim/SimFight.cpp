#include "sim/SimFight.h"

#include "app/GameSession.h"

#include "fight/core/GameBody.h"
#include "fight/core/GameplayCore.h"
#include "fight/headless/LowestEnemyAim.h"
#include "fight/play/WorldPlayPresenter.h"
#include "resources/HeroProgressObject.h"
#include "resources/PlayerProgressResource.h"
#include "resources/ResourcesPool.h"

#include "host/desktop/DesktopPlatformBridge.h"

#include "engine/base/Random.h"
#include "engine/files/FileUtils.h"

#include <cassert>
#include <cmath>
#include <filesystem>
#include <limits>
#include <numbers>
#include <random>
#include <system_error>

namespace {

constexpr float kLowestAngle = 0.1f;
constexpr float kHighestAngle = std::numbers::pi_v<float> - 0.1f;


// A draw of the simulator's own generator, kept apart from the engine's so that aiming at
// random never changes what the fight draws.
class AngleSource {
public:
    explicit AngleSource(std::uint32_t seed) : random_(seed) {}
    float next() {
        const double unit = static_cast<double>(random_()) / 4294967296.0;
        return kLowestAngle + static_cast<float>(unit) * (kHighestAngle - kLowestAngle);
    }

private:
    std::mt19937 random_;
};

// A fight started afresh for the setup, and the totals of the calls that play it.
struct Played {
    std::unique_ptr<FightDriver> driver;
    // The fight's input as it goes, for its replay.
    std::unique_ptr<FightReplay> replay;
    std::unique_ptr<FightRecorder> recorder;
    FightDriver::Result last;
    int turns = 0;
    int frames = 0;
    int recalls = 0;
    int livesAtStart = 0;

    Played() = default;
    Played(Played&&) = default;
    // Assigning would free the old fight's presenter before the old recorder lets go of it;
    // a fight is replaced by destroying it first (members in reverse order), then making anew.
    Played& operator=(Played&&) = delete;
};

Played startFight(const SimSetup& setup, std::uint32_t seed, const std::string& writableFolder) {
    prepareSimPlayer(setup.hero, setup.heroLevel, writableFolder);
    engine::Random::seed(seed);
    Played played;
    played.driver = std::make_unique<FightDriver>();
    played.driver->setRecallAfter(setup.recallAfter);
    played.driver->start(setup.location, setup.level);
    played.livesAtStart = played.driver->presenter().getGameplayCore().getLives();
    played.replay = std::make_unique<FightReplay>();
    played.replay->location = setup.location;
    played.replay->level = setup.level;
    played.replay->hero = setup.hero;
    played.replay->heroLevel = setup.heroLevel;
    played.replay->seed = seed;
    played.recorder = std::make_unique<FightRecorder>(played.driver->presenter(), *played.replay);
    FightRecorder* recorder = played.recorder.get();
    played.driver->setFrameObserver([recorder] { recorder->frame(); });
    return played;
}

void playOn(Played& played, const FightDriver::AimPolicy& aim, int frameLimit, int turnLimit) {
    played.last = played.driver->play(aim, frameLimit - played.frames, turnLimit);
    played.turns += played.last.turns;
    played.frames += played.last.frames;
    played.recalls += played.last.recalls;
}

bool ended(FightDriver::Outcome outcome) {
    return outcome == FightDriver::Outcome::Won || outcome == FightDriver::Outcome::Lost ||
           outcome == FightDriver::Outcome::NotPlayed;
}

SimRecord recordOf(Played& played, std::vector<float> aims) {
    SimRecord record;
    record.outcome = played.last.outcome;
    record.notPlayedReason = played.last.notPlayedReason;
    record.turns = played.turns;
    record.frames = played.frames;
    record.recalls = played.recalls;
    record.coins = ended(played.last.outcome) ? played.last.coins
                                              : played.driver->presenter().getGameplayCore().getCoins();
    record.hpLost = played.livesAtStart - played.driver->presenter().getGameplayCore().getLives();
    record.aims = std::move(aims);
    return record;
}

// The record of a fight played as far as it goes, its replay ended there and written when one
// is asked for.
SimRecord finish(const SimSetup& setup, Played& played, std::vector<float> aims) {
    SimRecord record = recordOf(played, std::move(aims));
    if (setup.replayFile.empty())
        return record;
    played.recorder->finish(record.outcome);
    played.replay->contentVersion = FightReplay::versionOf(setup.location, setup.level);
    played.replay->save(setup.replayFile, record.replayError);
    return record;
}

// How good a fight's state is for the player: a win beats everything (a quicker one more),
// a loss nothing; in between fewer lives lost, then less enemy health left, then more coins.
double scoreOf(Played& played) {
    if (played.last.outcome == FightDriver::Outcome::Won)
        return 1e12 - played.frames;
    if (ended(played.last.outcome))
        return -1e12;
    WorldPlayPresenter& presenter = played.driver->presenter();
    double health = 0.0;
    for (const GameBody* body : presenter.getCreatures())
        if (LowestEnemyAim::isStandingEnemy(*body))
            health += body->getHealthPoints();
    const int livesLost = played.livesAtStart - presenter.getGameplayCore().getLives();
    return -1e6 * livesLost - 100.0 * health + presenter.getGameplayCore().getCoins();
}

SimRecord playOnce(const SimSetup& setup, std::uint32_t seed, const std::string& writableFolder) {
    Played played = startFight(setup, seed, writableFolder);
    std::vector<float> aims;
    const LowestEnemyAim lowest(played.driver->presenter());
    AngleSource angles(seed ^ 0x5bd1e995u);
    const bool random = setup.aim.kind == AimChoice::Kind::RandomAngle;
    playOn(
        played,
        [&](int turn) {
            aims.push_back(random ? angles.next() : lowest(turn));
            return aims.back();
        },
        setup.frameLimit, -1);
    return finish(setup, played, std::move(aims));
}

// Best of N: each turn, every candidate angle is played on its own copy of the fight; a Box2D
// world cannot be copied, so a copy is the fight replayed from its start with the same seed and
// the aims chosen so far, which the fight's determinism makes the same world. The first
// candidate is the lowest-enemy aim, the others are drawn at random.
SimRecord playBestOf(const SimSetup& setup, std::uint32_t seed, const std::string& writableFolder) {
    std::vector<float> chosen;
    AngleSource angles(seed ^ 0x27d4eb2fu);
    for (;;) {
        const int turn = static_cast<int>(chosen.size());
        std::optional<Played> best;
        double bestScore = -std::numeric_limits<double>::infinity();
        float bestAim = 0.0f;
        for (int candidate = 0; candidate < setup.aim.samples; ++candidate) {
            Played copy = startFight(setup, seed, writableFolder);
            playOn(copy, [&](int t) { return chosen[static_cast<std::size_t>(t)]; }, setup.frameLimit, turn);
            if (ended(copy.last.outcome) || copy.frames >= setup.frameLimit || copy.turns < turn)
                return finish(setup, copy, chosen);
            const float aim = candidate == 0 ? LowestEnemyAim(copy.driver->presenter())(turn) : angles.next();
            playOn(copy, [aim](int) { return aim; }, setup.frameLimit, 1);
            const double score = scoreOf(copy);
            if (!best || score > bestScore) {
                bestScore = score;
                bestAim = aim;
                best.reset();
                best.emplace(std::move(copy));
            }
        }
        chosen.push_back(bestAim);
        if (ended(best->last.outcome) || best->frames >= setup.frameLimit || best->last.turns == 0)
            return finish(setup, *best, chosen);
    }
}

// Points the game's writable folder at a fight's data folder while it lives, emptied of an
// earlier run's progress and analytics record; on leaving, the pool lets go of the fight's
// resources, which saves its progress there, and the folder before is back.
class DataFolderScope {
public:
    explicit DataFolderScope(const std::string& folder)
        : before_(engine::FileUtils::getInstance().getWritablePath()) {
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
        for (const char* file : {DesktopPlatformBridge::kEventsFile, DesktopPlatformBridge::kPreviousEventsFile})
            std::filesystem::remove(folder + file, ignored);
        point(folder);
    }
    ~DataFolderScope() { point(before_); }
    DataFolderScope(const DataFolderScope&) = delete;
    DataFolderScope& operator=(const DataFolderScope&) = delete;

private:
    static void point(const std::string& folder) {
        GameSession* session = GameSession::current();
        assert(session && "DataFolderScope: inside a ContentScope");
        if (session)
            session->moveWritableFolder(folder);
    }
    std::string before_;
};

// The fight chosen by a best-of search played once more, with its aims, in the data folder:
// the same seed and aims make the same fight.
void keepChosenFight(const SimSetup& setup, std::uint32_t seed, const std::vector<float>& aims) {
    DataFolderScope scope(setup.dataFolder);
    Played played = startFight(setup, seed, setup.dataFolder);
    playOn(
        played, [&aims](int turn) { return aims.at(static_cast<std::size_t>(turn)); }, setup.frameLimit,
        static_cast<int>(aims.size()));
}

} // namespace

void prepareSimPlayer(const std::string& hero, int heroLevel, const std::string& writableFolder) {
    GameSession* session = GameSession::current();
    assert(session && "prepareSimPlayer: inside a ContentScope");
    if (session)
        session->reloadDataFiles();
    std::error_code ignored;
    std::filesystem::remove(writableFolder + PlayerProgressResource::kPath, ignored);
    FightDriver::givePlayerHero(hero, heroLevel);
}

SimRecord playSimFight(const SimSetup& setup, std::uint32_t seed, const std::string& writableFolder) {
    if (setup.aim.kind == AimChoice::Kind::BestOfSampled) {
        SimRecord record = playBestOf(setup, seed, writableFolder);
        if (!setup.dataFolder.empty())
            keepChosenFight(setup, seed, record.aims);
        return record;
    }
    if (setup.dataFolder.empty())
        return playOnce(setup, seed, writableFolder);
    DataFolderScope scope(setup.dataFolder);
    return playOnce(setup, seed, setup.dataFolder);
}
