#include "fight/core/GameplayCore.h"

#include "fight/core/AGameBodyPlayer.h"
#include "fight/core/AWorld.h"
#include "fight/core/FightEffects.h"
#include "fight/core/GameBody.h"

#include "actions/ActionWrapper.h"
#include "actions/InfinitySequence.h"
#include "actions/InfinitySpawn.h"
#include "actions/LambdaAction.h"
#include "actions/StepActs.h"
#include "data/CreatureType.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace {

constexpr float kTutorialDelay = 2.5f;
constexpr float kTutorialHintTime = 5.0f;
constexpr float kResultDelay = 2.0f;
constexpr float kMoveDelayDivider = -15.0f;

// Runs the circle every frame until the condition is done.
BaseAction* waitFor(BaseAction* circle, BaseAction* condition) {
    return InfinitySpawnOr::create({circle, condition});
}

bool isCreatureKind(const GameBody* body, CreatureType type) {
    return body->getSubType() == static_cast<int32_t>(type);
}

} // namespace

using StepActs::forever;
using StepActs::once;

void GameplayCore::start() {
    lives_ = 1;
    coins_ = 0;
    setGameplaySequence(getGameplaySequence());
}

void GameplayCore::startTutorial() {
    lives_ = 1;
    coins_ = 0;
    setGameplaySequence(getTutorialSequence());
}

void GameplayCore::update(float dt) {
    sequence_.update(dt);
}

void GameplayCore::runPlayer(engine::Vec2 const& direction) {
    GameBodySet& players = world_->getPlayers();
    float length = direction.length();
    // A zero, infinite or undefined aim has no direction to launch in.
    if (players.empty() || !std::isfinite(length) || length <= 0.0f)
        return;
    GameBody* hero = *players.begin();
    auto* player = dynamic_cast<AGameBodyPlayer*>(hero);
    if (!player || hero->getState() != GameState::Idle)
        return;
    engine::Vec2 velocity = direction * (AGameBodyPlayer::kPlayerVelocity / length);
    hero->applyLinearImpulse(b2Vec2(velocity.x, velocity.y));
    player->start();
}

template <class Function> void GameplayCore::forEachBody(Function&& function) {
    // Insertions during a pass keep the set's iterators valid; nothing is removed until the
    // cleanup step of the turn.
    for (GameBodySet* set : {&world_->getPlayers(), &world_->getCreatures(), &world_->getLoots(),
                             &world_->getSkills(), &world_->getStatics(), &world_->getPures()})
        for (GameBody* body : *set)
            function(body);
}

void GameplayCore::forAll(const std::function<void(AGameBody*)>& function) {
    forEachBody([&function](GameBody* body) { function(body); });
}

void GameplayCore::updateAll(float dt) {
    forEachBody([dt](AGameBody* body) { body->update(dt); });
}

void GameplayCore::onStrartUpdate() {
    forEachBody([](AGameBody* body) { body->startUpdate(); });
}

void GameplayCore::onFinishUpdate() {
    forEachBody([](AGameBody* body) { body->finishUpdate(); });
}

void GameplayCore::onStartTurn() {
    forEachBody([](AGameBody* body) { body->startTurn(); });
}

void GameplayCore::onFinishTurn() {
    forEachBody([](AGameBody* body) { body->finishTurn(); });
}

void GameplayCore::takeFrameBodies() {
    // The world's sets are its own for its whole life, so where they are is asked once.
    if (!frameBodiesTaken_)
        frameSets_ = {&world_->getPlayers(), &world_->getCreatures(), &world_->getLoots(),
                      &world_->getSkills(),  &world_->getStatics(),   &world_->getPures()};
    // A set's version only grows, so their sum tells whether any set changed.
    std::uint64_t version = 0;
    for (const GameBodySet* set : frameSets_)
        version += set->getVersion();
    if (frameBodiesTaken_ && version == frameVersion_)
        return;
    frameBodies_.clear();
    forEachBody([this](GameBody* body) { frameBodies_.push_back(body); });
    frameVersion_ = version;
    frameBodiesTaken_ = true;
}

void GameplayCore::handleExternalActions() {
    forEachBody([this](GameBody* body) {
        if (!body->hasExternalActions())
            return;
        for (const ExternalAction& action : body->getExternalActions())
            world_->handleExternalAct(action);
    });
}

