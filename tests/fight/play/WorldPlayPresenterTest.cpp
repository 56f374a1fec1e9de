/*
 * Drives the presenter of a fight with no screen: touches go in through its handlers, time passes
 * in frames of 1/60 s, and the results are read from its body sets, the headless view's records
 * and the player's progress. A test of a turn starts a level, runs frames until the turn takes
 * aims, and only then drags, because touches are ignored before that. The tests of leaving to the
 * map add a director, whose scene changes are checked after a further frame.
 */
#include "fight/FightFolders.h"
#include "fight/RecordingBody.h"

#include "fight/core/AB2BaseSprite.h"
#include "fight/core/GameBody.h"
#include "fight/headless/HeadlessPlayView.h"
#include "fight/play/WorldPlayPresenter.h"

#include "data/PureDef.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/events/Event.h"
#include "engine/events/Touch.h"
#include "engine/scene/Scene.h"
#include "resources/PlayerProgressResource.h"
#include "support/HeadlessDirector.h"
#include "support/LogCapture.h"

#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Hands out the pool's own object, not a copy: what a finished level pays in can be read here at
// once, and a field set here counts for the next level started.
PlayerProgressResource& progress() {
    return ResourcesPool::getInstance().getResource<PlayerProgressResource>(ResourcesPool::kPlayerProgress,
                                                                            "");
}

// Frames of 1/60 s, at most `limit` of them, until `done` holds.
void runFrames(WorldPlayPresenter& presenter, int limit, const std::function<bool()>& done = {}) {
    // The condition is asked before each frame, so no frame runs if it already holds. Running out
    // of frames is not reported; the caller has to check the state it waited for.
    for (int i = 0; i < limit && !(done && done()); ++i) {
        presenter.update(1.0f / 60.0f);
        // Drained after each frame, so that objects released during a fight do not pile up until
        // the end of the test.
        engine::AutoreleasePool::getInstance().drain();
    }
}

// One finger on the presenter's touch handlers: down where it is made.
class Finger {
public:
    // The press is sent from the constructor's body, when the event, the touch and the list of
    // touches have all been built.
    Finger(WorldPlayPresenter& presenter, engine::Vec2 at) : presenter_(presenter), touch_(0, at) {
        presenter_.onTouchesBegan(touches_, &event_);
    }
    void moveTo(engine::Vec2 to) {
        touch_.moveTo(to);
        presenter_.onTouchesMoved(touches_, &event_);
    }
    // Up at `at`, with no move seen on the way there.
    void liftAt(engine::Vec2 at) {
        touch_.moveTo(at);
        presenter_.onTouchesEnded(touches_, &event_);
    }
    void lift() { presenter_.onTouchesEnded(touches_, &event_); }
    void cancel() { presenter_.onTouchesCancelled(touches_, &event_); }

private:
    WorldPlayPresenter& presenter_;
    engine::Event event_{engine::Event::Type::Touch};
    engine::Touch touch_;
    // Points at this object's own touch, so a Finger must not be copied: the copy's list would
    // still lead to the original's touch.
    std::vector<engine::Touch*> touches_{&touch_};
};

class WorldPlayPresenterTest : public FightFolders {
protected:
    // The view and the presenter get the same scale and origin: 160 pixels to a world unit, with
    // the world's origin at pixel (540, 960).
    WorldPlayPresenterTest() : view(160.0f, {540.0f, 960.0f}), presenter(&view, 160, 540, 960) {}

    // Down at `from`, one move to `to`, up at `to`.
    void drag(engine::Vec2 from, engine::Vec2 to) {
        Finger finger(presenter, from);
        finger.moveTo(to);
        finger.lift();
    }

