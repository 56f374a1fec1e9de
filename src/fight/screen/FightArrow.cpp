/*
 * Makes the column once in `init` and spaces it out again on each resize, so a longer aim widens
 * the gaps and leaves the pictures' own size alone.
 */
#include "fight/screen/FightArrow.h"

#include "fight/screen/ScreenPicture.h"

#include "engine/ui/ImageView.h"

FightArrow* FightArrow::create(const std::vector<std::string>& names) {
    auto* arrow = new FightArrow();
    return engine::autoreleasedIfInitialised(arrow, arrow->init(names));
}

bool FightArrow::init(const std::vector<std::string>& names) {
    if (!engine::Widget::init())
        return false;
    const int count = static_cast<int>(names.size());
    for (int i = 0; i < count; ++i) {
        engine::ImageView* picture = createScreenPicture(names[static_cast<std::size_t>(i)]);
        picture->setAnchorPoint({0.5f, 0.5f});
        // Multiplying before the integer division keeps the steps even: four names give 255, 191,
        // 127 and 63.
        picture->setOpacity(static_cast<std::uint8_t>(255 * (count - i) / count));
        pictures_.push_back(picture);
        addChild(picture);
    }
    return true;
}

void FightArrow::setContentSize(const engine::Size& size) {
    engine::Widget::setContentSize(size);
    // Without pictures the step would divide by zero.
    if (pictures_.empty())
        return;
    const float step = size.height / static_cast<float>(pictures_.size());
    // Counting from 1 puts the last picture on the top edge: height 400 with four gives 100, 200,
    // 300, 400.
    for (std::size_t k = 1; k <= pictures_.size(); ++k)
        pictures_[k - 1]->setPosition(0.5f * size.width, step * static_cast<float>(k));
}
