/*
 * Builds a page whose clicks run through two setters; each stores a count and passes it to the top
 * bar, so field and bar stay in step. The click handlers read the count when pressed, not when
 * they are made. Another button hides or shows the "-1" button and has its row laid out again. The
 * setters use the bar, so they need initWithArea to have created it.
 */
#include "gallery/ButtonRowPage.h"

#include "gallery/GalleryLook.h"
#include "toolkit/ContainerWidget.h"
#include "toolkit/InfoTopBarWidget.h"
#include "toolkit/markup/SHView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

ButtonRowPage* ButtonRowPage::create(const engine::Size& area) {
    auto* page = new ButtonRowPage();
    return engine::autoreleasedIfInitialised(page, page->initWithArea(area));
}

bool ButtonRowPage::initWithArea(const engine::Size& area) {
    if (!init())
        return false;
    setContentSize(area);

    addCaption("the top bar: two counters", area, 0.86f);
    bar_ = InfoTopBarWidget::create();
    bar_->setName("bar");
    bar_->setContentSize({area.width, gallery::scaled(300)});
    bar_->setPosition(area.width * 0.5f, area.height * 0.78f);
    addChild(bar_);

    coinRow_ = addRow(area, 0.52f, "a row of buttons with equal gaps");
    minus_ = gallery::button("gallery/button_orange", "-1");
    minus_->setName("-1");
    minus_->addClickEventListener([this](engine::Ref*) { setCoins(coins_ - 1); });
    auto* plus = gallery::button("gallery/button_green", "+1");
    plus->setName("+1");
    plus->addClickEventListener([this](engine::Ref*) { setCoins(coins_ + 1); });
    auto* reset = gallery::button("gallery/button_blue", "Reset");
    reset->setName("Reset");
    reset->addClickEventListener([this](engine::Ref*) {
        setCoins(0);
        setGems(0);
    });
    for (auto* button : {minus_, plus, reset})
        coinRow_->addNode(button);

    ContainerWidget* options = addRow(area, 0.26f, "a hidden button takes no room");
    auto* gem = gallery::button("gallery/button_blue", "+1 gem");
    gem->setName("+1 gem");
    gem->addClickEventListener([this](engine::Ref*) { setGems(gems_ + 1); });
    toggle_ = gallery::button("gallery/button_orange", "Hide -1");
    toggle_->setName("toggle");
    toggle_->addClickEventListener([this](engine::Ref*) { toggleMinus(); });
    options->addNode(gem);
    options->addNode(toggle_);

    // The fields already hold 0; these calls are here to hand the bar its starting numbers.
    setCoins(0);
    setGems(0);
    return true;
}

void ButtonRowPage::addCaption(const std::string& text, const engine::Size& area, float y) {
    auto* caption = gallery::label(text, gallery::kBodyFace, 130, gallery::kMutedInk);
    caption->setPosition(area.width * 0.5f, area.height * y);
    addChild(caption);
}

ContainerWidget* ButtonRowPage::addRow(const engine::Size& area, float y, const std::string& caption) {
    // The caption's centre is 9% of the area's height above the row's: for the row at 0.52 that is
    // 0.61.
    addCaption(caption, area, y + 0.09f);
    auto* row = ContainerWidget::create();
    row->setContentSize({area.width, gallery::scaled(300)});
    row->setPosition(area.width * 0.5f, area.height * y);
    addChild(row);
    return row;
}

void ButtonRowPage::toggleMinus() {
    const bool hide = minus_->isVisible();
    minus_->setVisible(!hide);
    // Comes after setVisible so that the row is laid out with the button's new state, not the old
    // one.
    coinRow_->resize();
    // gallery::button names its markup child "caption"; under another name or type it would not be
    // found here and the text would stay as it was. 178 is also that function's default size, so
    // the new text is as large as the old.
    if (auto* caption = dynamic_cast<SHView*>(toggle_->getChildByName("caption")))
        caption->setHtml(
            gallery::centredLine(hide ? "Show -1" : "Hide -1", gallery::kTitleFace, 178, "#FFFFFF"));
}

void ButtonRowPage::setCoins(int coins) {
    coins_ = coins;
    bar_->setCoins(coins);
}

void ButtonRowPage::setGems(int gems) {
    gems_ = gems;
    bar_->setGems(gems);
}
