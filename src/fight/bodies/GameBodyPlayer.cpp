#include "fight/bodies/GameBodyPlayer.h"

#include "fight/bodies/BodyActs.h"
#include "fight/core/AB2BaseSprite.h"
#include "fight/core/FightEffects.h"
#include "fight/sprites/SSAnimate.h"

#include "actions/ActionWrapper.h"
#include "actions/InfinitySequence.h"
#include "actions/LambdaAction.h"
#include "data/StaticType.h"

#include <box2d/b2_body.h>

#include <cmath>

GameBodyPlayer::GameBodyPlayer(BaseDef* def, AB2BaseSprite* sprite) : GameBody(def, sprite) {
    useFrameHooks(false, false);
    spinAnimation_.reset(sprite->getSSAnimation("spin"));
    setState(GameState::Idle);
    setGameplayAction(InfinitySequence::create({
        BodyActs::once([this] {
            hideAll();
            show("main");
        }),
        getSprite()->fadeIn("main", 0.25f),
        BodyActs::forever(),
    }));
}

GameBodyPlayer::~GameBodyPlayer() = default;

void GameBodyPlayer::show(const std::string& part) {
    getSprite()->visible(part, true);
}

void GameBodyPlayer::showSpin(float fraction) {
    if (spinAnimation_)
        spinAnimation_->setCurrentProgress(fraction);
}

void GameBodyPlayer::showSpinTurns(float turns) {
    // Without a dial to show (a fight without art) there is no frame to work out.
    if (spinAnimation_)
        spinAnimation_->setCurrentProgress(std::fmod(turns, 1.0f));
}

void GameBodyPlayer::hideAll() {
    for (const char* part : {"main", "spin", "in", "out"})
        getSprite()->visible(part, false);
}

void GameBodyPlayer::getReady() {
    // Only a hero at rest takes aim: replacing a landing would leave the hero busy for good.
    if (getState() != GameState::Idle)
        return;
    setGameplayAction(InfinitySequence::create({
        BodyActs::once([this] {
            hideAll();
            show("in");
        }),
        BodyActs::playOnce(getSprite(), "in"),
        BodyActs::once([this] {
            hideAll();
            show("spin");
        }),
    }));
}

void GameBodyPlayer::turn(float angle) {
    // The sum is rounded to single precision before the wrap, as the dial's frames expect.
    const float shifted = static_cast<float>(static_cast<double>(angle) + 4.71238898038469);
    const float fraction = static_cast<float>(std::fmod(shifted, 6.2831855f) / 6.283185307179586);
    showSpin(fraction);
}

void GameBodyPlayer::start() {
    // The velocity change measured at the end of this update is then the whole launch.
    setStartUpdateVelocity(b2Vec2(0.0f, 0.0f));
    setState(GameState::Active);
    setGameplayAction(getJumpAct());
}

BaseAction* GameBodyPlayer::getJumpAct() {
    return InfinitySequence::create({
        BodyActs::once([this] {
            hideAll();
            show("spin");
            spinProgress_ = 0.0f;
        }),
        BodyActs::everyStep([this](float dt) {
            const float speed = getBox2DVelocity().Length();
            spinProgress_ += dt * getAngularVelocity(speed);
            showSpinTurns(spinProgress_);
        }),
    });
}

float GameBodyPlayer::getAngularVelocity(float speed) {
    return kSpinSpeed * std::sqrt(speed / kPlayerVelocity);
}

BaseAction* GameBodyPlayer::getEndTurnSequence(b2Vec2 target) {
    return InfinitySequence::create({
        BodyActs::once([this, target] {
            if (AFightEffects* effects = FightEffects::sink())
                effects->heroLanding(this);
            setBox2DPosition(target);
            show("spin");
        }),
        // Spins on at the fixed rate until the frame reaches the half turn, and stops there. A
        // step that lands exactly on the half turn stops too: otherwise a frame time that
        // divides the half turn (0.1 s, 0.2 s from a standing start) would spin for ever and
        // the turn would never end.
        LambdaAction::create([this](float dt) {
            const float step = dt * kSpinSpeed;
            const float fraction = std::fmod(spinProgress_, 1.0f);
            if (fraction < 0.5f && fraction + step >= 0.5f) {
                showSpin(0.5f);
                return true;
            }
            spinProgress_ += step;
            showSpinTurns(spinProgress_);
            return false;
        }),
        BodyActs::once([this] {
            hideAll();
            show("out");
        }),
        BodyActs::playOnce(getSprite(), "out"),
        BodyActs::once([this] { setState(GameState::Idle); }),
    });
}

void GameBodyPlayer::update(float dt) {
    const GameState state = getState();
    if (state == GameState::Active || state == GameState::Busy) {
        GameBody::update(dt);
        // A flying or landing hero advances its sequence twice per frame.
        if (BaseAction* action = getGameplayAction())
            action->step(dt);
    } else {
        // While idle the hero still adopts a newly set sequence, so "in" plays during the aim.
        stepGameplayAction(dt);
    }
}

void GameBodyPlayer::onCreature(GameBody* creature) {
    if (creature)
        creature->attackWithDamage(getDamage());
}

void GameBodyPlayer::onStatic(GameBody* body) {
    if (!body || body->getSubType() != static_cast<int32_t>(StaticType::Finish))
        return;
    setState(GameState::Busy);
    if (b2Body* physics = getPhysicsBody())
        physics->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
    const b2Vec2 finish = body->getBox2DPosition();
    const float finishHalfHeight = body->getBox2DSize().y;
    const float heroHeight = getBox2DSize().y * 4.0f;
    const float y = finish.y + finishHalfHeight * 0.5f + heroHeight * 0.5f + heroHeight * 0.1f;
    setGameplayAction(getEndTurnSequence(b2Vec2(getBox2DPosition().x, y)));
}
