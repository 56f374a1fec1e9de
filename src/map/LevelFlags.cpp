/*
 * Decorates the flags of an already built map and animates one of them. The constructor walks the
 * levels in play order, numbers their flags and picks the next one; everything after that hangs on
 * nextFlag_, without which pointFrom and update do nothing. Each update first moves the flag from
 * its remembered height, then places the edge arrow from the flag's new position.
 */
#include "map/LevelFlags.h"

#include "map/GameMapPresenter.h"
#include "map/UnitKinds.h"
#include "map/UnitView.h"

#include "fight/screen/ScreenPicture.h"

#include "base/GameIds.h"
#include "base/ScaledValue.h"
#include "engine/base/PortableMath.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "resources/PlayerProgressResource.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The flag's cloth, where the badge goes, as fractions of the flag's picture (from its
// lower left corner).
constexpr float kClothX = 0.753f;
// Also the height on the flag that the edge arrow aims at.
constexpr float kClothY = 0.758f;
// Ink, as the palette has it for text on light.
constexpr engine::Color4B kInk{42, 58, 74, 255};

engine::Button* flagPicture(const LevelUnit& level) {
    // The cast gives null for a level without a view or with another kind of view, and the
    // constructor then skips that level.
    auto* view = dynamic_cast<UnitView*>(level.getView());
    return view ? view->getButton("main") : nullptr;
}

} // namespace

std::vector<std::string> LevelFlags::levelOrder(const std::map<std::string, std::string>& levels) {
    std::vector<std::string> out;
    if (levels.count(GameIds::kTutorialLevel))
        out.push_back(GameIds::kTutorialLevel);
    // The map iterates its ids in text order, so an id "10" comes before "2".
    for (const auto& [id, file] : levels)
        if (id != GameIds::kTutorialLevel)
            out.push_back(id);
    return out;
}

LevelFlags::LevelFlags(const GameMapPresenter& presenter, const PlayerProgressResource& progress,
                       const std::map<std::string, std::string>& levels) {
    const std::vector<std::string> order = levelOrder(levels);
    std::map<std::string, const LevelUnit*> onMap;
    // Should two units carry the same level id, try_emplace keeps the first.
    for (const auto& unit : presenter.getUnits())
        if (const auto* level = dynamic_cast<const LevelUnit*>(unit.get()))
            onMap.try_emplace(level->getLevelId(), level);
    int number = 0;
    for (const std::string& id : order) {
        // Counted before the flag is looked up, so a level without a picture still uses its
        // number: if the second of three has none, the flags read 1 and 3.
        if (id != GameIds::kTutorialLevel)
            ++number;
        const auto found = onMap.find(id);
        engine::Button* flag = found == onMap.end() ? nullptr : flagPicture(*found->second);
        if (!flag)
            continue;
        // Children of the flag fade and shrink with it when its level is won.
        flag->setCascadeOpacityEnabled(true);
        if (id != GameIds::kTutorialLevel && found->second->getTemplateId() == kFlagTemplate)
            addNumber(*flag, std::to_string(number), id);
        // Only levels with a picture get this far, so the next level always has a flag to mark.
        // Once an id is stored, later levels are not asked for their progress.
        if (nextLevelId_.empty() && progress.getLevelProgress(id).state != LevelState::Success) {
            nextLevelId_ = id;
            markNext(*flag);
        }
    }
}

void LevelFlags::addNumber(engine::Button& flag, const std::string& number, const std::string& levelId) {
    const engine::Size size = flag.getContentSize();
    const engine::Vec2 cloth{kClothX * size.width, kClothY * size.height};
    engine::ImageView* badge = createScreenPicture(kBadgeImage, "map");
    badge->setAnchorPoint({0.5f, 0.5f});
    badge->setPosition(cloth);
    badge->setCascadeOpacityEnabled(true);
    flag.addChild(badge);
    // Two digits need smaller type to fit the badge: "9" is set at 150 design units, "10" at 120.
    engine::Text* label =
        engine::Text::create(number, kNumberFont, scaledValue(number.size() > 1 ? 120.0f : 150.0f));
    label->setTextColor(kInk);
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(cloth);
    flag.addChild(label);
    numbers_[levelId] = label;
}

