/*
 * Makes the "cleared" moment out of a banner and a fan of stars that leave from the banner's
 * middle. `play` builds the banner with its pop, hold and fade, hands it to the screen as a HUD
 * element and then calls `burst`, which adds one element per star. Nothing is kept here between
 * calls: the screen steps the animations in its own `update`, so they stand still while the fight
 * is paused.
 */
#include "fight/screen/WinCelebration.h"

#include "fight/core/HudElement.h"
#include "fight/screen/ScreenPicture.h"
#include "fight/screen/WorldPlayScene.h"
#include "fight/sprites/B2BaseSprite.h"

#include "actions/ActionWrapper.h"
#include "actions/InfinitySequence.h"
#include "actions/StepActs.h"
#include "actions/TimeAction.h"
#include "base/ScaledValue.h"
#include "engine/actions/EaseBackOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/base/PortableMath.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
constexpr float kPopTime = 0.3f;
constexpr float kFadeTime = 0.35f;
constexpr float kStarTime = 1.1f;
// Design units: the stars' speed out of the banner and how fast they fall back.
constexpr float kStarSpeed = 2200.0f;
constexpr float kStarFall = 3600.0f;

const engine::Color4B kGold{255, 196, 46, 255};
const engine::Color4B kInk{27, 47, 82, 255};
const engine::Color3B kTeal{95, 227, 210};

void burst(WorldPlayScene& screen, engine::Vec2 at) {
    for (int i = 0; i < WinCelebration::kStars; ++i) {
        engine::ImageView* star = createScreenPicture(WinCelebration::kStarImage);
        star->setPosition(at);
        star->setLocalZOrder(1999);
        star->setScale(1.8f);
        // Stars 1, 4, 7, 10 and 13 are tinted; the others keep the picture's own colour.
        if (i % 3 == 1)
            star->setColor(kTeal);
        screen.addNode(star, WorldBaseScene::kFrontLayer);
        // Fanned out upwards, a little uneven, then falling and fading.
        const float angle = 0.1f * kTau + 0.8f * kTau * 0.5f * (static_cast<float>(i) + 0.5f) /
                                              static_cast<float>(WinCelebration::kStars);
        // The factor runs 0.7, 0.8, 0.9, 1.0 and starts over, so neighbouring stars leave at
        // different speeds.
        const float speed = scaledValue(kStarSpeed) * (0.7f + 0.3f * static_cast<float>(i % 4) / 3.0f);
        const engine::Vec2 velocity{speed * engine::portable::cos(angle),
                                    speed * engine::portable::sin(angle)};
        const float fall = scaledValue(kStarFall);
        engine::RefPtr<engine::ImageView> held(star);
        auto* flight = TimeAction::create(
            [held, at, velocity, fall](float progress) {
                // Progress can pass 1 on the last step, so it is held at 1 here and in the
                // opacity. Unheld, 1.02 would give an opacity of round(-5.1) = -5, which is 251 as
                // a byte, and the star would flash up instead of vanishing.
                const float t = std::min(progress, 1.0f) * kStarTime;
                held->setPosition(at + velocity * t + engine::Vec2{0.0f, -0.5f * fall * t * t});
                held->setRotation(360.0f * t);
                held->setOpacity(
                    static_cast<std::uint8_t>(std::lround(255.0f * (1.0f - std::min(progress, 1.0f)))));
                return progress >= 1.0f;
            },
            kStarTime);
        screen.addHud(std::make_unique<HudElement>(star, flight));
    }
}

} // namespace

void WinCelebration::play(WorldPlayScene& screen) {
    const engine::Size window = screen.getWindowSize();
    // The face of the fight's opening banner, size and outline: it is open already, so a win
    // opens no face of its own for the rest of the run.
    engine::Text* banner =
        engine::Text::create(kText, B2BaseSprite::kFont, scaledValue(WorldPlayScene::kBannerSize));
    banner->setName(kBannerName);
    banner->setTextColor(kGold);
    banner->enableOutline(
        kInk, std::max(1, static_cast<int>(std::lround(scaledValue(WorldPlayScene::kBannerOutline)))));
    banner->setAnchorPoint({0.5f, 0.5f});
    // Where the fight's opening banner stood, in the arena's pixels.
    const engine::Vec2 at = screen.getArenaFit().toArena({0.5f * window.width, 0.58f * window.height});
    banner->setPosition(at);
    banner->setLocalZOrder(2000);
    screen.addNode(banner, WorldBaseScene::kFrontLayer);
    banner->setScale(0.3f);
    // The hold is what the other two steps leave of `kTime`: 1.7 - 0.3 - 0.35 = 1.05 seconds. A
    // longer pop or fade shortens it, and it must not fall below zero.
    auto* shows = InfinitySequence::create({
        startedOn(banner, engine::EaseBackOut::create(engine::ScaleTo::create(kPopTime, 1.0f))),
        getDelay(kTime - kPopTime - kFadeTime),
        startedOn(banner, engine::FadeOut::create(kFadeTime)),
    });
    banner->setScale(0.3f);
    screen.addHud(std::make_unique<HudElement>(banner, shows));
    burst(screen, at);
}
