#pragma once

#include "fight/core/AGameplayCore.h"

#include "actions/DeferredSequenceHolder.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class AGameBody;
class AWorld;
class BaseAction;
class GameBody;
class GameBodySet;

// The turn machine: runs a fight from its first frame to a win or a failure as action
// sequences, one per turn. A turn opens (start-turn broadcast, one frame, rest), waits for
// the launch and the landing, tells the bodies the turn is over, lets the creatures advance
// and removes the finished bodies; a decision step then sets the next turn, the win or the
// failure (a failure wins over a simultaneous clearing). It sees the arena only through
// `AWorld`; the level presenter owns it.
class GameplayCore final : public AGameplayCore {
public:
    // The longest a flight may last, in seconds, before the hero is brought home. The hero
    // keeps its speed (no friction, nothing lost at a bounce), and a contact that meets it at
    // under 1 unit a second across stops that part of its motion dead: a near-vertical launch
    // can so end up flying straight up and down between two walls for ever, and its turn would
    // never end. Ordinary flights are shorter: in some 390,000 flights of simulated fights on
    // every level with every aiming policy, the longest that reached its line lasted 126 s.
    static constexpr float kLongestFlight = 180.0f;
    // How long a flight must have lasted before the player may end it (`recall`).
    static constexpr float kRecallAfter = 10.0f;

    explicit GameplayCore(AWorld* world) : world_(world) {}
    GameplayCore(const GameplayCore&) = delete;
    GameplayCore& operator=(const GameplayCore&) = delete;

    void start() override;
    void startTutorial() override;
    // Steps the current sequence, then adopts a newly set one.
    void update(float dt) override;
    // Launches the hero at the fixed speed in the direction given; only an `Idle` hero.
    void runPlayer(engine::Vec2 const& direction) override;
    void crossFinish(int count) override { lives_ -= count; }
    void addCoins(int count) override { coins_ += count; }

    // Every body of the world, set by set: players, creatures, loots, skills, statics, pures.
    void forAll(const std::function<void(AGameBody*)>& function);
    void updateAll(float dt);
    void onStrartUpdate();
    void onFinishUpdate();
    void onStartTurn();
    void onFinishTurn();
    // Runs every body's queued requests, in the order of `forAll`; the queues are emptied by
    // the bodies themselves at their next broadcast.
    void handleExternalActions();
    // No blob, creature or boss is left (splinters and coins do not count).
    bool isWin();
    // A blob, a creature or a boss: the kinds a fight must clear.
    static bool isEnemy(const GameBody& body);
    void collectCoins();
    // The creatures' step towards their finish line, or onto it when they are close.
    void moveCreatures();
    // A creature whose bottom edge is less than this above its finish line steps onto it.
    static constexpr float kFinishReach = 1.0f;
    // Whether the creature's next step takes it onto the finish line, whose top is `finishTop`.
    static bool stepsOntoFinish(const GameBody& creature, float finishTop);
    // The top of the creatures' finish line.
    static float finishTopOf(const GameBody& finish);

    // How long the hero of this turn has flown, in seconds; 0 while no hero flies.
    float getFlightTime() const { return flightTime_; }
    // Ends a flight of `kRecallAfter` or more with the landing of an ordinary one; the turn then
    // goes on as after any landing. False (and nothing done) when no hero has flown that long.
    bool recall();

    int getLives() const { return lives_; }
    int getCoins() const { return coins_; }

    BaseAction* getGameplayCircle();
    BaseAction* getGameplayStepAct();
    BaseAction* getIsBusyAct();
    BaseAction* getGameplayFin();
    BaseAction* getInit(BaseAction* circle);
    BaseAction* getTurn(BaseAction* circle);
    BaseAction* getPostTurn();
    BaseAction* getPostGameplay();
    BaseAction* getGameplaySequence();
    BaseAction* getTutorialSequence();
    BaseAction* getTutorial();
    BaseAction* getWinSequence();
    BaseAction* getFailSequence();

private:
    void setGameplaySequence(BaseAction* sequence) { sequence_.setGameplaySequence(sequence); }
    bool anyBusy();
    // Ends a flight that never reaches its line with the landing of an ordinary one.
    void bringHome(GameBody* hero, float flown);
    // The landing that ends every flight: the hero stops and is put back above its line.
    bool landAtFinish(GameBody* hero);
    // The hero in flight, or none.
    GameBody* flyer();
    // `forAll` without a std::function call per body: the broadcasts run it every frame.
    template <class Function> void forEachBody(Function&& function);
    // The bodies of every set in the order of `forAll`, taken at the start of a frame (again
    // only when a set changed since): no body joins or leaves a set before the frame's
    // requests are carried out.
    void takeFrameBodies();

    AWorld* world_;
    // The frame's bodies (the sets own them), and the sum of the sets' versions they were
    // taken at.
    std::vector<GameBody*> frameBodies_;
    std::uint64_t frameVersion_ = 0;
    // The world's six sets, in the order of `forAll` (the world owns them).
    std::array<GameBodySet*, 6> frameSets_{};
    bool frameBodiesTaken_ = false;
    int lives_ = 0;
    int coins_ = 0;
    // Time flown this turn; reset when the turn opens for a launch and when the flight ends.
    float flightTime_ = 0.0f;
    DeferredSequenceHolder sequence_;
};