void LevelFlags::markNext(engine::Button& flag) {
    nextFlag_ = &flag;
    // The resting height is read once, before any hop. Each update sets the height from it rather
    // than adding to the current one, so hops do not drift.
    baseY_ = flag.getPosition().y;
    const engine::Size size = flag.getContentSize();
    nextMark_ = createScreenPicture(kNextImage, "map");
    nextMark_->setAnchorPoint({0.5f, 0.0f});
    nextMark_->setPosition(0.5f * size.width, size.height + scaledValue(40.0f));
    // As a child of the flag, the mark hops along with it.
    flag.addChild(nextMark_);
}

void LevelFlags::pointFrom(engine::Node& screen, engine::Size window, int z, float inset, float topInset) {
    // The first successful call wins: a later one changes neither the arrow nor the stored window
    // and insets.
    if (!nextFlag_ || pointer_)
        return;
    screen_ = &screen;
    window_ = window;
    inset_ = inset;
    topInset_ = topInset;
    pointer_ = createScreenPicture(kNextImage, "map");
    pointer_->setAnchorPoint({0.5f, 0.5f});
    pointer_->setLocalZOrder(z);
    pointer_->setVisible(false);
    screen.addChild(pointer_);
    placePointer();
}

void LevelFlags::update(float dt) {
    if (!nextFlag_)
        return;
    clock_ += dt;
    // A hop: up and back down along a parabola, touching the ground once a hop.
    const float phase = clock_ / kBounceTime - static_cast<float>(static_cast<int>(clock_ / kBounceTime));
    // The phase runs from 0 to 1 within a hop and the lift peaks at 1 when it is 0.5. At 1.125
    // seconds the clock is 1.25 hops in, so the phase is 0.25 and the lift 4 × 0.25 × 0.75 = 0.75.
    const float lift = 4.0f * phase * (1.0f - phase);
    nextFlag_->setPositionY(baseY_ + scaledValue(kBounceHeight) * lift);
    placePointer();
}

void LevelFlags::placePointer() {
    if (!pointer_ || !screen_)
        return;
    // The flag's cloth as a point of the screen; its standing point would hide under the edge.
    const engine::Size size = nextFlag_->getContentSize();
    // Going through world space takes in whatever scrolling or scaling lies between the flag and
    // the screen.
    const engine::Vec2 flag = screen_->convertToNodeSpace(
        nextFlag_->convertToWorldSpace({0.5f * size.width, kClothY * size.height}));
    const float left = inset_, right = window_.width - inset_, bottom = inset_,
                top = window_.height - topInset_;
    // Tested against the whole window, not the insets, so a flag in the strip between them counts
    // as visible.
    const bool inWindow =
        flag.x >= 0.0f && flag.x <= window_.width && flag.y >= 0.0f && flag.y <= window_.height;
    // Insets that leave no free area hide the arrow too, which keeps the distances from the middle
    // to the edges below positive.
    pointer_->setVisible(!inWindow && right > left && top > bottom);
    if (!pointer_->isVisible())
        return;
    // Along the way from the middle of the free part of the window to the flag, on its edge.
    const engine::Vec2 middle{0.5f * (left + right), 0.5f * (bottom + top)};
    const engine::Vec2 way = flag - middle;
    float t = 1.0f;
    // Each axis limits t to the share of the way that reaches its edge, and the smaller share
    // wins; a zero component is skipped, as it would divide by zero. With a 1000 by 600 window and
    // insets of 50, the middle is (500, 300). A flag at (1400, 390) gives 450 / 900 = 0.5 across
    // and no limit upward, so the arrow sits at (950, 345).
    if (way.x != 0.0f)
        t = std::min(t, (way.x > 0.0f ? right - middle.x : middle.x - left) / std::fabs(way.x));
    if (way.y != 0.0f)
        t = std::min(t, (way.y > 0.0f ? top - middle.y : middle.y - bottom) / std::fabs(way.y));
    pointer_->setPosition(middle + way * t);
    // The arrow's picture points down; turned clockwise until it points along the way.
    const double turn = engine::portable::atan2(-static_cast<double>(way.x), -static_cast<double>(way.y));
    // A flag straight below gives 0 degrees and one straight to the left gives 90, which turns the
    // downward arrow to the left.
    pointer_->setRotation(static_cast<float>(turn * 180.0 / std::numbers::pi));
}

std::string LevelFlags::getNumber(const std::string& levelId) const {
    const engine::Text* label = getNumberLabel(levelId);
    return label ? label->getString() : std::string();
}

engine::Text* LevelFlags::getNumberLabel(const std::string& levelId) const {
    // Looked up with find, so asking for an unknown level adds no entry.
    const auto it = numbers_.find(levelId);
    return it == numbers_.end() ? nullptr : it->second;
}
