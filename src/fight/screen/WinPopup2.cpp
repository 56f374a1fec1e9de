#include "fight/screen/WinPopup2.h"

#include "fight/screen/FightPopups.h"

#include "actions/TimeAction.h"
#include "base/ScaledValue.h"
#include "base/StdHelper.h"
#include "platform/AnalyticWrapper.h"
#include "toolkit/markup/SHView.h"

#include "engine/base/PortableMath.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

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
    stopActionByTag(kCountActionTag);
    showCoins(countUp_ ? 0 : coins);
    SimplePopup::show();
    if (engine::ImageView* main = getMainImageNode())
        main->setPosition(0.0f, scaledValue(-300));
    if (!countUp_)
        return;
    countUp(coins);
    cheer();
}

void WinPopup2::showCoins(int coins) {
    shownCoins_ = coins;
    coinsView_->setHtml(getCoinsHtml(coins));
}

void WinPopup2::countUp(int coins) {
    // The engine's runner drives it with the pop-in; the text is laid out again only when the
    // number shown changes.
    auto* count = TimeAction::create(
        [this, coins](float progress) {
            const float t =
                std::clamp((progress * (kCountDelay + kCountTime) - kCountDelay) / kCountTime, 0.0f, 1.0f);
            // Fast at first, slowing onto the total.
            const float eased = 1.0f - (1.0f - t) * (1.0f - t);
            const int shown =
                t >= 1.0f ? coins : static_cast<int>(std::floor(eased * static_cast<float>(coins)));
            if (shown != shownCoins_)
                showCoins(shown);
            return t >= 1.0f;
        },
        kCountDelay + kCountTime);
    count->setTag(kCountActionTag);
    runAction(count);
}

void WinPopup2::cheer() {
    engine::ImageView* main = getMainImageNode();
    if (!main)
        return;
    // Hops on the spot, squashed as it lands and stretched as it leaves the ground, for as long
    // as the popup shows; the picture takes the hop with it when it is replaced.
    const engine::Vec2 rest = main->getPosition();
    const float height = scaledValue(50.0f);
    auto* hop = TimeAction::create(
        [main, rest, height](float progress) {
            const float phase = progress - std::floor(progress);
            const float lift = engine::portable::sin(phase * std::numbers::pi_v<float>);
            main->setPosition(rest.x, rest.y + height * lift);
            const float squash = 0.06f * engine::portable::cos(phase * 2.0f * std::numbers::pi_v<float>);
            main->setScale(1.0f + squash, 1.0f - squash);
            return false;
        },
        kHopTime);
    hop->setTag(kHopActionTag);
    main->runAction(hop);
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
