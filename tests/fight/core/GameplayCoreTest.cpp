/*
 * Runs the turn machine frame by frame in a Box2D world and checks its behaviour from one shared
 * log. CoreWorld plays the game around the core: the core calls back into it to step physics,
 * switch touches, clean up and report a win or a failure, and those calls leave entries or a step
 * count. Heroes and creatures write to the same log, so the order of entries is the order of
 * events. The tests set body states by hand between updates to stand for landing or dying, and the
 * core reacts in the updates that follow.
 */
#include "fight/RecordingBody.h"
#include "fight/TestWorld.h"

#include "fight/core/AGameBodyPlayer.h"
#include "fight/core/GameplayCore.h"

#include "data/CreatureDef.h"
#include "data/HeroDef.h"
#include "data/LootDef.h"
#include "data/LootType.h"
#include "data/PureDef.h"
#include "data/SkillDef.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr float kDt = 1.0f / 60.0f;
// Centred on the origin, 16 being twice 8 and 27 twice 13.5, so the hero's start at y -12 lies
// just inside the lower edge.
const engine::Rect kArena(-8.0f, -13.5f, 16.0f, 27.0f);

// A hero whose flight the test ends by hand.
class TestHero : public RecordingBody, public AGameBodyPlayer {
public:
    TestHero(BaseDef* def, std::vector<std::string>* log) : RecordingBody(def, nullptr), log_(log) {
        // A launch is accepted only from Idle, so a new hero is ready for runPlayer without
        // further setup.
        setState(GameState::Idle);
    }
    void getReady() override {}
    void turn(float) override {}
    void start() override {
        // The state stays Active until the test changes it, which is what keeps a flight going for
        // as many frames as a test needs.
        setState(GameState::Active);
        log_->push_back("start");
    }
    void onStartTurn() override { log_->push_back("startTurn"); }
    void onFinishTurn() override { log_->push_back("finishTurn"); }

private:
    std::vector<std::string>* log_;
};

// A creature that writes its moves into the shared log.
class TestCreature : public RecordingBody {
public:
    TestCreature(BaseDef* def, std::vector<std::string>* log) : RecordingBody(def, nullptr), log_(log) {
        // Active does not hold up the opening of a turn; a test that wants the core to wait sets
        // Busy instead.
        setState(GameState::Active);
    }
    // The request is only recorded and no position is changed here, so tests compare the delta and
    // the delay the core asked for.
    void move(b2Vec2 delta, float extraDelay) override {
        log_->push_back("move");
        lastDelta = delta;
        lastDelay = extraDelay;
    }
    void moveFinish(b2Vec2 delta) override {
        log_->push_back("moveFinish");
        lastDelta = delta;
    }
    // Shared by move and moveFinish, so it holds the latest request of either; the log tells which
    // one it was.
    b2Vec2 lastDelta{0.0f, 0.0f};
    float lastDelay = 0.0f;

private:
    std::vector<std::string>* log_;
};

// A body that writes its frame hooks into the shared log, with the number of physics steps
// made so far, and asks for one request in each.
class FrameBody : public RecordingBody {
public:
    FrameBody(BaseDef* def, std::vector<std::string>* log, const int* steps, std::string name)
        : RecordingBody(def, nullptr), log_(log), steps_(steps), name_(std::move(name)) {
        setState(GameState::Active);
    }
    void onStartUpdate() override { record("startUpdate"); }
    void onFinishUpdate() override { record("finishUpdate"); }
    void onStartTurn() override { log_->push_back(name_ + " startTurn"); }

private:
    // The hook is logged at once, the request only when the world runs it, so the log shows how
    // long a request waits. The lambda copies the log pointer and the text instead of capturing
    // this, so running it does not depend on the body still existing.
    void record(const std::string& hook) {
        log_->push_back(name_ + " " + hook + " @" + std::to_string(*steps_));
        std::vector<std::string>* log = log_;
        std::string entry = name_ + " request after " + hook;
        addExternalAction([log, entry](AExternal*) { log->push_back(entry); });
    }

    std::vector<std::string>* log_;
    const int* steps_;
    std::string name_;
};

// The registry with a turn machine on it, logging what the machine asks of the world.
class CoreWorld : public TestWorld {
public:
    // The core gets the world's address while the members declared after it are not yet built; the
    // frame is created once all members exist.
    CoreWorld() : TestWorld(nullptr), core(this) { createFrame(kArena); }

