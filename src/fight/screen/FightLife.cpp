#include "fight/screen/FightLife.h"

#include "fight/core/GameBody.h"
#include "fight/core/GameplayCore.h"
#include "fight/play/WorldPlayPresenter.h"
#include "fight/screen/FightArrow.h"
#include "fight/screen/WorldPlayScene.h"
#include "fight/sprites/B2BaseSprite.h"

#include "engine/base/PortableMath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

B2BaseSprite* spriteOf(GameBody* body) {
    return body ? dynamic_cast<B2BaseSprite*>(body->getSprite()) : nullptr;
}

} // namespace

void FightLife::update(float dt) {
    WorldPlayPresenter* presenter = screen_.getWorldPlayPresenter();
    if (!presenter)
        return;
    time_ += dt;
    // The player drags an aim: the arrow shows only then.
    const bool aiming = presenter->isAiming() && screen_.getArrow() && screen_.getArrow()->isVisible();
    float heroX = 0.0f;
    bool heroSeen = false;
    for (GameBody* hero : presenter->getPlayers()) {
        if (B2BaseSprite* sprite = spriteOf(hero)) {
            heroX = sprite->getPosition().x;
            heroSeen = true;
        }
        live(hero, true, aiming, heroX, dt);
    }
    for (GameBody* body : presenter->getCreatures())
        if (GameplayCore::isEnemy(*body))
            live(body, false, aiming && heroSeen, heroX, dt);
}

void FightLife::live(GameBody* body, bool hero, bool aiming, float heroX, float dt) {
    B2BaseSprite* sprite = spriteOf(body);
    if (!sprite)
        return;
    B2BaseSprite::Life& life = sprite->life();
    if (life.phase < 0.0f) {
        // The golden ratio's steps spread the bodies' breaths evenly, however many there are.
        life.phase = std::fmod(0.618034f * static_cast<float>(seen_++), 1.0f);
        life.lastBlinkAt = std::fmod(time_ + life.phase * kBlinkEvery, kBlinkEvery);
    }
    const GameState state = body->getState();
    // A creature whose health is gone waits for the end of the turn to leave: it lives no more.
    const bool standing =
        hero ? state == GameState::Idle && !aiming
             : state != GameState::Busy && state != GameState::Finished && body->getHealthPoints() >= 1.0f;
    // The art's own idle loop breathes already; the view breathes the bodies it leaves still.
    const bool breathes = standing && !sprite->isAnimated("idle");

    float breath = 0.0f;
    if (breathes)
        breath = kBreath * engine::portable::sin(kTau * (time_ / kBreathTime + life.phase));
    float lean = 0.0f;
    if (!hero && standing) {
        float target = 0.0f;
        if (aiming && BaseSprite::PTM_RATIO > 0) {
            const float side =
                (heroX - sprite->getPosition().x) / (kLeanReach * static_cast<float>(BaseSprite::PTM_RATIO));
            target = kLean * std::clamp(side, -1.0f, 1.0f);
        }
        lean = life.lean + (target - life.lean) * std::min(1.0f, dt * kLeanRate);
        if (std::abs(lean) < 0.01f)
            lean = 0.0f;
    }
    life.lean = lean;
    sprite->setPose(1.0f + breath, 1.0f / (1.0f + breath), lean);

    // A blink falls due once a cycle; it shuts the eyes as soon as the art has a picture for
    // the frame shown (a still at once, a breath at its frame with a shut-eyed twin) and holds
    // them shut for the blink's moment.
    const float blinkAt = std::fmod(time_ + life.phase * kBlinkEvery, kBlinkEvery);
    if (blinkAt < life.lastBlinkAt)
        life.blinkDue = true;
    life.lastBlinkAt = blinkAt;
    if (!standing) {
        life.blinkDue = false;
        life.shutLeft = 0.0f;
    } else if (life.blinkDue && life.shutLeft <= 0.0f && sprite->canBlink()) {
        life.blinkDue = false;
        life.shutLeft = kBlinkTime;
    }
    sprite->blink(life.shutLeft > 0.0f);
    life.shutLeft = std::max(0.0f, life.shutLeft - dt);
}
