/*
 * Turns a hit into short animations. `creatureHit` finds the point of contact, starts the flash,
 * squash, sparks and count from it and the body, and adds the shake for a defeat or a boss. The
 * animations it builds are handed to the screen through `addHud`, with a node of their own or with
 * none when they only change something already there. What lasts from hit to hit is the count,
 * cleared while the player aims, and the number of the latest shake.
 */
#include "fight/screen/HitEffects.h"

#include "fight/bodies/GameBodyBoss.h"
#include "fight/core/GameBody.h"
#include "fight/core/HudElement.h"
#include "fight/play/WorldPlayPresenter.h"
#include "fight/screen/ScreenPicture.h"
#include "fight/screen/WinCelebration.h"
#include "fight/screen/WorldPlayScene.h"
#include "fight/sprites/B2BaseSprite.h"

#include "actions/ActionWrapper.h"
#include "actions/InfinitySequence.h"
#include "actions/InfinitySpawn.h"
#include "actions/TimeAction.h"
#include "base/ScaledValue.h"
#include "engine/actions/EaseBackOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/base/PortableMath.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <numbers>
#include <string>

namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
// Gold on ink, the palette's reward colours.
const engine::Color4B kCountColour{255, 196, 46, 255};
const engine::Color4B kCountOutline{42, 58, 74, 255};

// A null body, a body without a sprite and a sprite of another type all come out as null here.
B2BaseSprite* spriteOf(GameBody* body) {
    return body ? dynamic_cast<B2BaseSprite*>(body->getSprite()) : nullptr;
}

} // namespace

void HitEffects::update() {
    WorldPlayPresenter* presenter = screen_.getWorldPlayPresenter();
    if (presenter && presenter->isAiming())
        hits_ = 0;
}

void HitEffects::creatureHit(GameBody* body, int, bool defeated) {
    B2BaseSprite* sprite = spriteOf(body);
    if (!sprite)
        return;
    const engine::Vec2 centre = sprite->getPosition();
    // Where the hero touched it: the creature's rim on the hero's side.
    engine::Vec2 towards{0.0f, -1.0f};
    // The direction stays straight down when there is no hero's sprite or when it sits exactly on
    // the creature's centre, where the length is 0 and cannot be divided by. Only the first player
    // is looked at.
    WorldPlayPresenter* presenter = screen_.getWorldPlayPresenter();
    if (presenter && !presenter->getPlayers().empty())
        if (B2BaseSprite* hero = spriteOf(*presenter->getPlayers().begin())) {
            const engine::Vec2 d = hero->getPosition() - centre;
            if (d.length() > 0.0f)
                towards = d * (1.0f / d.length());
        }
    const engine::Size size = sprite->engine::Node::getContentSize();
    // The contact lies half the shorter side away from the centre: a body 200 by 300 with the hero
    // straight to its left is touched 100 left of its centre.
    const engine::Vec2 contact = centre + towards * (0.5f * std::min(size.width, size.height));
    // A defeated creature's health goes with the hit, rather than showing 0 until its defeat
    // begins.
    if (defeated)
        sprite->showHp(false);
    // `flash` and `squash` look the sprite up again and use it unchecked, relying on the test at
    // the top of this method.
    flash(body);
    squash(body, towards);
    sparks(contact);
    countHit(centre + engine::Vec2{0.0f, 0.75f * size.height});
    if (defeated || dynamic_cast<GameBodyBoss*>(body))
        shake();
}

void HitEffects::heroLanding(GameBody* hero) {
    if (B2BaseSprite* sprite = spriteOf(hero))
        sprite->easeNextMove();
}

void HitEffects::fightWon() {
    WinCelebration::play(screen_);
}

void HitEffects::flash(GameBody* body) {
    B2BaseSprite* sprite = spriteOf(body);
    engine::ImageView* glow = createScreenPicture(kFlashImage, screen_.getPictureProfile());
    const engine::Size picture = glow->getContentSize();
    const engine::Size size = sprite->engine::Node::getContentSize();
    // The glow's width becomes 1.3 times the body's longer side: a picture 100 wide over a body
    // 200 by 300 is scaled by 3.9.
    if (picture.width > 0.0f)
        glow->setScale(1.3f * std::max(size.width, size.height) / picture.width);
    glow->setPosition(sprite->getPosition());
    glow->setLocalZOrder(sprite->getLocalZOrder() + 1);
    screen_.addNode(glow, WorldBaseScene::kGameLayer);
    glow->setOpacity(230);
    screen_.addHud(std::make_unique<HudElement>(glow, startedOn(glow, engine::FadeOut::create(kFlashTime))));
}

