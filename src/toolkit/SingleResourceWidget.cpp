/*
 * Builds a counter from child nodes and lays them out from the widget's own size. `init` makes the
 * children without placing them; `setContentSize` then runs `resize`, where their positions, the
 * text width and the capsule's scale are worked out. `setText` and `useCapsule` share the last
 * amount and the digit colour, so the markup can be rewritten when the colour changes. The amount
 * view lays its markup out once, in its size at that moment, so the size has to be set before the
 * amount.
 */
#include "toolkit/SingleResourceWidget.h"

#include "base/StdHelper.h"
#include "toolkit/markup/SHView.h"

#include "engine/scene/Layer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

SingleResourceWidget* SingleResourceWidget::create(const std::string& iconFile) {
    auto* widget = new SingleResourceWidget();
    return engine::autoreleasedIfInitialised(widget, widget->init(iconFile));
}

bool SingleResourceWidget::init(const std::string& iconFile) {
    if (!engine::Widget::init())
        return false;
    // Sized by `resize`; until then it covers nothing.
    background_ = engine::LayerColor::create(engine::Color4B::WHITE, 0.0f, 0.0f);
    addChild(background_);
    icon_ = engine::ImageView::create();
    icon_->loadTexture(iconFile);
    addChild(icon_);
    plusButton_ = engine::Button::create(kPlusImage, kPlusImage, kPlusImage);
    addChild(plusButton_);
    amount_ = SHView::create();
    addChild(amount_);
    return true;
}

void SingleResourceWidget::setContentSize(const engine::Size& size) {
    engine::Widget::setContentSize(size);
    resize();
}

void SingleResourceWidget::resize() {
    // A size can be set before `init` has made the children; the base keeps it and the layout
    // waits for a later call.
    if (!icon_ || !plusButton_ || !amount_)
        return;
    const engine::Size& size = getContentSize();
    const float plusWidth = plusButton_->getContentSize().width;
    const float iconWidth = icon_->getContentSize().width;
    icon_->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    icon_->setPosition(size.width, 0.5f * size.height);
    plusButton_->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    plusButton_->setPosition(0.0f, 0.5f * size.height);
    amount_->setAnchorPoint({0.0f, 0.5f});
    amount_->setPosition(0.5f * plusWidth, 0.5f * size.height);
    // Half of the button and half of the icon reach into the strip, and the text gets what lies
    // between. With a width of 300, a button of 40 and an icon of 60, it starts at 20 and is 250
    // wide, ending at 270 where the icon begins.
    amount_->setContentSize({size.width - (0.5f * plusWidth + 0.5f * iconWidth), size.height});
    if (background_) {
        background_->setContentSize(size);
        background_->setPosition(0.0f, 0.0f);
    }
    if (capsule_) {
        const engine::Size picture = capsule_->getContentSize();
        capsule_->setAnchorPoint({0.0f, 0.0f});
        capsule_->setPosition(0.0f, 0.0f);
        // A picture that was not loaded has no size, and the division needs one. A picture 200
        // wide in a counter 300 wide is scaled by 1.5.
        if (picture.width > 0.0f && picture.height > 0.0f)
            capsule_->setScale(size.width / picture.width, size.height / picture.height);
    }
}

void SingleResourceWidget::useCapsule(const std::string& picture, const std::string& digits) {
    // Made once: a later call keeps the first picture and changes only the digit colour.
    if (!capsule_) {
        capsule_ = engine::ImageView::create();
        capsule_->loadTexture(picture);
        // Under the icon, the button and the amount, as the strip was.
        capsule_->setLocalZOrder(-1);
        addChild(capsule_);
    }
    if (background_)
        background_->setVisible(false);
    // Stored before the amount is written again, because `setText` takes the colour from here.
    digits_ = digits;
    resize();
    if (hasAmount_)
        setText(shown_);
}

void SingleResourceWidget::setText(int n) {
    // Remembered even when there is no view to show it.
    shown_ = n;
    hasAmount_ = true;
    if (!amount_)
        return;
    amount_->setHtml("<div class='col'><font face='circe_extrabold.ttf' vallign='center' hallign='center' "
                     "size='124' color='" +
                     digits_ + "'>" + StdHelper::to_string(n) + "</font></div>");
}

engine::Vec2 SingleResourceWidget::getResPoint() const {
    if (!icon_)
        return {};
    return convertToNodeSpace(icon_->convertToWorldSpace(icon_->getPosition()));
}