    // Frames until the turn waits for the player's launch (the hero has landed).
    void untilAiming() {
        // Ten seconds of frames at most. The assertion below leaves only this helper, not the test
        // that called it, so a test goes on after a failure here.
        runFrames(presenter, 600, [this] { return presenter.isAiming(); });
        ASSERT_TRUE(presenter.isAiming());
    }
    // Starts `level`, ends it with `finish` and `coins`, and checks the one attempt recorded
    // and the coins paid into the progress.
    void finishAndExpectRecorded(const std::string& level, void (WorldPlayPresenter::*finish)(int), int coins,
                                 LevelState recorded) {
        presenter.startLevel("arena", level);
        // Read after the start of the level, so that only what the finish pays in is compared.
        const float before = progress().coins;
        (presenter.*finish)(coins);
        const LevelProgressObject& record = progress().getLevelProgress(level);
        EXPECT_EQ(record.state, recorded);
        // An absolute count: the level must have no earlier attempt in the progress when this
        // helper is called.
        EXPECT_EQ(record.attempts, 1);
        EXPECT_FLOAT_EQ(progress().coins, before + static_cast<float>(coins));
    }
    // Null while no hero is filed. Most callers use the result unchecked, so they have to wait for
    // the turn first.
    GameBody* hero() { return presenter.getPlayers().empty() ? nullptr : *presenter.getPlayers().begin(); }

    // Declared before the presenter, which is given its address: members are destroyed in reverse
    // order, so the view is still there while the presenter takes its pictures down.
    HeadlessPlayView view;
    WorldPlayPresenter presenter;
};

// A body that tells when it is deleted.
class CountedBody : public RecordingBody {
public:
    CountedBody(BaseDef* def, int* deleted) : RecordingBody(def, nullptr), deleted_(deleted) {}
    ~CountedBody() override { ++*deleted_; }

private:
    // Belongs to the test and is written by the destructor, so it must outlive the body.
    int* deleted_;
};

} // namespace

TEST(WorldPlayPresenterAimTest, AimPointsUpwardAndSnapsToASteps) {
    // The allowed range is cut into 100 equal steps. Straight up may be snapped by up to one step,
    // hence its wide tolerance; the other drags must land on an end of the range.
    const float step = (WorldPlayPresenter::kMaxAngle - WorldPlayPresenter::kMinAngle) / 100.0f;
    struct Case {
        const char* name;
        engine::Vec2 drag;
        float expected;
        float tolerance;
    } cases[] = {
        {"straight up", {0.0f, 1.0f}, kPi / 2, step},
        {"left and slightly down", {-1.0f, -0.01f}, WorldPlayPresenter::kMaxAngle, 1e-6f},
        {"down and slightly right", {0.01f, -1.0f}, WorldPlayPresenter::kMinAngle, 1e-6f},
        {"exactly right", {1.0f, 0.0f}, WorldPlayPresenter::kMinAngle, 1e-6f},
        {"right and slightly up", {1.0f, 0.1f}, WorldPlayPresenter::kMinAngle, 1e-6f},
        {"exactly left", {-1.0f, 0.0f}, WorldPlayPresenter::kMaxAngle, 1e-6f},
    };
    // The side of a drag below the horizontal decides its end. For (-1, -0.01) atan2 gives about
    // -3.13, which a plain clamp would turn into the right-hand end, kMinAngle; the expected angle
    // is the left-hand one, kMaxAngle.
    for (const Case& c : cases) {
        float a = WorldPlayPresenter::aimAngle(c.drag);
        EXPECT_NEAR(a, c.expected, c.tolerance) << c.name;
        EXPECT_GE(a, WorldPlayPresenter::kMinAngle) << c.name;
        EXPECT_LE(a, WorldPlayPresenter::kMaxAngle) << c.name;
    }
}

TEST(WorldPlayPresenterAimTest, AimIsSnappedDownToOneOfHundredAndOneAngles) {
    for (float raw = 0.31f; raw < 2.84f; raw += 0.0173f) {
        float a = WorldPlayPresenter::aimAngle({std::cos(raw), std::sin(raw)});
        // The number of steps above kMinAngle. It must be whole, and 0 to 100 gives the hundred
        // and one angles.
        float index = (a - WorldPlayPresenter::kMinAngle) /
                      ((WorldPlayPresenter::kMaxAngle - WorldPlayPresenter::kMinAngle) / 100.0f);
        EXPECT_NEAR(index, std::round(index), 1e-3) << raw;
        // Together with the next check this puts the result between one step below the raw angle
        // and the angle itself, so it never rounds up. The 1e-5 only allows for float error.
        EXPECT_LE(a, raw + 1e-5f) << raw;
        EXPECT_GT(a, raw - (WorldPlayPresenter::kMaxAngle - WorldPlayPresenter::kMinAngle) / 100.0f - 1e-5f)
            << "snapped to the step just below " << raw;
    }
}

