#include "toolkit/SimplePopup.h"

#include "actions/ActionWrapper.h"
#include "actions/InfinitySpawn.h"
#include "app/ScaledValue.h"
#include "toolkit/ContainerWidget.h"
#include "toolkit/markup/SHView.h"

#include "engine/actions/EaseBackOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

SimplePopup* SimplePopup::create() {
    auto* popup = new SimplePopup();
    if (!engine::autoreleasedIfInitialised(popup, popup->init()))
        return nullptr;
    popup->setContentSize({0.0f, 0.0f});
    return popup;
}

bool SimplePopup::init() {
    if (!engine::Node::init())
        return false;
    titleView_ = SHView::create();
    addChild(titleView_);
    buttonRow_ = ContainerWidget::create();
    addChild(buttonRow_);
    return true;
}

void SimplePopup::setContentSize(const engine::Size& size) {
    popupSize_ = size;
    resize(size);
}

void SimplePopup::resize(const engine::Size& size) {
    if (titleView_) {
        titleView_->setContentSize({size.width, scaledValue(640)});
        titleView_->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
        titleView_->setPosition(0.0f, scaledValue(1600));
    }
    if (buttonRow_) {
        buttonRow_->setPosition(0.0f, -scaledValue(1600));
        buttonRow_->setContentSize(size); // lays the buttons out across the full size
    }
    if (mainImage_)
        mainImage_->setPosition(0.0f, 0.0f);
}

void SimplePopup::show() {
    acted_ = false;
    resize(popupSize_);
    setVisible(true);
    setScale(0.01f);
    setCascadeOpacityEnabled(true);
    stopActionByTag(kShowActionTag);
    auto* popIn = InfinitySpawnAnd::create({
        ActionWrapper::create(engine::EaseBackOut::create(engine::ScaleTo::create(0.5f, 1.0f)), false),
        ActionWrapper::create(engine::FadeIn::create(0.4f), false),
    });
    popIn->setTag(kShowActionTag);
    runAction(popIn);
}

void SimplePopup::hide() {
    setVisible(false);
}

void SimplePopup::setTitle(const std::string& text) {
    if (titleView_)
        titleView_->setHtml(getTitleTextStyle(text));
}

void SimplePopup::setMainImage(const std::string& file) {
    if (mainImage_) {
        removeChild(mainImage_);
        mainImage_ = nullptr;
    }
    // An empty view when the picture is missing: what derived popups attach to it still
    // has a place, and nothing is drawn for the picture itself.
    mainImage_ = engine::ImageView::create();
    mainImage_->loadTexture(file);
    addChild(mainImage_);
    resize(popupSize_);
}

void SimplePopup::addButton(engine::Node* node) {
    if (buttonRow_)
        buttonRow_->addNode(node);
}

engine::Button* SimplePopup::createButton(const std::string& image, const std::string& text) const {
    engine::Button* button = engine::Button::create(image);
    const engine::Size size = button->getContentSize();
    SHView* label = SHView::create();
    label->setContentSize(size);
    label->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    label->setPosition(0.5f * size.width, 0.5f * size.height);
    label->setHtml(getButtonTextStyle(text));
    button->addChild(label);
    return button;
}

engine::Widget::ClickCallback SimplePopup::actOncePerShowing(std::function<void()> action) {
    return [this, action = std::move(action)](engine::Ref*) {
        if (acted_ || !action)
            return;
        acted_ = true;
        action();
    };
}

namespace {
// White extra-bold text centred both ways, at a font size in design units.
std::string centredWhiteText(const std::string& text, const char* size) {
    return std::string("<div><font face='circe_extrabold.ttf' vallign='center' hallign='center' size='") +
           size + "' color='#FFFFFF'>" + text + "</font></div>";
}
} // namespace

std::string SimplePopup::getTitleTextStyle(const std::string& text) {
    return centredWhiteText(text, "444");
}

std::string SimplePopup::getButtonTextStyle(const std::string& text) {
    return centredWhiteText(text, "178");
}
