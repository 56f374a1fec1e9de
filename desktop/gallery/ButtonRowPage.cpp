#include "gallery/ButtonRowPage.h"

#include "gallery/GalleryLook.h"
#include "toolkit/markup/SHView.h"

#include "engine/scene/Layer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <vector>

ButtonRowPage* ButtonRowPage::create(const engine::Size& area) {
    auto* page = new ButtonRowPage();
    if (!page->initWithArea(area)) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

bool ButtonRowPage::initWithArea(const engine::Size& area) {
    if (!init())
        return false;
    setContentSize(area);
    addCounter(area);
    addButtonRow(area);
    setCount(0);
    return true;
}

void ButtonRowPage::addCounter(const engine::Size& area) {
    const engine::Size pill(gallery::scaled(1400), gallery::scaled(300));
    auto* counter = engine::Node::create();
    counter->setName("counter");
    counter->setContentSize(pill);
    counter->setAnchorPoint({0.5f, 0.5f});
    counter->setPosition(area.width * 0.5f, area.height * 0.62f);
    addChild(counter);

    counter->addChild(engine::LayerColor::create(engine::Color4B::WHITE, pill.width, pill.height));
    if (auto* coin = engine::ImageView::create("gallery/coin.png")) {
        coin->setPosition(pill.width, pill.height * 0.5f); // centred on the right edge
        counter->addChild(coin);
    }
    amount_ = SHView::create();
    amount_->setName("amount");
    amount_->setAnchorPoint({0, 0.5f});
    amount_->setContentSize({pill.width - gallery::scaled(200), pill.height});
    amount_->setPosition(0, pill.height * 0.5f);
    counter->addChild(amount_);

    auto* caption = gallery::label("coins", gallery::kBodyFace, 140, gallery::kMutedInk);
    caption->setPosition(area.width * 0.5f, area.height * 0.62f + pill.height * 0.5f + gallery::scaled(140));
    addChild(caption);
}

void ButtonRowPage::addButtonRow(const engine::Size& area) {
    struct Spec {
        const char* art;
        const char* text;
        int step; // 0: back to zero
    };
    const Spec specs[] = {{"gallery/button_orange", "-1", -1},
                          {"gallery/button_green", "+1", 1},
                          {"gallery/button_blue", "Reset", 0}};

    std::vector<engine::Button*> row;
    for (const auto& spec : specs) {
        auto* button = gallery::button(spec.art, spec.text);
        button->setName(spec.text);
        const int step = spec.step;
        button->addClickEventListener(
            [this, step](engine::Ref*) { setCount(step == 0 ? 0 : count_ + step); });
        addChild(button);
        row.push_back(button);
    }
    // Equal gaps before, between and after the buttons.
    float widths = 0;
    for (auto* button : row)
        widths += button->getContentSize().width;
    const float gap = (area.width - widths) / static_cast<float>(row.size() + 1);
    float x = gap;
    for (auto* button : row) {
        const float w = button->getContentSize().width;
        button->setPosition(x + 0.5f * w, area.height * 0.38f);
        x += w + gap;
    }
}

void ButtonRowPage::setCount(int count) {
    count_ = count;
    amount_->setHtml(gallery::centredLine(std::to_string(count), gallery::kTitleFace, 160, "#000000"));
}
