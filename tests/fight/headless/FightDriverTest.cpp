#include "../FightFolders.h"

#include "fight/core/GameBody.h"
#include "fight/headless/FightDriver.h"
#include "fight/headless/PositionHash.h"
#include "fight/play/LaunchGesture.h"
#include "fight/play/WorldPlayPresenter.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "resources/PlayerProgressResource.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <numbers>
#include <vector>

namespace {

constexpr float kUp = std::numbers::pi_v<float> / 2.0f;
constexpr int kFrameLimit = 20000;

PlayerProgressResource& progress() {
    return ResourcesPool::getInstance().getResource<PlayerProgressResource>(ResourcesPool::kPlayerProgress,
                                                                            "");
}

FightDriver::AimPolicy straightUp() {
    return [](int) { return kUp; };
}

class FightDriverTest : public FightFolders {};

// Plays `level` to its end with shots straight up and checks what both of the scripted ends
// share: two turns, one coin collected and paid into the progress, one attempt recorded as
// `recorded`.
void playAndExpectRecorded(FightDriver& driver, const char* level, FightDriver::Outcome outcome,
                           LevelState recorded) {
    const float coinsBefore = progress().coins;
    driver.start("arena", level);
    FightDriver::Result result = driver.play(straightUp(), kFrameLimit);
    EXPECT_EQ(result.outcome, outcome);
    EXPECT_EQ(result.turns, 2);
    EXPECT_EQ(result.coins, 1);
    EXPECT_EQ(result.recordedState, recorded);
    EXPECT_EQ(result.attempts, 1);
    EXPECT_FLOAT_EQ(progress().coins, coinsBefore + 1.0f);
}

} // namespace

TEST_F(FightDriverTest, LaunchSendsAGestureThroughTheTouchHandlers) {
    FightDriver driver;
    driver.start("arena", "arena.win");
    while (!driver.presenter().isAiming() && driver.getFrames() < 600)
        driver.stepFrame();
    ASSERT_TRUE(driver.presenter().isAiming());
    GameBody* hero = *driver.presenter().getPlayers().begin();
    ASSERT_TRUE(driver.launch(1.0f));
    EXPECT_FALSE(driver.presenter().isAiming());
    EXPECT_EQ(hero->getState(), GameState::Active);
    ASSERT_FALSE(driver.view().arrows.empty());
    EXPECT_FALSE(driver.view().arrows.back().visible) << "the arrow goes when the finger is lifted";
    EXPECT_TRUE(driver.view().arrows[driver.view().arrows.size() - 2].visible);
    // The flight keeps the snapped aim and the fixed speed, whatever the drag's length.
    b2Vec2 velocity = hero->getBox2DVelocity();
    EXPECT_NEAR(velocity.Length(), 35.0f, 1e-3);
    EXPECT_NEAR(std::atan2(velocity.y, velocity.x),
                WorldPlayPresenter::aimAngle({std::cos(1.0f), std::sin(1.0f)}), 1e-4);
    EXPECT_FALSE(driver.launch(2.0f)) << "no gesture reaches the hero in flight";
    EXPECT_NEAR(hero->getBox2DVelocity().x, velocity.x, 1e-4);
}

// The blob has 20 health and the hero deals 10 a hit; the blob's leftover coin is collected
// by the win sequence.
TEST_F(FightDriverTest, ScriptedWinIsRecordedInTheProgress) {
    FightDriver driver;
    playAndExpectRecorded(driver, "arena.win", FightDriver::Outcome::Won, LevelState::Success);
    ASSERT_EQ(driver.view().wins.size(), 1u);
    EXPECT_TRUE(driver.view().fails.empty());
}

// The shots go straight up through the coin; the blob far to the left walks onto its line.
TEST_F(FightDriverTest, ScriptedLossRecordsTheCoinsCollectedBeforeIt) {
    FightDriver driver;
    playAndExpectRecorded(driver, "arena.late", FightDriver::Outcome::Lost, LevelState::Failed);
    EXPECT_TRUE(driver.view().wins.empty());
}

TEST_F(FightDriverTest, FrameLimitLeavesTheFightUnfinishedAndUnrecorded) {
    FightDriver driver;
    driver.start("arena", "arena.win");
    FightDriver::Result result = driver.play(straightUp(), 60);
    EXPECT_EQ(result.outcome, FightDriver::Outcome::Unfinished);
    EXPECT_EQ(result.frames, 60);
    EXPECT_EQ(result.recordedState, LevelState::Undef);
    EXPECT_EQ(result.attempts, 0);
}