TEST_F(WorldPlayPresenterTest, OnlyADragLongerThan320Launches) {
    struct Case {
        float length;
        bool launches;
    } cases[] = {{300.0f, false}, {320.0f, false}, {321.0f, true}};
    presenter.startLevel("arena", "arena.win");
    for (const Case& c : cases) {
        untilAiming();
        // Touch y grows downwards, so an end point with a smaller y aims up. The limit itself is
        // not enough: 320 must stay on the ground and 321 must fly.
        drag({500.0f, 900.0f}, {500.0f, 900.0f - c.length});
        EXPECT_EQ(!presenter.isAiming(), c.launches) << c.length;
        EXPECT_EQ(hero()->getState(), c.launches ? GameState::Active : GameState::Idle) << c.length;
        ASSERT_FALSE(view.arrows.empty());
        EXPECT_FALSE(view.arrows.back().visible) << c.length;
        // Gives each case a fresh first turn, also after the one that launched.
        presenter.restartLevel();
        EXPECT_FALSE(presenter.isAiming()) << "the new fight takes aims from its first turn on";
    }
}

// The launch follows the aim of the last move, so a finger brought back to where it went
// down gives a drag of length 0, which launches nothing.
TEST_F(WorldPlayPresenterTest, DragBroughtBackToItsStartLaunchesNothing) {
    presenter.startLevel("arena", "arena.win");
    untilAiming();
    Finger finger(presenter, {500.0f, 900.0f});
    finger.moveTo({500.0f, 300.0f});
    // The last move was 600 pixels long, well over the limit, so the place of the lift has to
    // count as well as the last move.
    finger.liftAt({500.0f, 900.0f});
    EXPECT_TRUE(presenter.isAiming());
    EXPECT_EQ(hero()->getState(), GameState::Idle);
    // Goes straight to the core, past the length check on the touches, to show that the core
    // refuses a launch without a direction itself.
    presenter.getGameplayCore().runPlayer(engine::Vec2(0.0f, 0.0f));
    EXPECT_EQ(hero()->getState(), GameState::Idle) << "a launch of length 0 has no direction";
    EXPECT_EQ(hero()->getBox2DVelocity(), b2Vec2(0.0f, 0.0f));
}

// The launch takes the aim of the last move; a finger lifted far away with no move seen
// since it went down has no aim of its own.
TEST_F(WorldPlayPresenterTest, LongDragWithoutAMoveKeepsTheTurnWaiting) {
    presenter.startLevel("arena", "arena.win");
    untilAiming();
    // From press to lift is 800 pixels, so the length would do; it is the missing move that holds
    // the launch back.
    Finger(presenter, {500.0f, 900.0f}).liftAt({500.0f, 100.0f});
    EXPECT_EQ(hero()->getState(), GameState::Idle);
    EXPECT_TRUE(presenter.isAiming()) << "the turn can still be played";
    drag({500.0f, 900.0f}, {500.0f, 100.0f});
    EXPECT_EQ(hero()->getState(), GameState::Active);
    EXPECT_FALSE(presenter.isAiming());
}

// The aim of the first turn must not launch the second one.
TEST_F(WorldPlayPresenterTest, AimOfAnEarlierTurnIsNotReused) {
    presenter.startLevel("arena", "arena.win");
    untilAiming();
    drag({500.0f, 900.0f}, {900.0f, 100.0f});
    ASSERT_EQ(hero()->getState(), GameState::Active);
    // Up to 20 seconds for the flight to end and the next turn to come. Waiting for the aim alone
    // would not do: the hero must also be idle again to be launched.
    runFrames(presenter, 1200,
              [this] { return presenter.isAiming() && hero()->getState() == GameState::Idle; });
    ASSERT_TRUE(presenter.isAiming());
    // Long enough to launch if the aim of the first turn were still kept; the vector is therefore
    // expected to be zero.
    Finger(presenter, {500.0f, 900.0f}).liftAt({500.0f, 100.0f});
    EXPECT_EQ(hero()->getState(), GameState::Idle);
    EXPECT_EQ(presenter.getAimVector(), engine::Vec2::ZERO);
}