    void win(int c) override { log.push_back("win " + std::to_string(c)); }
    void fail(int c) override { log.push_back("fail " + std::to_string(c)); }
    void enableTouches(bool on) override { log.push_back(on ? "touches on" : "touches off"); }
    void step(float dt) override {
        // The counter is the tests' only measure of physics: an update that steps twice raises it
        // by 2, one that only adopts a sequence leaves it alone.
        ++steps;
        worldStep(dt, 0.01f);
    }
    void cleanToDestoroy() override {
        log.push_back("cleanup");
        // Finished bodies are gone after this, so a test must not use its pointer to one once
        // "cleanup" is in the log.
        deleteFinishedBodies(); // the level's own clean-up
    }
    void showTutorialAnimation() override { log.push_back("hint"); }
    // Requests run immediately and receive a null argument, so an action used in these tests must
    // not dereference it. An empty action is skipped, since calling an empty std::function throws.
    void handleExternalAct(ExternalAction action) override {
        if (action)
            action(nullptr);
    }

    TestHero* addHero() {
        // There is room for one hero definition: a second call would destroy the one the first
        // hero was made with, so call this once per world.
        heroDef = std::make_unique<HeroDef>(0.5f, 0.5f, BaseUpdatableDef());
        auto* hero = new TestHero(heroDef.get(), &log);
        b2BodyDef def;
        // Box2D bodies are static by default and ignore a velocity set on them; the launch tests
        // read the velocity back, so the hero must be dynamic.
        def.type = b2_dynamicBody;
        def.position.Set(0.0f, -12.0f);
        hero->setPhysicsBody(getWorld()->CreateBody(&def));
        getPlayers().insert(hero);
        return hero;
    }
    TestCreature* addCreature(float y, CreatureType type = CreatureType::Creature) {
        // Each creature gets its own definition on the heap, whose address stays the same when the
        // vector grows.
        creatureDefs.push_back(std::make_unique<CreatureDef>(0.5f, 0.5f, type, BaseUpdatableDef()));
        auto* creature = new TestCreature(creatureDefs.back().get(), &log);
        creature->setBox2DPosition(b2Vec2(0.0f, y));
        getCreatures().insert(creature);
        return creature;
    }
    // Frames until the log gets the entry (or the limit).
    bool runUntil(const std::string& entry, int limit = 1000) {
        for (int i = 0; i < limit; ++i) {
            // The whole log is searched before each update, so an entry left from an earlier turn
            // returns true without running a frame. Clear the log first when waiting for a
            // repeated entry.
            if (std::find(log.begin(), log.end(), entry) != log.end())
                return true;
            core.update(kDt);
        }
        // The loop looks before it updates, so the last allowed frame still needs this check.
        return std::find(log.begin(), log.end(), entry) != log.end();
    }
    // Launches, flies a few frames, lands and comes to rest.
    void playTurn(
        TestHero* hero, const std::function<void()>& duringFlight = [] {}) {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(runUntil("touches on"));
        core.runPlayer(engine::Vec2(0.0f, 1.0f));
        for (int i = 0; i < 3; ++i)
            core.update(kDt);
        // The hero is still Active here, so changes made by the callback fall within the flight,
        // before the core sees a landing.
        duringFlight();
        // One update with Busy lets the core see the landing under way. Idle is then set without
        // an update, so the end of the turn plays out in the frames the caller runs next.
        hero->setState(GameState::Busy);
        core.update(kDt);
        hero->setState(GameState::Idle);
    }
    std::size_t indexOf(const std::string& entry) const {
        // Gives the first occurrence, or log.size() when there is none. Comparing with log.size()
        // therefore tests absence, and a missing entry ranks after all present ones, so an order
        // check proves the presence of its left side only.
        return std::find(log.begin(), log.end(), entry) - log.begin();
    }

    // Bodies keep this log's address and the core keeps the world's, so a CoreWorld must stay
    // where it was built.
    std::vector<std::string> log;
    int steps = 0;
    GameplayCore core;
    std::unique_ptr<HeroDef> heroDef;
    std::vector<std::unique_ptr<CreatureDef>> creatureDefs;
};

} // namespace