TEST_F(FightDriverTest, HeroFightsAtTheLevelThePlayerOwns) {
    struct Case {
        const char* name;
        float ownedLevel; // below 0: not owned
        int heroLevel;
        int turns;
    } cases[] = {
        {"not owned", -1.0f, 0, 2},
        {"owned at level 1", 1.0f, 1, 1},
    };
    for (const Case& c : cases) {
        session->reloadDataFiles();
        progress().currentHeroUid = "hero1";
        if (c.ownedLevel >= 0.0f)
            progress().heroes.push_back(std::make_unique<HeroProgressObject>("hero1", c.ownedLevel, 0.0f));
        FightDriver driver;
        driver.start("arena", "arena.win");
        ASSERT_EQ(driver.presenter().getPlayers().size(), 1u) << c.name;
        EXPECT_EQ((*driver.presenter().getPlayers().begin())->getLevel(), c.heroLevel) << c.name;
        FightDriver::Result result = driver.play(straightUp(), kFrameLimit);
        EXPECT_EQ(result.outcome, FightDriver::Outcome::Won) << c.name;
        EXPECT_EQ(result.turns, c.turns) << c.name << ": the hero hits for 10 at level 0, 20 at level 1";
    }
}

// 10 hit damage against 0.5 armour leaves the blob 0.5 health: it is removed at the end of
// the turn like one at 0, so the level is won with the first shot.
TEST_F(FightDriverTest, CreatureLeftWithAFractionOfAHealthPointIsRemoved) {
    FightDriver driver;
    driver.start("arena", "arena.fraction");
    GameBody* blob = *driver.presenter().getCreatures().begin();
    FightDriver::Result result = driver.play(
        [&](int) {
            EXPECT_FLOAT_EQ(blob->getHealthPoints(), 10.0f) << "only one shot is needed";
            return kUp;
        },
        kFrameLimit);
    EXPECT_EQ(result.outcome, FightDriver::Outcome::Won);
    EXPECT_EQ(result.turns, 1);
}

TEST_F(FightDriverTest, BrokenContentLosesOnlyTheBodiesItCannotMake) {
    FightDriver driver;
    // An element of an unknown kind, a template of an unknown creature kind, a missing
    // template, and a blob with a skill whose template is missing beside one that exists.
    driver.start("arena", "arena.broken");
    WorldPlayPresenter& presenter = driver.presenter();
    ASSERT_EQ(presenter.getCreatures().size(), 1u);
    GameBody* blob = *presenter.getCreatures().begin();
    EXPECT_FLOAT_EQ(blob->getBox2DPosition().x, 0.0f);
    ASSERT_EQ(presenter.getSkills().size(), 1u);
    EXPECT_EQ((*presenter.getSkills().begin())->getSuperGameBody(), blob);
    EXPECT_EQ(blob->getAddedGameBodies().size(), 1u);
    EXPECT_EQ(presenter.getPlayers().size(), 1u);
    EXPECT_EQ(presenter.getStatics().size(), 6u);
    FightDriver::Result result = driver.play(straightUp(), kFrameLimit);
    EXPECT_EQ(result.outcome, FightDriver::Outcome::Won);
    EXPECT_EQ(result.recordedState, LevelState::Success);
}

// The hero's template comes with the level, so a level that cannot be found would leave a
// bare arena without a hero waiting for a launch that cannot come: it is not played at all,
// and the result names the file.
TEST_F(FightDriverTest, MissingLevelIsNotPlayedAndSaysWhichFile) {
    FightDriver driver;
    driver.start("arena", "arena.missing");
    EXPECT_EQ(driver.presenter().getStatics().size(), 6u);
    EXPECT_TRUE(driver.presenter().getCreatures().empty());
    EXPECT_TRUE(driver.presenter().getPlayers().empty());
    FightDriver::Result result = driver.play(straightUp(), 600);
    EXPECT_EQ(result.outcome, FightDriver::Outcome::NotPlayed);
    EXPECT_EQ(result.notPlayedReason, "GameObjects/no_such_level.json: missing or empty");
    EXPECT_EQ(result.frames, 0);
    EXPECT_EQ(result.turns, 0);
    EXPECT_EQ(result.attempts, 0);
    EXPECT_FALSE(driver.presenter().isAiming());
}

TEST_F(FightDriverTest, RestartPlaysAFreshFightAndLeaksNothing) {
    engine::AutoreleasePool::getInstance().drain();
    const long before = engine::Ref::liveObjects();
    {
        FightDriver driver;
        driver.start("arena", "arena.late");
        FightDriver::Result first = driver.play(straightUp(), kFrameLimit);
        ASSERT_EQ(first.outcome, FightDriver::Outcome::Lost);
        for (int restart = 1; restart <= 10; ++restart) {
            driver.restart();
            EXPECT_EQ(driver.presenter().getGameplayCore().getLives(), 1) << restart;
            EXPECT_EQ(driver.presenter().getGameplayCore().getCoins(), 0) << restart;
            FightDriver::Result again = driver.play(straightUp(), kFrameLimit);
            EXPECT_EQ(again.outcome, first.outcome) << restart;
            EXPECT_EQ(again.turns, first.turns) << restart;
            EXPECT_EQ(again.coins, first.coins) << restart << ": the coins of a fight start from 0";
            EXPECT_EQ(again.attempts, restart + 1) << restart;
        }
        EXPECT_EQ(driver.view().getSpriteCount(), 6u + driver.presenter().getCreatures().size() +
                                                      driver.presenter().getSkills().size() +
                                                      driver.presenter().getPlayers().size())
            << "no picture of an earlier fight is left on the screen";
    }
    engine::AutoreleasePool::getInstance().drain();
    EXPECT_EQ(engine::Ref::liveObjects(), before);
}

