/*
 * Lays out three capsules in a row, for the name, the coins and the creatures, and keeps the two
 * numbers current. `coinLanded` only raises the landed total and starts the bump; `update` then
 * moves the shown number towards that total at its own pace and recounts the undefeated enemies.
 * `init` makes the children that `update` and `coinTarget` use without a null check. Lengths are
 * kept in design units and go through `scaledValue` on their way to the nodes.
 */
#include "fight/screen/FightTopBar.h"

#include "fight/core/GameBody.h"
#include "fight/core/GameplayCore.h"
#include "fight/play/WorldPlayPresenter.h"
#include "fight/screen/ScreenPicture.h"
#include "fight/sprites/B2BaseSprite.h"

#include "base/ScaledValue.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cctype>

namespace {

// Design units: the capsules' height, their places along the bar, the gap between them.
constexpr float kHeight = 200.0f;
constexpr float kNameWidth = 1000.0f;
constexpr float kShortestNameWidth = 560.0f;
constexpr float kCounterWidth = 600.0f;
constexpr float kGap = 50.0f;
constexpr float kFontSize = 110.0f;
constexpr float kIconSize = 150.0f;
constexpr float kBumpTime = 0.2f;
const engine::Color4B kWhite{255, 255, 255, 255};

} // namespace

FightTopBar* FightTopBar::create(engine::Vec2 topLeft, const std::string& levelId, float right) {
    auto* bar = new FightTopBar();
    return engine::autoreleasedIfInitialised(bar, bar->init(topLeft, levelId, right));
}

std::string FightTopBar::levelName(const std::string& levelId) {
    const std::size_t dot = levelId.rfind('.');
    std::string last = dot == std::string::npos ? levelId : levelId.substr(dot + 1);
    // The size check keeps a bare "level" away from `stoi`, which throws when it finds no digits.
    // That id, and one such as "level3b", goes on to the capitals below. The number's leading
    // zeros are lost in `stoi`, so "level03" gives 3.
    if (last.rfind("level", 0) == 0 && last.size() > 5 &&
        std::all_of(last.begin() + 5, last.end(), [](unsigned char c) { return std::isdigit(c); }))
        return "LEVEL " + std::to_string(std::stoi(last.substr(5)));
    std::transform(last.begin(), last.end(), last.begin(), [](unsigned char c) { return std::toupper(c); });
    return last;
}

bool FightTopBar::init(engine::Vec2 topLeft, const std::string& levelId, float right) {
    if (!Widget::init())
        return false;
    // Each counter brings the gap before it: 2 * (50 + 600) = 1300 design units.
    const float counters = 2 * (kGap + kCounterWidth);
    // The floor keeps the division below from dividing by a scale of 0.
    const float unit = std::max(scaledValue(1.0f), 1e-6f);
    const float room = (right - topLeft.x) / unit - counters;
    // With 2000 design units up to `right`, 700 are left for the name and it takes them all. With
    // 1500 only 200 are left, so the name stays at 560 and the bar of 1860 is drawn at 1500 /
    // 1860, about 0.81.
    const float nameWidth = std::clamp(room, kShortestNameWidth, kNameWidth);
    setAnchorPoint({0.0f, 1.0f});
    setContentSize({scaledValue(nameWidth + counters), scaledValue(kHeight)});
    setPosition(topLeft);
    // Narrower still, the whole bar is drawn smaller.
    if (room < nameWidth)
        setScale(std::max(0.1f, (room + counters) / (nameWidth + counters)));

    engine::ImageView* name = addCapsule(0.0f, nameWidth);
    name_ = addText(name, levelName(levelId), 70.0f);

    engine::ImageView* coins = addCapsule(nameWidth + kGap, kCounterWidth);
    coinIcon_ = createScreenPicture(kCoinImage);
    coinIcon_->setAnchorPoint({0.5f, 0.5f});
    // A picture without height is divided by 1 instead of 0.
    coinIcon_->setScale(scaledValue(kIconSize) / std::max(1.0f, coinIcon_->getContentSize().height));
    coinIcon_->setPosition(coins->getPosition() +
                           engine::Vec2{scaledValue(110.0f), scaledValue(0.5f * kHeight)});
    addChild(coinIcon_);
    coins_ = addText(coins, "0", 220.0f);

    engine::ImageView* creatures = addCapsule(nameWidth + 2 * kGap + kCounterWidth, kCounterWidth);
    engine::ImageView* blob = createScreenPicture(kCreatureImage);
    blob->setAnchorPoint({0.5f, 0.5f});
    blob->setScale(scaledValue(kIconSize) / std::max(1.0f, blob->getContentSize().height));
    blob->setPosition(creatures->getPosition() +
                      engine::Vec2{scaledValue(110.0f), scaledValue(0.5f * kHeight)});
    addChild(blob);
    // Empty until the first `update` with a presenter: `creaturesLeft_` starts at -1, so even a
    // count of 0 differs from it and is written.
    creatures_ = addText(creatures, "", 220.0f);
    return true;
}