TEST(GameplayCoreTest, FirstFrameOnlyAdoptsThenTheOpeningStepsPhysicsTwice) {
    CoreWorld world;
    world.addHero();
    TestCreature* creature = world.addCreature(5.0f);
    // A Busy creature keeps the opening waiting for rest, which lets the single step of a plain
    // waiting frame be seen: the count goes from 2 to 3.
    creature->setState(GameState::Busy);
    world.core.start();
    world.core.update(kDt);
    EXPECT_TRUE(world.log.empty());
    EXPECT_EQ(world.steps, 0);
    world.core.update(kDt);
    EXPECT_EQ(world.log, std::vector<std::string>{"startTurn"});
    EXPECT_EQ(world.steps, 2) << "one step for the opening frame, one for the wait that begins";
    world.core.update(kDt);
    EXPECT_EQ(world.steps, 3);
    creature->setState(GameState::Active);
    world.core.update(kDt);
    EXPECT_EQ(world.log.back(), "touches on");
    EXPECT_EQ(world.steps, 5) << "the rest ends, and the turn's first wait steps again in the same frame";
}

TEST(GameplayCoreTest, LastCreatureDyingInFlightWinsAfterAdvanceAndCleanup) {
    CoreWorld world;
    TestHero* hero = world.addHero();
    TestCreature* creature = world.addCreature(5.0f);
    world.addCreature(3.0f, CreatureType::Coin);
    world.core.start();
    world.playTurn(hero, [&] { creature->setState(GameState::Finished); });
    ASSERT_TRUE(world.runUntil("win 0", 400));
    EXPECT_LT(world.indexOf("finishTurn"), world.indexOf("move"));
    EXPECT_LT(world.indexOf("move"), world.indexOf("cleanup"));
    EXPECT_LT(world.indexOf("cleanup"), world.indexOf("win 0"));
    // The log is never cleared in this test, so these counts cover the whole run, the opening turn
    // included.
    EXPECT_EQ(std::count(world.log.begin(), world.log.end(), "startTurn"), 1) << "no second turn opens";
    EXPECT_EQ(std::count(world.log.begin(), world.log.end(), "touches on"), 1);
    EXPECT_EQ(world.getCreatures().size(), 1u) << "the coin is left; it does not block the win";
}

TEST(GameplayCoreTest, WinComesTwoSecondsAfterTheDecision) {
    CoreWorld world;
    TestHero* hero = world.addHero();
    TestCreature* creature = world.addCreature(5.0f);
    world.core.start();
    world.playTurn(hero, [&] { creature->setState(GameState::Finished); });
    // Stops on the very frame that logs the clean-up, so the count below starts from there.
    ASSERT_TRUE(world.runUntil("cleanup"));
    int frames = 0;
    // The limit ends the loop if no win comes; 1000 frames are about 16.7 s and fail the check
    // below.
    while (world.indexOf("win 0") == world.log.size() && frames < 1000) {
        world.core.update(kDt);
        ++frames;
    }
    // One frame to adopt the win sequence, then 2.0 s of steps.
    EXPECT_NEAR(static_cast<float>(frames) * kDt, 2.0f + kDt, 2.5f * kDt);
}

TEST(GameplayCoreTest, FailureBeatsASimultaneousClearing) {
    CoreWorld world;
    TestHero* hero = world.addHero();
    TestCreature* creature = world.addCreature(5.0f);
    world.core.start();
    world.playTurn(hero, [&] {
        // No update runs between the two changes, so the core meets both conditions together when
        // the turn ends.
        creature->setState(GameState::Finished);
        world.core.crossFinish(1);
    });
    ASSERT_TRUE(world.runUntil("fail 0", 400));
    EXPECT_EQ(world.indexOf("win 0"), world.log.size());
}

TEST(GameplayCoreTest, CrossFinishTakesEffectAtTheEndOfTheTurn) {
    CoreWorld world;
    TestHero* hero = world.addHero();
    world.addCreature(5.0f);
    world.core.start();
    ASSERT_TRUE(world.runUntil("touches on"));
    // The life is taken at once, but its consequence waits for the end of the turn: 300 frames, or
    // 5 s, of flight bring no failure.
    world.core.crossFinish(1);
    EXPECT_EQ(world.core.getLives(), 0);
    world.core.runPlayer(engine::Vec2(0.0f, 1.0f));
    for (int i = 0; i < 300; ++i)
        world.core.update(kDt);
    EXPECT_EQ(world.indexOf("fail 0"), world.log.size()) << "the flight has not ended yet";
    EXPECT_EQ(world.indexOf("finishTurn"), world.log.size());
    hero->setState(GameState::Busy);
    world.core.update(kDt);
    hero->setState(GameState::Idle);
    ASSERT_TRUE(world.runUntil("fail 0", 400));
    EXPECT_LT(world.indexOf("cleanup"), world.indexOf("fail 0"));
}

