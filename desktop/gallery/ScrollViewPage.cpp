/*
 * Makes all the rows up front and puts them in a vertical scroll view whose inner height is kRows
 * times kRowHeight. initWithArea sets sizes and positions, while makeRow derives a row's colour,
 * icon and texts from its index. Heights count upwards, so the first row has the greatest y.
 */
#include "gallery/ScrollViewPage.h"

#include "gallery/GalleryLook.h"

#include "engine/scene/Layer.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <string>

ScrollViewPage* ScrollViewPage::create(const engine::Size& area) {
    auto* page = new ScrollViewPage();
    return engine::autoreleasedIfInitialised(page, page->initWithArea(area));
}

bool ScrollViewPage::initWithArea(const engine::Size& area) {
    if (!init())
        return false;
    setContentSize(area);
    const float margin = gallery::scaled(200);
    // One margin comes off the height, half of it left below the view and half above; an area
    // smaller than its margins gives zero, not a negative size.
    const engine::Size view(std::max(0.0f, area.width - 2 * margin), std::max(0.0f, area.height - margin));
    const float rowHeight = gallery::scaled(kRowHeight);

    scroll_ = engine::ScrollView::create();
    scroll_->setName("scroll");
    scroll_->setDirection(engine::ScrollView::Direction::VERTICAL);
    scroll_->setScrollBarEnabled(false);
    scroll_->setBackGroundColor({208, 218, 230});
    scroll_->setAnchorPoint({0, 0});
    scroll_->setPosition(margin, margin * 0.5f);
    scroll_->setInnerContainerSize({view.width, rowHeight * kRows});
    scroll_->setContentSize(view); // also brings the first row to the top
    // Row 1 at the top: rows are laid out downwards from the container's upper edge, each
    // with its gap below it.
    const float gap = gallery::scaled(20);
    for (int i = 0; i < kRows; ++i) {
        auto* row = makeRow(i, view.width, rowHeight - gap);
        // In design units, i = 0 gives 360 × 23 + 20 = 8300, and the row's height of 340 takes it
        // up to 8640, the container's upper edge; i = 23 gives 20.
        row->setPosition(0, rowHeight * static_cast<float>(kRows - 1 - i) + gap);
        scroll_->addChild(row);
    }
    addChild(scroll_);

    auto* hint = gallery::label("drag the list up and down", gallery::kBodyFace, 120, gallery::kMutedInk);
    hint->setPosition(area.width * 0.5f, margin * 0.25f);
    addChild(hint);
    return true;
}

engine::Node* ScrollViewPage::makeRow(int index, float width, float height) const {
    const engine::Color4B fill =
        index % 2 == 0 ? engine::Color4B{255, 255, 255, 255} : engine::Color4B{244, 247, 251, 255};
    auto* row = engine::LayerColor::create(fill, width, height);
    row->setName("row" + std::to_string(index + 1));

    // Indexes 2, 5, 8 and so on get the jewel, the others the coin; if no image view is made, the
    // row goes without an icon.
    if (auto* icon =
            engine::ImageView::create(index % 3 == 2 ? "ui/2_jewel_icon.png" : "ui/2_coin_icon.png")) {
        icon->setPosition(gallery::scaled(200), height * 0.5f);
        row->addChild(icon);
    }
    auto* name = gallery::label("Row " + std::to_string(index + 1), gallery::kTitleFace, 150, gallery::kInk);
    name->setAnchorPoint({0, 0.5f});
    name->setPosition(gallery::scaled(380), height * 0.5f);
    row->addChild(name);

    auto* value =
        gallery::label(std::to_string((index + 1) * 25), gallery::kBodyFace, 150, gallery::kMutedInk);
    // Anchored at the right edge, so that numbers of different lengths, from 25 to 600, line up
    // there.
    value->setAnchorPoint({1, 0.5f});
    value->setPosition(width - gallery::scaled(120), height * 0.5f);
    row->addChild(value);
    return row;
}
