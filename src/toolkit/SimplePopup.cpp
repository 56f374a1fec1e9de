#include "toolkit/SimplePopup.h"

#include "actions/ActionWrapper.h"
#include "actions/InfinitySpawn.h"
#include "base/ScaledValue.h"
#include "toolkit/ContainerWidget.h"
#include "toolkit/markup/SHView.h"

#include "engine/actions/EaseBackOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace {

// Design units kept clear at each end of the title line.
constexpr float kTitleMargin = 100.0f;

// How far the texts and pictures under `node` reach to either side of `middle` (an x in the
// space `toSpace` maps `node` into). The markup's layout boxes span the whole line and do
// not count.
float reachFrom(const engine::Node* node, const engine::AffineTransform& toSpace, float middle) {
    float reach = 0.0f;
    for (const engine::Node* child : node->getChildren()) {
        const engine::AffineTransform childToSpace = toSpace * child->getNodeToParentTransform();
        if (dynamic_cast<const engine::Text*>(child) || dynamic_cast<const engine::ImageView*>(child)) {
            const engine::Size size = child->getContentSize();
            for (const engine::Vec2 corner : {engine::Vec2{0.0f, 0.0f}, engine::Vec2{size.width, size.height}})
                reach = std::max(reach, std::abs(childToSpace.apply(corner).x - middle));
        }
        reach = std::max(reach, reachFrom(child, childToSpace, middle));
    }
    return reach;
}

} // namespace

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
        fitTitle();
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
    if (!titleView_)
        return;
    titleView_->setHtml(getTitleTextStyle(text));
    fitTitle();
}

void SimplePopup::fitTitle() {
    // A title wider than the popup is shrunk about its middle to fit, rather than cut off by
    // the edges of the window; one that fits keeps its size.
    const float width = titleView_->getContentSize().width;
    const float room = 0.5f * width - scaledValue(kTitleMargin);
    const float reach = reachFrom(titleView_, engine::AffineTransform::IDENTITY, 0.5f * width);
    titleView_->setScale(room > 0.0f && reach > room ? room / reach : 1.0f);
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

engine::Widget::ClickCallback SimplePopup::actOnEveryTap(std::function<void()> action) {
    return [action = std::move(action)](engine::Ref*) {
        if (action)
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