bool GameplayCore::isEnemy(const GameBody& body) {
    return isCreatureKind(&body, CreatureType::Blob) || isCreatureKind(&body, CreatureType::Creature) ||
           isCreatureKind(&body, CreatureType::Boss);
}

bool GameplayCore::isWin() {
    for (GameBody* body : world_->getCreatures())
        if (isEnemy(*body))
            return false;
    return true;
}

void GameplayCore::collectCoins() {
    // A coin's collection is its reaction to being hit, which has no state check of its own.
    for (GameBody* body : GameBodySet(world_->getCreatures()))
        if (isCreatureKind(body, CreatureType::Coin))
            body->onAttackWithDamage(GameValuesMap());
}

void GameplayCore::moveCreatures() {
    GameBody* finish = world_->getCreatureFinish();
    GameBodySet& creatures = world_->getCreatures();
    if (!finish || creatures.empty())
        return;
    const float finishTop = finishTopOf(*finish);
    float lowest = (*creatures.begin())->getBox2DPosition().y;
    for (GameBody* body : creatures)
        if (body->getBox2DPosition().y < lowest)
            lowest = body->getBox2DPosition().y;
    for (GameBody* body : GameBodySet(creatures)) {
        const float y = body->getBox2DPosition().y;
        const float h = body->getBox2DSize().y;
        if (stepsOntoFinish(*body, finishTop))
            body->moveFinish(b2Vec2(0.0f, finishTop - (h + y)));
        else
            body->move(b2Vec2(0.0f, -1.0f), lowest / kMoveDelayDivider);
    }
}

bool GameplayCore::stepsOntoFinish(const GameBody& creature, float finishTop) {
    return creature.getBox2DPosition().y - creature.getBox2DSize().y - kFinishReach < finishTop;
}

float GameplayCore::finishTopOf(const GameBody& finish) {
    return finish.getBox2DPosition().y + finish.getBox2DSize().y;
}

bool GameplayCore::anyBusy() {
    for (GameBodySet* set : {&world_->getCreatures(), &world_->getPlayers()})
        for (GameBody* body : *set)
            if (body->getState() == GameState::Busy)
                return true;
    return false;
}

BaseAction* GameplayCore::getGameplayCircle() {
    // The broadcasts of `forAll`, walking the frame's bodies in a vector instead of the sets.
    return LambdaAction::create([this](float dt) {
        takeFrameBodies();
        // Quiet bodies (most of an arena) are passed over until something changes them.
        for (GameBody* body : frameBodies_)
            if (!body->isQuiet() && body->hasStartWork())
                body->startUpdate();
        world_->step(dt);
        // Each body's update and finish in one walk: neither touches another body's velocity or
        // hooks, and a body queues requests only on itself, so this is the order of two walks
        // (and of the look for requests after them), at the cost of one.
        bool requests = false;
        for (GameBody* body : frameBodies_) {
            if (body->isQuiet())
                continue;
            if (body->hasUpdateWork())
                body->update(dt);
            if (body->hasFinishWork())
                body->finishUpdate();
            body->takeQuiet();
            if (body->hasExternalActions())
                requests = true;
        }
        assert(requests == std::any_of(frameBodies_.begin(), frameBodies_.end(),
                                       [](const GameBody* body) { return body->hasExternalActions(); }));
        // Carrying requests out may add bodies, which the sets' walk then meets in order.
        if (requests)
            handleExternalActions();
        return false;
    });
}

BaseAction* GameplayCore::getGameplayStepAct() {
    return LambdaAction::create([this](float dt) {
        takeFrameBodies();
        world_->step(dt);
        for (GameBody* body : frameBodies_)
            body->update(dt);
        return false;
    });
}

BaseAction* GameplayCore::getIsBusyAct() {
    return LambdaAction::create([this](float) { return !anyBusy(); });
}

BaseAction* GameplayCore::getGameplayFin() {
    // The run ends when the hero is busy landing. A landing with nothing to play can begin and
    // end inside one frame's update, so a hero seen flying and then neither flying nor busy has
    // ended its run too; otherwise the turn would wait for ever. So would a flight on a closed
    // path: past the longest ordinary flight the hero is brought home.
    return LambdaAction::create([this, flying = false](float dt) mutable {
        GameBody* hero = nullptr;
        for (GameBody* body : world_->getPlayers()) {
            if (body->getState() == GameState::Busy) {
                flightTime_ = 0.0f;
                return true;
            }
            if (body->getState() == GameState::Active)
                hero = body;
        }
        if (!hero) {
            if (flying)
                flightTime_ = 0.0f;
            return flying;
        }
        flying = true;
        flightTime_ += dt;
        if (flightTime_ > kLongestFlight)
            bringHome(hero, flightTime_);
        return false;
    });
}

