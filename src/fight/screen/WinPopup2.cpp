#include "fight/screen/WinPopup2.h"

#include "fight/screen/FightPopups.h"

#include "base/ScaledValue.h"
#include "base/StdHelper.h"
#include "platform/AnalyticWrapper.h"
#include "toolkit/markup/SHView.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

WinPopup2* WinPopup2::create() {
    return fight_popups::createSquare(new WinPopup2());
}

bool WinPopup2::init() {
    if (!SimplePopup::init())
        return false;
    createCoinsWidget();
    continueButton_ = createButton(kContinueImage, "MAP");
    addButton(continueButton_);
    return true;
}

void WinPopup2::createCoinsWidget() {
    auto* panel = engine::Node::create();
    panel->setPosition(0.0f, scaledValue(800));
    addChild(panel);
    // A frame that cannot be loaded draws nothing and has no size; the count is still made.
    auto* frame = engine::ImageView::create();
    frame->loadTexture(kCoinsFrameImage);
    panel->addChild(frame);
    coinsView_ = SHView::create();
    coinsView_->setPosition(0.0f, 0.0f);
    coinsView_->setAnchorPoint({0.0f, 0.0f});
    coinsView_->setContentSize(frame->getContentSize());
    frame->addChild(coinsView_);
}

void WinPopup2::show(const std::string& title, const std::string& image, int coins) {
    AnalyticWrapper::logScreen("screen_win");
    setTitle(title);
    setMainImage(image);
    coinsView_->setHtml(getCoinsHtml(coins));
    SimplePopup::show();
    if (engine::ImageView* main = getMainImageNode())
        main->setPosition(0.0f, scaledValue(-300));
}

void WinPopup2::setContinueAction(std::function<void()> action) {
    continueButton_->addClickEventListener(actOncePerShowing(std::move(action)));
}

std::string WinPopup2::getCoinsHtml(int coins) {
    return "<div>            <div width='10%'></div>            <div width='40%'>                <font "
           "face='circe_extrabold.ttf' vallign='center' hallign='right' size='240' color='#FFFFFF'>" +
           StdHelper::to_string(coins) +
           "</font>            </div>            <div width='10%'></div>            <div width='30%' >     "
           "           <img src='ui/2_coin_icon.png' vallign='center' hallign='center'/>            "
           "</div>            <div width='10%'></div>        </div>";
}