TEST_F(WorldPlayPresenterTest, SecondLaunchDuringTheFlightChangesNothing) {
    presenter.startLevel("arena", "arena.win");
    untilAiming();
    drag({500.0f, 900.0f}, {500.0f, 100.0f});
    ASSERT_EQ(hero()->getState(), GameState::Active);
    // One frame of flight first, so the velocity noted below is that of a hero under way.
    presenter.update(1.0f / 60.0f);
    const b2Vec2 velocity = hero()->getBox2DVelocity();
    const std::size_t arrows = view.arrows.size();
    drag({500.0f, 900.0f}, {900.0f, 100.0f});
    EXPECT_EQ(view.arrows.size(), arrows) << "touches are off during the flight";
    // The drag above was stopped at the touches. This call skips them, so the core has to turn
    // down a second launch on its own.
    presenter.getGameplayCore().runPlayer(engine::Vec2(-1.0f, 0.0f));
    EXPECT_EQ(hero()->getBox2DVelocity(), velocity);
    EXPECT_EQ(hero()->getState(), GameState::Active);
}

TEST_F(WorldPlayPresenterTest, DragShowsTheArrowAlongTheAim) {
    // No level is started: switching the touches on is enough for the presenter to follow a drag.
    presenter.enableTouches(true);
    Finger finger(presenter, {500.0f, 900.0f});
    finger.moveTo({500.0f, 500.0f});
    ASSERT_EQ(view.arrows.size(), 1u);
    EXPECT_TRUE(view.arrows[0].visible);
    EXPECT_NEAR(view.arrows[0].angle, kPi / 2, 0.026f);
    // The length is that of the drag, 900 - 500 = 400, while the angle is snapped.
    EXPECT_FLOAT_EQ(view.arrows[0].length, 400.0f);
    // The snapped angle may be about 0.026 rad off straight up, which leaves 400 * cos(0.026),
    // about 399.9, hence the tolerance of 0.2.
    EXPECT_NEAR(presenter.getAimVector().y, 400.0f, 0.2f);
    finger.cancel();
    EXPECT_FALSE(view.arrows.back().visible);
    // A cancelled touch is no launch, so the turn stays open.
    EXPECT_TRUE(presenter.isAiming());
}

TEST_F(WorldPlayPresenterTest, TouchesDoNothingUntilEnabled) {
    drag({500.0f, 900.0f}, {500.0f, 100.0f});
    EXPECT_TRUE(view.arrows.empty());
}

TEST_F(WorldPlayPresenterTest, MissingLevelStillBuildsTheArena) {
    presenter.startLevel("arena", "arena.missing");
    EXPECT_EQ(presenter.getStatics().size(), 6u);
    EXPECT_TRUE(presenter.getCreatures().empty());
    // This level is listed in its location, but the file it names cannot be loaded. The second
    // start fails earlier, at the list itself, and its message replaces this one.
    EXPECT_EQ(presenter.getLoadFailure(), "GameObjects/no_such_level.json: missing or empty");
    presenter.startLevel("nowhere", "arena.win");
    EXPECT_TRUE(presenter.getCreatures().empty());
    EXPECT_EQ(presenter.getLoadFailure(),
              "GameObjects/Locations.json: no level arena.win in location nowhere");
}

TEST_F(WorldPlayPresenterTest, HealthRewardChangesNothingCoinsAreCountedAndShown) {
    presenter.addHuds(HudType::Health, b2Vec2(1.0f, 1.0f), 1);
    EXPECT_TRUE(view.coinFlights.empty());
    EXPECT_EQ(presenter.getGameplayCore().getCoins(), 0);
    presenter.addHuds(HudType::Coins, b2Vec2(1.0f, -2.0f), 3);
    ASSERT_EQ(view.coinFlights.size(), 1u);
    // World to view: 540 + 1 * 160 = 700 and 960 - 2 * 160 = 640. The y axis is not turned over
    // here, unlike that of the touches.
    EXPECT_EQ(view.coinFlights[0].from, engine::Vec2(540.0f + 160.0f, 960.0f - 320.0f));
    EXPECT_EQ(view.coinFlights[0].amount, 3);
    EXPECT_EQ(presenter.getGameplayCore().getCoins(), 3);
}

