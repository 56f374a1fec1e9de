#include "map/LevelFlags.h"

#include "map/GameMapPresenter.h"
#include "map/UnitKinds.h"
#include "map/UnitView.h"

#include "fight/screen/ScreenPicture.h"

#include "base/GameIds.h"
#include "base/ScaledValue.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "resources/PlayerProgressResource.h"

#include <algorithm>

namespace {

// The flag's cloth, where the badge goes, as fractions of the flag's picture (from its
// lower left corner).
constexpr float kClothX = 0.753f;
constexpr float kClothY = 0.758f;
// Ink, as the palette has it for text on light.
constexpr engine::Color4B kInk{42, 58, 74, 255};

engine::Button* flagPicture(const LevelUnit& level) {
    auto* view = dynamic_cast<UnitView*>(level.getView());
    return view ? view->getButton("main") : nullptr;
}

} // namespace

std::vector<std::string> LevelFlags::levelOrder(const std::map<std::string, std::string>& levels) {
    std::vector<std::string> out;
    if (levels.count(GameIds::kTutorialLevel))
        out.push_back(GameIds::kTutorialLevel);
    for (const auto& [id, file] : levels)
        if (id != GameIds::kTutorialLevel)
            out.push_back(id);
    return out;
}

LevelFlags::LevelFlags(const GameMapPresenter& presenter, const PlayerProgressResource& progress,
                       const std::map<std::string, std::string>& levels) {
    const std::vector<std::string> order = levelOrder(levels);
    std::map<std::string, const LevelUnit*> onMap;
    for (const auto& unit : presenter.getUnits())
        if (const auto* level = dynamic_cast<const LevelUnit*>(unit.get()))
            onMap.try_emplace(level->getLevelId(), level);
    int number = 0;
    for (const std::string& id : order) {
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
    baseY_ = flag.getPosition().y;
    const engine::Size size = flag.getContentSize();
    nextMark_ = createScreenPicture(kNextImage, "map");
    nextMark_->setAnchorPoint({0.5f, 0.0f});
    nextMark_->setPosition(0.5f * size.width, size.height + scaledValue(40.0f));
    flag.addChild(nextMark_);
}

void LevelFlags::update(float dt) {
    if (!nextFlag_)
        return;
    clock_ += dt;
    // A hop: up and back down along a parabola, touching the ground once a hop.
    const float phase = clock_ / kBounceTime - static_cast<float>(static_cast<int>(clock_ / kBounceTime));
    const float lift = 4.0f * phase * (1.0f - phase);
    nextFlag_->setPositionY(baseY_ + scaledValue(kBounceHeight) * lift);
}

std::string LevelFlags::getNumber(const std::string& levelId) const {
    const engine::Text* label = getNumberLabel(levelId);
    return label ? label->getString() : std::string();
}

engine::Text* LevelFlags::getNumberLabel(const std::string& levelId) const {
    const auto it = numbers_.find(levelId);
    return it == numbers_.end() ? nullptr : it->second;
}
