/*
 * Builds a hidden colour layer that blocks touches while shown, and centres popups inside it.
 */
#include "toolkit/PopupShade.h"

#include "toolkit/SimplePopup.h"

#include "engine/events/EventListener.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"

PopupShade* PopupShade::create(const engine::Color4B& color, engine::Size size) {
    auto* shade = new PopupShade();
    return engine::autoreleasedIfInitialised(shade, shade->initShade(color, size));
}

bool PopupShade::initShade(const engine::Color4B& color, engine::Size size) {
    if (!initWithColor(color, size.width, size.height))
        return false;
    setVisible(false);
    auto* swallow = engine::EventListenerTouchOneByOne::create();
    swallow->setSwallowTouches(true);
    // The listener stays registered while the shade is hidden; returning false then leaves the
    // touch to other listeners.
    swallow->onTouchBegan = [this](engine::Touch*, engine::Event*) { return isVisible(); };
    engine::Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(swallow, this);
    return true;
}

void PopupShade::addPopup(SimplePopup* popup) {
    if (!popup)
        return;
    popup->hide();
    popup->setAnchorPoint({0.5f, 0.5f});
    const engine::Size size = getContentSize();
    // The centre is in the shade's own coordinates: a 1000 by 600 shade gives (500, 300). It is
    // computed once, so resizing the shade later does not move the popup.
    popup->setPosition(0.5f * size.width, 0.5f * size.height);
    addChild(popup);
}