TEST_F(WorldPlayPresenterTest, CleanupRemovesFinishedBodiesButNeverStaticsOrPures) {
    presenter.createFrame(WorldPlayPresenter::kFrame);
    PureDef def(1.0f, 1.0f);
    struct Case {
        const char* name;
        GameBodySet* set;
        bool removed;
    } cases[] = {
        {"skill", &presenter.getSkills(), true},       {"loot", &presenter.getLoots(), true},
        {"creature", &presenter.getCreatures(), true}, {"hero", &presenter.getPlayers(), true},
        {"pure", &presenter.getPures(), false},
    };
    // Filled in the order of the cases, so alive[i] is the body that must stay in the set of
    // cases[i].
    std::vector<GameBody*> alive;
    for (const Case& c : cases) {
        auto* finished = new RecordingBody(&def, nullptr);
        finished->setState(GameState::Finished);
        // Put into the set by hand, past the factory. From here on the body belongs to the
        // presenter, so the test does not delete it.
        c.set->insert(finished);
        alive.push_back(new RecordingBody(&def, nullptr));
        c.set->insert(alive.back());
    }
    (*presenter.getStatics().begin())->setState(GameState::Finished);
    presenter.cleanToDestoroy();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // Each set got two bodies: one is left where the finished one is removed, and both where
        // it is kept.
        EXPECT_EQ(cases[i].set->size(), cases[i].removed ? 1u : 2u) << cases[i].name;
        EXPECT_EQ(cases[i].set->count(alive[i]), 1u) << cases[i].name;
    }
    EXPECT_EQ(presenter.getStatics().size(), 6u);
}

TEST_F(WorldPlayPresenterTest, WinRecordsASuccessfulAttemptWithItsCoins) {
    // The finish is called directly, with no fight played, so the coins are exactly the number
    // passed in.
    finishAndExpectRecorded("arena.win", &WorldPlayPresenter::win, 5, LevelState::Success);
    ASSERT_EQ(view.wins.size(), 1u);
    EXPECT_EQ(view.wins[0].coins, 5);
    EXPECT_EQ(view.wins[0].jewels, 0);
    EXPECT_EQ(presenter.getResultCoins(), 5);
}

TEST_F(WorldPlayPresenterTest, FailRecordsAFailedAttemptAndStillPaysTheCoins) {
    finishAndExpectRecorded("arena.fail", &WorldPlayPresenter::fail, 2, LevelState::Failed);
    ASSERT_EQ(view.fails.size(), 1u);
    EXPECT_EQ(view.fails[0].coins, 2);
}

TEST_F(WorldPlayPresenterTest, TutorialLevelShowsTheHintRestartDoesNot) {
    presenter.startLevel("arena", "loc1.tutorial");
    // The opening waits for the creature to appear (about half a second), then 2.5 s pass
    // before the hint, and 5 s more before the turn.
    runFrames(presenter, 60 * 4);
    // Four seconds fall between the two events: the hint comes at about 0.5 + 2.5 = 3 s and the
    // turn at about 8 s.
    ASSERT_EQ(presenter.getPlayers().size(), 1u);
    ASSERT_EQ(view.hints.size(), 1u);
    EXPECT_EQ(view.hints[0].from, (*presenter.getPlayers().begin())->getSprite()->getPosition());
    EXPECT_EQ(view.hints[0].to, (*presenter.getCreatures().begin())->getSprite()->getPosition());
    EXPECT_FALSE(presenter.isAiming()) << "the hint plays before the turn begins";
    presenter.restartLevel();
    // Three seconds would be too short if the hint were played again.
    runFrames(presenter, 60 * 3);
    EXPECT_TRUE(presenter.isAiming()) << "a restart is an ordinary fight";
}

