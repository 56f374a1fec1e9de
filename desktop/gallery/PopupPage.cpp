/*
 * Shows a popup that can be closed and opened again without being rebuilt. The popup is a child of
 * the shade, which in turn covers the page and its reopen button. showPopup and hidePopup change
 * shade and popup together, and the shade's touch listener reads that visibility to decide whether
 * touches may reach the page behind.
 */
#include "gallery/PopupPage.h"

#include "gallery/GalleryLook.h"
#include "toolkit/SimplePopup.h"
#include "toolkit/markup/SHView.h"

#include "engine/events/EventListener.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

// A row stacks from the bottom: the price line below, the sentence above it.
const std::string PopupPage::kBodyMarkup =
    "<div class='row'>"
    "<div height='50%'><div width='30%'/>"
    "<div width='15%'><img src='ui/2_coin_icon.png' hallign='center' vallign='center'/></div>"
    "<div width='55%'><font face='circe_extrabold.ttf' vallign='center' hallign='left' size='220' "
    "color='#E65100'>250</font></div></div>"
    "<div height='50%'><font face='intro_regular.ttf' hallign='center' vallign='center' size='170' "
    "color='#2A3A4A'>Barrel wants to join your team</font></div>"
    "</div>";

PopupPage* PopupPage::create(const engine::Size& area) {
    auto* page = new PopupPage();
    return engine::autoreleasedIfInitialised(page, page->initWithArea(area));
}

bool PopupPage::initWithArea(const engine::Size& area) {
    if (!init())
        return false;
    setContentSize(area);

    auto* reopen = gallery::button("gallery/button_blue", "Show popup");
    reopen->setName("show");
    reopen->setPosition(area.width * 0.5f, area.height * 0.5f);
    reopen->addClickEventListener([this](engine::Ref*) { showPopup(); });
    addChild(reopen);

    // While the popup is open the shade takes every touch meant for the page behind it.
    shade_ = engine::LayerColor::create({16, 24, 40, 170}, area.width, area.height);
    shade_->setName("shade");
    auto* swallow = engine::EventListenerTouchOneByOne::create();
    swallow->setSwallowTouches(true);
    // Returning true claims the touch and, with swallowing on, keeps it from listeners behind. The
    // listener stays registered after the popup closes, so it has to return false then for "Show
    // popup" to work.
    swallow->onTouchBegan = [this](engine::Touch*, engine::Event*) { return shade_->isVisible(); };
    engine::Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(swallow,
                                                                                                 shade_);
    addChild(shade_);

    // The shade must exist by now, because makePopup adds the popup to it; showPopup in turn needs
    // both.
    makePopup(area);
    showPopup();
    return true;
}

void PopupPage::makePopup(const engine::Size& area) {
    popup_ = SimplePopup::create();
    popup_->setName("popup");
    popup_->setPosition(area.width * 0.5f, area.height * 0.5f);
    popup_->setContentSize({gallery::scaled(2800), gallery::scaled(4200)});
    shade_->addChild(popup_);

    // Without the picture the popup is still built, only with no panel. The order of -1 puts the
    // panel behind siblings at 0 or above.
    if (auto* panel = engine::ImageView::create("gallery/panel.png")) {
        panel->setLocalZOrder(-1);
        popup_->addChild(panel);
    }
    popup_->setTitle("Hero found!");
    popup_->setMainImage("gallery/hero.png");

    auto* body = SHView::create();
    body->setName("body");
    body->setContentSize({gallery::scaled(2400), gallery::scaled(600)});
    // The offset is relative to the popup's origin, so the negative y puts the body below it.
    body->setPosition(0, -gallery::scaled(1060));
    body->setHtml(kBodyMarkup);
    popup_->addChild(body);

    // Only the first entry spells out std::pair: it fixes the element type as two const char
    // pointers, and the second entry's braces convert to it.
    for (const auto& [art, text] :
         {std::pair{"gallery/button_green.png", "Take"}, {"gallery/button_orange.png", "Later"}}) {
        auto* button = popup_->createButton(art, text);
        // The text doubles as the node name, so the buttons can be looked up as "Take" and
        // "Later".
        button->setName(text);
        button->addClickEventListener([this](engine::Ref*) { hidePopup(); });
        popup_->addButton(button);
    }
}

void PopupPage::showPopup() {
    // A hidden parent hides its children, so the shade has to be visible for the popup's opening
    // to be seen.
    shade_->setVisible(true);
    popup_->show();
}

void PopupPage::hidePopup() {
    popup_->hide();
    // Hiding the shade also takes the popup off the screen at once, as it is its child, and lets
    // touches through again.
    shade_->setVisible(false);
}