namespace {

struct ScriptRun {
    FightDriver::Result result;
    std::vector<std::uint64_t> frameHashes;
};

// The golden figures of the script below: they pin the fight itself, not only its
// repeatability. They change whenever the physics, the timing or the rules of a fight change.
// When that change is meant, check the new outcome makes sense and copy the figures printed by
// the failure of `SameSeedAndScriptGiveTheSameFightFrameByFrame` into these four constants.
constexpr std::size_t kScriptFrames = 1672;
constexpr int kScriptTurns = 9;
constexpr int kScriptCoins = 1;
constexpr std::uint64_t kScriptHash = 0x9669cb886e757808ull;

// A fight with creatures that idle at random, coins, and aims that change every turn.
ScriptRun playScript() {
    engine::Random::seed(20261222);
    ScriptRun run;
    FightDriver driver;
    PositionHash hash;
    driver.setFrameObserver([&] {
        hash.addWorld(driver.presenter());
        run.frameHashes.push_back(hash.value());
    });
    driver.start("arena", "arena.busy");
    const float aims[] = {1.2f, 1.9f, 1.5f, 0.7f, 2.4f};
    run.result = driver.play([&](int turn) { return aims[turn % 5]; }, kFrameLimit);
    return run;
}

} // namespace

TEST_F(FightDriverTest, SameSeedAndScriptGiveTheSameFightFrameByFrame) {
    ScriptRun first = playScript();
    session->reloadDataFiles();
    ScriptRun second = playScript();
    ASSERT_NE(first.result.outcome, FightDriver::Outcome::Unfinished);
    EXPECT_EQ(first.result.turns, second.result.turns);
    EXPECT_EQ(first.result.coins, second.result.coins);
    ASSERT_EQ(first.frameHashes.size(), second.frameHashes.size());
    for (std::size_t i = 0; i < first.frameHashes.size(); ++i)
        ASSERT_EQ(first.frameHashes[i], second.frameHashes[i]) << "the runs part at frame " << i;

    char actual[160];
    std::snprintf(actual, sizeof actual, "now: frames %zu, turns %d, coins %d, hash 0x%016llx",
                  first.frameHashes.size(), first.result.turns, first.result.coins,
                  static_cast<unsigned long long>(first.frameHashes.back()));
    EXPECT_EQ(first.result.outcome, FightDriver::Outcome::Won) << actual;
    EXPECT_EQ(first.frameHashes.size(), kScriptFrames) << actual;
    EXPECT_EQ(first.result.turns, kScriptTurns) << actual;
    EXPECT_EQ(first.result.coins, kScriptCoins) << actual;
    EXPECT_EQ(first.frameHashes.back(), kScriptHash) << actual;
}

// The driver's launches are the launch gesture, delivered through the director's dispatcher
// one event a frame, as a finger's: a listener of the director's sees each of them, and the
// fight they make is the pinned one.
TEST_F(FightDriverTest, TheLaunchesGoThroughTheDirectorsDispatcher) {
    std::vector<engine::TouchPhase> phases;
    auto* listener = engine::EventListenerTouchAllAtOnce::create();
    const auto note = [&phases](engine::TouchPhase phase) {
        return
            [&phases, phase](const std::vector<engine::Touch*>&, engine::Event*) { phases.push_back(phase); };
    };
    listener->onTouchesBegan = note(engine::TouchPhase::Began);
    listener->onTouchesMoved = note(engine::TouchPhase::Moved);
    listener->onTouchesEnded = note(engine::TouchPhase::Ended);
    engine::EventDispatcher& dispatcher = engine::Director::getInstance()->getEventDispatcher();
    dispatcher.addEventListenerWithFixedPriority(listener, -1);
    const ScriptRun run = playScript();
    dispatcher.removeEventListener(listener);

    EXPECT_EQ(run.frameHashes.size(), kScriptFrames);
    EXPECT_EQ(run.frameHashes.back(), kScriptHash);
    const engine::Gesture gesture = LaunchGesture::aimedAt({540.0f, 960.0f}, 1.2f);
    std::vector<engine::TouchPhase> expected;
    for (int turn = 0; turn < run.result.turns; ++turn)
        for (const engine::GestureTouch& touch : gesture.touches)
            expected.push_back(touch.phase);
    EXPECT_EQ(phases, expected) << "one launch gesture a turn";
    EXPECT_EQ(dispatcher.activeTouchCount(), 0u) << "every drag was released";
}