TEST_F(WorldPlayPresenterTest, RestartRebuildsTheArenaAndEmptiesDecorations) {
    presenter.startLevel("arena", "arena.win");
    PureDef def(1.0f, 1.0f);
    presenter.createGameBody(&def);
    std::size_t creatures = presenter.getCreatures().size();
    // Cleaning a level keeps the pure bodies, so the restart has to empty that set as well, or
    // decorations would add up from fight to fight.
    presenter.restartLevel();
    EXPECT_EQ(presenter.getStatics().size(), 6u);
    EXPECT_TRUE(presenter.getPures().empty());
    EXPECT_EQ(presenter.getCreatures().size(), creatures);
    EXPECT_NE(presenter.getPlayerFinish(), nullptr);
}

TEST_F(WorldPlayPresenterTest, DestructionDeletesTheBodiesStillFiled) {
    int deleted = 0;
    // Outside the scope below, like the counter, because the bodies point at both until they are
    // deleted.
    PureDef def(1.0f, 1.0f);
    {
        HeadlessPlayView localView(160.0f, {540.0f, 960.0f});
        WorldPlayPresenter local(&localView, 160, 540, 960);
        // One body in each of three sets, so a set passed over at destruction would show in the
        // count.
        local.getCreatures().insert(new CountedBody(&def, &deleted));
        local.getSkills().insert(new CountedBody(&def, &deleted));
        local.getPures().insert(new CountedBody(&def, &deleted));
    }
    EXPECT_EQ(deleted, 3);
}

TEST_F(WorldPlayPresenterTest, RestartsThenDestructionLeaveNoObjectBehind) {
    // Objects still waiting in the pool would be counted now and gone later, which would spoil the
    // comparison at the end.
    engine::AutoreleasePool::getInstance().drain();
    long before = engine::Ref::liveObjects();
    {
        HeadlessPlayView localView(160.0f, {540.0f, 960.0f});
        {
            WorldPlayPresenter local(&localView, 160, 540, 960);
            local.startLevel("arena", "arena.win");
            for (int restart = 0; restart < 10; ++restart) {
                // Half a second is about the time the creature takes to appear, so each restart
                // cuts a fight off in its opening.
                runFrames(local, 30);
                local.restartLevel();
            }
            // Only the present fight's pictures may be there: the six statics, the creatures and
            // the hero, with nothing left over from the ten fights before.
            EXPECT_EQ(localView.getSpriteCount(),
                      6u + local.getCreatures().size() + local.getPlayers().size());
        }
        EXPECT_EQ(localView.getSpriteCount(), 0u) << "destruction takes every picture off the screen";
    }
    // Objects released during the destruction leave memory only when the pool is drained, so this
    // must come before the count.
    engine::AutoreleasePool::getInstance().drain();
    EXPECT_EQ(engine::Ref::liveObjects(), before);
}

namespace {
// Adds a director and a factory of map scenes that notes the arguments of each call, so a test can
// see how many maps were asked for, with what, and which one runs in the end.
class MapExitTest : public WorldPlayPresenterTest {
protected:
    void SetUp() override {
        WorldPlayPresenterTest::SetUp();
        presenter.setMapSceneFactory([this](const std::map<std::string, std::string>& arguments) {
            handedOver.push_back(arguments);
            // Held by a RefPtr, so the scene stays alive and its address can be compared even
            // after the director has let go of it.
            made.emplace_back(engine::Scene::create());
            return made.back().get();
        });
    }
    // An earlier map below the fight, as after a fight entered from the map.
    void fightAboveAMap() {
        headless.director().runWithScene(engine::Scene::create());
        headless.director().pushScene(engine::Scene::create());
        // A scene change takes effect with a frame, so without this step the two scenes would not
        // be in place yet.
        headless.stepFrames(1);
    }
    testkit::HeadlessDirector headless;
    std::vector<std::map<std::string, std::string>> handedOver;
    std::vector<engine::RefPtr<engine::Scene>> made;
};
} // namespace