TEST(GameplayCoreTest, ALandingBegunAndEndedInOneFrameStillEndsTheRun) {
    CoreWorld world;
    TestHero* hero = world.addHero();
    world.addCreature(5.0f);
    world.core.start();
    ASSERT_TRUE(world.runUntil("touches on"));
    world.core.runPlayer(engine::Vec2(0.0f, 1.0f));
    for (int i = 0; i < 3; ++i)
        world.core.update(kDt);
    // Shows the turn was still open before the landing, so the entry found below is due to the
    // change to Idle.
    EXPECT_EQ(world.indexOf("finishTurn"), world.log.size());
    hero->setState(GameState::Idle); // never seen Busy
    EXPECT_TRUE(world.runUntil("finishTurn", 5));
}

TEST(GameplayCoreTest, NextTurnOpensWhenCreaturesAreLeft) {
    CoreWorld world;
    TestHero* hero = world.addHero();
    world.addCreature(5.0f);
    world.core.start();
    world.playTurn(hero);
    ASSERT_TRUE(world.runUntil("cleanup"));
    // Without this the first turn's "touches on" would satisfy the wait at once. It also means
    // "startTurn" must come in a later frame than the clean-up.
    world.log.clear();
    ASSERT_TRUE(world.runUntil("touches on", 5));
    EXPECT_EQ(world.log.front(), "startTurn");
}

TEST(GameplayCoreTest, LaunchIsAtFixedSpeedAndOnlyFromIdle) {
    struct Case {
        engine::Vec2 direction;
        bool launches;
    } cases[] = {{{3.0f, 4.0f}, true}, {{30.0f, 40.0f}, true}, {{0.0f, 0.0f}, false}};
    for (const Case& c : cases) {
        CoreWorld world;
        TestHero* hero = world.addHero();
        // Both directions normalise to (0.6, 0.8), from lengths 5 and 50, and at speed 35 give
        // (21, 28). A zero vector has no direction, so the hero stays Idle. The core is not
        // started: a launch depends on the hero's state, not on an open turn.
        world.core.runPlayer(c.direction);
        if (!c.launches) {
            EXPECT_EQ(hero->getState(), GameState::Idle);
            EXPECT_EQ(hero->getBox2DVelocity(), b2Vec2(0.0f, 0.0f));
            continue;
        }
        EXPECT_EQ(hero->getState(), GameState::Active);
        EXPECT_NEAR(hero->getBox2DVelocity().x, 21.0f, 1e-4);
        EXPECT_NEAR(hero->getBox2DVelocity().y, 28.0f, 1e-4);
        world.core.runPlayer(engine::Vec2(-1.0f, 0.0f));
        EXPECT_NEAR(hero->getBox2DVelocity().x, 21.0f, 1e-4) << "a second launch in flight changes nothing";
        EXPECT_EQ(std::count(world.log.begin(), world.log.end(), "start"), 1);
    }
}

TEST(GameplayCoreTest, CreaturesNearTheLineSlideOntoItOthersStepDown) {
    CoreWorld world;
    // The creatures' finish top is at -9.75; half heights are 0.5.
    TestCreature* near = world.addCreature(-8.3f);
    TestCreature* far = world.addCreature(-8.2f);
    TestCreature* high = world.addCreature(6.0f);
    world.core.moveCreatures();
    // The creature's top is at -8.3 + 0.5 = -7.8, so it needs -1.95 to bring the top to -9.75. The
    // one at -8.2 would need -2.05 and takes the ordinary step of 1, so the limit lies between
    // those distances.
    EXPECT_NEAR(near->lastDelta.y, -9.75f - (0.5f - 8.3f), 1e-5);
    EXPECT_EQ(world.log, (std::vector<std::string>{"moveFinish", "move", "move"}));
    EXPECT_EQ(far->lastDelta, b2Vec2(0.0f, -1.0f));
    // The delay comes from the lowest creature's height, -8.3, and not from the mover's own: both
    // get about 0.553, though one stands at -8.2 and the other at 6.
    EXPECT_FLOAT_EQ(far->lastDelay, -8.3f / -15.0f);
    EXPECT_FLOAT_EQ(high->lastDelay, far->lastDelay);
}