engine::ImageView* FightTopBar::addCapsule(float left, float width) {
    engine::ImageView* capsule = createScreenPicture(kCapsuleImage);
    const engine::Size size = capsule->getContentSize();
    capsule->setAnchorPoint({0.0f, 0.0f});
    capsule->setPosition(scaledValue(left), 0.0f);
    // Width and height are scaled apart, so one picture serves capsules of different widths. A
    // picture without a size keeps its scale, as there is nothing to divide by.
    if (size.width > 0.0f && size.height > 0.0f)
        capsule->setScale(scaledValue(width) / size.width, scaledValue(kHeight) / size.height);
    addChild(capsule);
    return capsule;
}

engine::Text* FightTopBar::addText(engine::Node* capsule, const std::string& text, float left) {
    engine::Text* label = engine::Text::create(text, B2BaseSprite::kFont, scaledValue(kFontSize));
    label->setTextColor(kWhite);
    label->setAnchorPoint({0.0f, 0.5f});
    // The capsule is stretched to its width; the text and icons are not, so they go over it,
    // in the bar.
    const engine::Vec2 at =
        capsule->getPosition() + engine::Vec2{scaledValue(left), scaledValue(0.5f * kHeight)};
    label->setPosition(at);
    addChild(label);
    return label;
}

// The icon is placed from the bar's bottom left corner, so the bar's height comes off before
// scaling. For a bar at (100, 1000), 200 high and drawn at 0.5, an icon at (720, 100) gives (460,
// 950).
engine::Vec2 FightTopBar::coinTarget() const {
    // The bar hangs from its top left corner.
    return getPosition() +
           (coinIcon_->getPosition() - engine::Vec2{0.0f, getContentSize().height}) * getScaleX();
}

// A negative amount adds nothing, so the landed total never falls. A landing during a bump starts
// the bump again from its full time.
void FightTopBar::coinLanded(int amount) {
    landedCoins_ += std::max(0, amount);
    bumpLeft_ = kBumpTime;
}

void FightTopBar::update(float dt, WorldPlayPresenter* presenter) {
    if (shownCoins_ < landedCoins_) {
        countClock_ += dt;
        // A long frame counts several coins and keeps the rest of its time: 0.2 seconds show two
        // coins and leave 0.04 on the clock.
        while (countClock_ >= kCountStep && shownCoins_ < landedCoins_) {
            countClock_ -= kCountStep;
            ++shownCoins_;
        }
        coins_->setString(std::to_string(shownCoins_));
    } else {
        // Time left over from a finished count is dropped, so the next coins do not start with
        // part of a step already run.
        countClock_ = 0.0f;
    }
    bumpLeft_ = std::max(0.0f, bumpLeft_ - dt);
    // The bump shrinks evenly from 1.35 to 1; with 0.1 seconds left it is 1.175.
    const float bump = 1.0f + 0.35f * (bumpLeft_ / kBumpTime);
    coins_->setScale(bump);
    // The scale is worked out anew from the icon's resting size, so bumps do not pile up from
    // frame to frame.
    coinIcon_->setScale(scaledValue(kIconSize) / std::max(1.0f, coinIcon_->getContentSize().height) * bump);

    if (!presenter)
        return;
    int left = 0;
    for (GameBody* body : presenter->getCreatures())
        if (GameplayCore::isEnemy(*body) && !body->isDefeated())
            ++left;
    // The label's text is replaced only when the number changes, not on each frame.
    if (left != creaturesLeft_) {
        creaturesLeft_ = left;
        creatures_->setString(std::to_string(left));
    }
}