GameBody* GameplayCore::flyer() {
    for (GameBody* body : world_->getPlayers())
        if (body->getState() == GameState::Active)
            return body;
    return nullptr;
}

bool GameplayCore::recall() {
    GameBody* hero = flyer();
    if (!hero || flightTime_ < kRecallAfter)
        return false;
    engine::logAt(engine::LogLevel::Info, "turn: the hero is recalled after %.1f s of flight", flightTime_);
    if (!landAtFinish(hero))
        return false;
    // The flight is over; the turn learns it at its next frame.
    flightTime_ = 0.0f;
    return true;
}

void GameplayCore::bringHome(GameBody* hero, float flown) {
    GameBody* finish = world_->getPlayerFinish();
    assert(finish);
    if (!finish) {
        engine::logOnce(engine::LogLevel::Warning,
                        "turn: the hero flies on; there is no finish line to land it on");
        return;
    }
    engine::logAt(engine::LogLevel::Warning,
                  "turn: the hero flew %.0f s without reaching its finish line; it lands there now", flown);
    landAtFinish(hero);
}

bool GameplayCore::landAtFinish(GameBody* hero) {
    GameBody* finish = world_->getPlayerFinish();
    if (!finish) {
        engine::logOnce(engine::LogLevel::Warning, "turn: no finish line to land the hero on");
        return false;
    }
    hero->onStatic(finish);
    return true;
}

BaseAction* GameplayCore::getInit(BaseAction* circle) {
    return InfinitySequence::create({
        once([this] {
            onStartTurn();
            handleExternalActions();
        }),
        InfinitySpawnOr::create({circle, once([] {})}),
        waitFor(circle, getIsBusyAct()),
    });
}

BaseAction* GameplayCore::getTurn(BaseAction* circle) {
    return InfinitySequence::create({
        once([this] {
            flightTime_ = 0.0f;
            world_->enableTouches(true);
        }),
        waitFor(circle, getGameplayFin()),
        waitFor(circle, getIsBusyAct()),
        getPostTurn(),
        waitFor(circle, getIsBusyAct()),
        once([this] { moveCreatures(); }),
        waitFor(circle, getIsBusyAct()),
        once([this] { world_->cleanToDestoroy(); }),
    });
}

BaseAction* GameplayCore::getPostTurn() {
    return once([this] {
        onFinishTurn();
        handleExternalActions();
    });
}

BaseAction* GameplayCore::getPostGameplay() {
    return once([this] {
        if (lives_ <= 0)
            setGameplaySequence(getFailSequence());
        else if (isWin())
            setGameplaySequence(getWinSequence());
        else
            setGameplaySequence(getGameplaySequence());
    });
}

BaseAction* GameplayCore::getGameplaySequence() {
    BaseAction* circle = getGameplayCircle();
    return InfinitySequence::create({getInit(circle), getTurn(circle), getPostGameplay()});
}

BaseAction* GameplayCore::getTutorialSequence() {
    BaseAction* circle = getGameplayCircle();
    return InfinitySequence::create(
        {getInit(circle), getDelay(kTutorialDelay), getTutorial(), getTurn(circle), getPostGameplay()});
}

BaseAction* GameplayCore::getTutorial() {
    return InfinitySequence::create({
        once([this] { world_->showTutorialAnimation(); }),
        getDelay(kTutorialHintTime),
    });
}

BaseAction* GameplayCore::getWinSequence() {
    return InfinitySequence::create({
        InfinitySpawnOr::create({getGameplayStepAct(), getIsBusyAct()}),
        once([this] {
            if (AFightEffects* effects = FightEffects::sink())
                effects->fightWon();
            collectCoins();
        }),
        InfinitySpawnOr::create({getGameplayStepAct(), getIsBusyAct()}),
        once([this] { handleExternalActions(); }),
        InfinitySpawnOr::create({getGameplayStepAct(), getDelay(kResultDelay)}),
        once([this] { world_->win(coins_); }),
        forever(),
    });
}

BaseAction* GameplayCore::getFailSequence() {
    return InfinitySequence::create({
        InfinitySpawnOr::create({getGameplayStepAct(), getDelay(kResultDelay)}),
        once([this] { world_->fail(coins_); }),
        forever(),
    });
}