TEST(GameplayCoreTest, TutorialShowsTheHintThenOpensTheTurn) {
    CoreWorld world;
    world.addHero();
    world.addCreature(5.0f);
    world.core.startTutorial();
    int frames = 0;
    while (world.indexOf("hint") == world.log.size() && frames < 1000) {
        world.core.update(kDt);
        ++frames;
    }
    EXPECT_NEAR(static_cast<float>(frames) * kDt, 2.5f + 2 * kDt, 1.5f * kDt);
    int stepsAtHint = world.steps;
    while (world.indexOf("touches on") == world.log.size() && frames < 1000) {
        world.core.update(kDt);
        ++frames;
    }
    // The frame count runs on from the hint, so 7.5 s is measured from the start and the hint
    // itself lasts about 5 s, or 300 frames.
    EXPECT_NEAR(static_cast<float>(frames) * kDt, 7.5f + 2 * kDt, 2.5f * kDt);
    EXPECT_EQ(world.steps, stepsAtHint + 1) << "no physics during the hint; the turn's wait steps once";
}

TEST(GameplayCoreTest, OnlyBlobsCreaturesAndBossesBlockAWin) {
    CoreWorld world;
    world.addCreature(1.0f, CreatureType::Splinter);
    world.addCreature(2.0f, CreatureType::Coin);
    // No frame has run: the answer follows from the creatures registered at the moment of asking.
    EXPECT_TRUE(world.core.isWin());
    world.addCreature(3.0f, CreatureType::Boss);
    EXPECT_FALSE(world.core.isWin());
}

TEST(GameplayCoreTest, FrameIsBroadcastStepUpdateBroadcastThenEachRequestOnce) {
    CoreWorld world;
    world.addHero();
    CreatureDef def(0.5f, 0.5f, CreatureType::Creature, BaseUpdatableDef());
    auto* body = new FrameBody(&def, &world.log, &world.steps, "c");
    body->setBox2DPosition(b2Vec2(0.0f, 5.0f));
    world.getCreatures().insert(body);
    world.core.start();
    ASSERT_TRUE(world.runUntil("touches on"));
    world.log.clear();
    const int steps = world.steps;
    // Two frames are needed to show that a request is dropped once served; one that stayed queued
    // would appear again in the second frame and add to the eight entries.
    world.core.update(kDt);
    world.core.update(kDt);
    const std::string s0 = "@" + std::to_string(steps);
    const std::string s1 = "@" + std::to_string(steps + 1);
    const std::string s2 = "@" + std::to_string(steps + 2);
    EXPECT_EQ(world.log, (std::vector<std::string>{
                             "c startUpdate " + s0,
                             "c finishUpdate " + s1,
                             "c request after startUpdate",
                             "c request after finishUpdate",
                             "c startUpdate " + s1,
                             "c finishUpdate " + s2,
                             "c request after startUpdate",
                             "c request after finishUpdate",
                         }));
}

TEST(GameplayCoreTest, BroadcastsVisitPlayersCreaturesLootsSkillsStaticsPures) {
    CoreWorld world;
    HeroDef heroDef(0.5f, 0.5f, BaseUpdatableDef());
    CreatureDef creatureDef(0.5f, 0.5f, CreatureType::Creature, BaseUpdatableDef());
    LootDef lootDef(0.5f, LootType::Hp);
    SkillDef skillDef("const");
    PureDef pureDef(1.0f, 1.0f);
    // Filed in the reverse of the broadcast order, so creation order cannot explain the result.
    world.getPures().insert(new FrameBody(&pureDef, &world.log, &world.steps, "pure"));
    // Made from the same definition as the pure, so its place in the order comes from the set it
    // is filed in.
    world.getStatics().insert(new FrameBody(&pureDef, &world.log, &world.steps, "static"));
    world.getSkills().insert(new FrameBody(&skillDef, &world.log, &world.steps, "skill"));
    world.getLoots().insert(new FrameBody(&lootDef, &world.log, &world.steps, "loot"));
    world.getCreatures().insert(new FrameBody(&creatureDef, &world.log, &world.steps, "creature"));
    world.getPlayers().insert(new FrameBody(&heroDef, &world.log, &world.steps, "player"));
    world.core.onStartTurn();
    EXPECT_EQ(world.log, (std::vector<std::string>{"player startTurn", "creature startTurn", "loot startTurn",
                                                   "skill startTurn", "static startTurn", "pure startTurn"}));
}