TEST_F(MapExitTest, EachWayOutLeavesOneMapScreenWithItsArguments) {
    using Arguments = std::map<std::string, std::string>;
    struct Case {
        const char* name;
        void (WorldPlayPresenter::*leave)();
        Arguments arguments;
    } cases[] = {
        {"after a win", &WorldPlayPresenter::onWinToMap, {{"lvl_win_id", "arena.win"}, {"lvl_coins", "4"}}},
        {"after a failure",
         &WorldPlayPresenter::onFailToMap,
         {{"lvl_fail_id", "arena.win"}, {"lvl_coins", "4"}}},
        {"from the pause popup", &WorldPlayPresenter::onToMap, {}},
    };
    presenter.startLevel("arena", "arena.win");
    // Ends the fight once for all the cases; the 4 coins kept as its result are what the win and
    // the failure both hand over, as text.
    presenter.win(4);
    for (const Case& c : cases) {
        fightAboveAMap();
        ASSERT_EQ(headless.director().getSceneCount(), 2u);
        // Leaves only this case's scene in the list, so made[0] below is the map just asked for.
        made.clear();
        (presenter.*c.leave)();
        ASSERT_EQ(made.size(), 1u) << c.name;
        EXPECT_EQ(handedOver.back(), c.arguments) << c.name;
        headless.stepFrames(1);
        // One scene in all: neither the fight nor the earlier map below it may remain.
        EXPECT_EQ(headless.director().getSceneCount(), 1u) << c.name;
        EXPECT_EQ(headless.director().getRunningScene(), made[0].get()) << c.name;
    }
}

// A fight that cannot start is not left waiting for a launch that cannot come: it is reported
// once, nothing runs or is recorded, and the pause popup still works and leads to the map.
TEST_F(MapExitTest, AFightWithoutAHeroIsReportedAndCanStillBeLeft) {
    testkit::LogCapture log;
    // Must be set before the start, which looks the hero up: no template makes this one.
    progress().currentHeroUid = "hero9";
    presenter.startLevel("arena", "arena.win");
    EXPECT_EQ(presenter.getLoadFailure(), "GameObjects/fight_templates.json: no hero hero9 can be made (the "
                                          "templates of GameObjects/fight_win.json)");
    EXPECT_EQ(log.lines(), std::vector<std::string>{"level: cannot play arena.win of arena: " +
                                                    presenter.getLoadFailure()});
    EXPECT_EQ(presenter.getStatics().size(), 6u);
    // As many frames as a playable fight is given to reach its first turn.
    runFrames(presenter, 600);
    EXPECT_FALSE(presenter.isAiming());

    presenter.onBackClicked();
    EXPECT_EQ(view.pauses, 1);
    // Resuming and then restarting must both work in a fight that never began, without a second
    // report.
    presenter.continueLevel();
    presenter.restartLevel();
    runFrames(presenter, 600);
    EXPECT_FALSE(presenter.isAiming()) << "a restart cannot start it either";
    EXPECT_TRUE(view.wins.empty());
    EXPECT_TRUE(view.fails.empty());
    // Neither the failed start nor the restart may count as an attempt.
    EXPECT_EQ(progress().getLevelProgress("arena.win").attempts, 0);
    EXPECT_EQ(log.lines().size(), 1u) << "reported once";

    fightAboveAMap();
    presenter.onToMap();
    headless.stepFrames(1);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(headless.director().getRunningScene(), made[0].get());
}

TEST_F(MapExitTest, LeavingTwiceInOneFrameStillLeavesOneMapScreen) {
    presenter.startLevel("arena", "arena.fail");
    fightAboveAMap();
    presenter.onFailToMap();
    // No frame runs between the two calls, so the second comes while the first change is still
    // pending. Both ask for a map, and the later one has to be the scene that runs.
    presenter.onToMap();
    headless.stepFrames(1);
    EXPECT_EQ(headless.director().getSceneCount(), 1u);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(headless.director().getRunningScene(), made[1].get());
}

TEST_F(WorldPlayPresenterTest, WithoutAMapScreenLeavingChangesNoScreen) {
    // A director of its own, because this fixture gives the presenter no map factory; with none,
    // the ways out must leave the running scene alone.
    testkit::HeadlessDirector headless;
    engine::Scene* fight = engine::Scene::create();
    headless.director().runWithScene(fight);
    headless.stepFrames(1);
    presenter.onWinToMap();
    presenter.onToMap();
    headless.stepFrames(1);
    EXPECT_EQ(headless.director().getSceneCount(), 1u);
    EXPECT_EQ(headless.director().getRunningScene(), fight);
}