void HitEffects::squash(GameBody* body, engine::Vec2 towards) {
    // The body keeps its area: shorter along the hit, wider across it, and back.
    engine::RefPtr<B2BaseSprite> sprite(spriteOf(body));
    // The direction is reduced to the nearer axis, since the sprite is scaled only along x and y;
    // an exact diagonal counts as y.
    const bool alongX = std::abs(towards.x) > std::abs(towards.y);
    // The function keeps its own reference to the sprite, so the sprite outlives the animation
    // even if the body lets go of it first.
    auto* squashing = TimeAction::create(
        [sprite, alongX](float progress) {
            // The squash eases off with the square of the time left. It starts at 0.78 along the
            // hit and about 1.28 across; halfway `left` is 0.25, which gives 0.945 and about 1.06.
            // At the end `left` is exactly 0, so the sprite is back at a scale of 1.
            const float left = progress >= 1.0f ? 0.0f : (1.0f - progress) * (1.0f - progress);
            const float shorter = 1.0f - 0.22f * left;
            const float across = 1.0f / shorter;
            sprite->setScale(alongX ? shorter : across, alongX ? across : shorter);
            return progress >= 1.0f;
        },
        kSquashTime);
    screen_.addHud(std::make_unique<HudElement>(nullptr, squashing));
}

void HitEffects::sparks(engine::Vec2 at) {
    for (int i = 0; i < kSparks; ++i) {
        engine::ImageView* spark = createScreenPicture(kSparkImage, screen_.getPictureProfile());
        spark->setPosition(at);
        spark->setLocalZOrder(1000);
        screen_.addNode(spark, WorldBaseScene::kGameLayer);
        // The sparks part evenly, 72 degrees from one to the next for five of them. The 0.3 turns
        // the whole ring by 21.6 degrees, so that none flies exactly along an axis.
        const float angle = kTau * (static_cast<float>(i) + 0.3f) / kSparks;
        const engine::Vec2 flight =
            engine::Vec2{engine::portable::cos(angle), engine::portable::sin(angle)} * scaledValue(kSparkFlight);
        auto* flies = InfinitySpawnAnd::create({
            startedOn(spark, engine::MoveBy::create(kSparkTime, flight)),
            startedOn(spark, engine::ScaleTo::create(kSparkTime, 0.3f)),
            startedOn(spark, engine::FadeOut::create(kSparkTime)),
        });
        screen_.addHud(std::make_unique<HudElement>(spark, flies));
    }
}

void HitEffects::countHit(engine::Vec2 at) {
    ++hits_;
    // The first hit of a flight is counted but not shown.
    if (hits_ < 2)
        return;
    engine::Text* count =
        engine::Text::create("\u00D7" + std::to_string(hits_), B2BaseSprite::kFont, scaledValue(200.0f));
    count->setTextColor(kCountColour);
    // The outline is at least one pixel wide, as rounding could bring it to 0 at a small scale.
    count->enableOutline(kCountOutline, std::max(1, static_cast<int>(std::lround(scaledValue(20.0f)))));
    count->setAnchorPoint({0.5f, 0.5f});
    count->setPosition(at);
    count->setLocalZOrder(1001);
    screen_.addNode(count, WorldBaseScene::kGameLayer);
    count->setScale(1.8f);
    auto* shows = InfinitySequence::create({
        startedOn(count, engine::EaseBackOut::create(engine::ScaleTo::create(0.2f, 1.0f))),
        getDelay(0.3f),
        InfinitySpawnAnd::create({
            startedOn(count, engine::MoveBy::create(0.5f, {0.0f, scaledValue(160.0f)})),
            startedOn(count, engine::FadeOut::create(0.5f)),
        }),
    });
    count->setScale(1.8f);
    screen_.addHud(std::make_unique<HudElement>(count, shows));
}

void HitEffects::shake() {
    // The running animation keeps the number it was started with. When a second shake raises
    // `shakeNumber_` from 1 to 2, the first finds the difference on its next step and ends without
    // touching the offset or `shaking_`, which by then belong to the second.
    const int number = ++shakeNumber_;
    shaking_ = true;
    // The reach follows the arena's own scale too, so a smaller arena shakes less.
    const float reach = scaledValue(kShakeReach) * screen_.getArenaFit().scale;
    auto* shaking = TimeAction::create(
        [this, number, reach](float progress) {
            if (number != shakeNumber_)
                return true;
            const bool over = progress >= 1.0f;
            const float left = over ? 0.0f : reach * (1.0f - progress);
            // Five swings sideways and four up and down, with a reach that shrinks evenly. At a
            // quarter of the time the offset is 0.75 of the reach across and 0.45 up. The last
            // step sets it to exactly zero, so the arena does not stay displaced.
            screen_.setArenaOffset({left * engine::portable::sin(kTau * 5.0f * progress),
                                    0.6f * left * engine::portable::cos(kTau * 4.0f * progress)});
            if (over)
                shaking_ = false;
            return over;
        },
        kShakeTime);
    screen_.addHud(std::make_unique<HudElement>(nullptr, shaking));
}
