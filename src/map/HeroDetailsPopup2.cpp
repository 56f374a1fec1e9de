#include "map/HeroDetailsPopup2.h"

#include "fight/screen/FightPopups.h"
#include "fight/screen/ScreenPicture.h"

#include "actions/ActionWrapper.h"
#include "actions/InfinitySequence.h"
#include "actions/InfinitySpawn.h"
#include "actions/StepActs.h"
#include "base/ScaledValue.h"
#include "base/StdHelper.h"
#include "data/BaseSpriteDef.h"
#include "data/BaseUpdatableDef.h"
#include "data/HeroDef.h"
#include "data/HeroType.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "platform/AnalyticWrapper.h"
#include "toolkit/ContainerWidget.h"
#include "toolkit/markup/SHView.h"

#include <cmath>

namespace {
float currentLevel(const HeroDef& def) {
    if (!def.updatableDef || !def.updatableDef->getCurrentLevel())
        return 0.0f;
    return std::trunc(*def.updatableDef->getCurrentLevel());
}
} // namespace

HeroDetailsPopup2* HeroDetailsPopup2::create() {
    return fight_popups::createSquare(new HeroDetailsPopup2());
}

bool HeroDetailsPopup2::init() {
    if (!SimplePopup::init())
        return false;
    descriptionView_ = SHView::create();
    addChild(descriptionView_);
    backButton_ = createButton(kBackImage, "");
    addButton(backButton_);
    useButton_ = createButton(kUseImage, "USE");
    addButton(useButton_);
    upPriceButton_ = createPriceButton(kUpImage, "LEVEL UP");
    addButton(upPriceButton_);
    buyPriceButton_ = createPriceButton(kBuyImage, "GET IT!");
    addButton(buyPriceButton_);
    engine::Node* upTag = upPriceButton_->getChildByTag(IMG_TAG);
    engine::Node* buyTag = buyPriceButton_->getChildByTag(IMG_TAG);
    upButton_ = static_cast<engine::Button*>(upTag->getChildByTag(BUTTON_TAG));
    buyButton_ = static_cast<engine::Button*>(buyTag->getChildByTag(BUTTON_TAG));
    upPriceView_ = static_cast<SHView*>(upTag->getChildByTag(PRICE_TAG));
    buyPriceView_ = static_cast<SHView*>(buyTag->getChildByTag(PRICE_TAG));
    return true;
}

engine::Node* HeroDetailsPopup2::createPriceButton(const std::string& image, const std::string& text) {
    engine::Node* node = engine::Node::create();
    engine::Button* button = createButton(image, text);
    SHView* priceView = SHView::create();
    engine::ImageView* tag = createScreenPicture(kTagImage);
    const engine::Size tagSize = tag->getContentSize();
    const engine::Size buttonSize = button->getContentSize();
    tag->setPosition(0.5f * tagSize.width, -0.5f * tagSize.height);
    tag->setTag(IMG_TAG);
    node->addChild(tag);
    button->setPosition(0.5f * tagSize.width, tagSize.height);
    button->setTag(BUTTON_TAG);
    tag->addChild(button);
    tag->addChild(priceView);
    priceView->setPosition(0.0f, 0.0f);
    priceView->setAnchorPoint({0.0f, 0.0f});
    priceView->setTag(PRICE_TAG);
    priceView->setContentSize({tagSize.width, tagSize.height - 0.5f * buttonSize.height});
    node->setContentSize({buttonSize.width, 0.0f});
    return node;
}

void HeroDetailsPopup2::resize(const engine::Size& size) {
    SimplePopup::resize(size);
    if (!descriptionView_)
        return;
    descriptionView_->setContentSize({size.width, scaledValue(640.0f)});
    descriptionView_->setAnchorPoint({0.5f, 0.5f});
    descriptionView_->setPosition(0.0f, scaledValue(1300.0f));
}

void HeroDetailsPopup2::show(const HeroDef& def, HeroPopupType type) {
    AnalyticWrapper::logScreen("screen_hero_details_popup");
    update(def, type);
    SimplePopup::show();
}

void HeroDetailsPopup2::update(const HeroDef& def, HeroPopupType type) {
    useButton_->setVisible(false);
    upPriceButton_->setVisible(false);
    buyPriceButton_->setVisible(false);
    const auto subtype = static_cast<HeroType>(def.subtype);
    if (subtype != HeroType::Undef && subtype != HeroType::Comingsoon) {
        if (type == eHeroUpgrade) {
            upPriceButton_->setVisible(true);
        } else if (type == eHeroUseAndUpgrade) {
            useButton_->setVisible(true);
            upPriceButton_->setVisible(true);
        } else if (type == eHeroBuy) {
            buyPriceButton_->setVisible(true);
        }
    }
    showInternal(def, type);
    if (ContainerWidget* row = getButtonRow())
        row->resize();
}

void HeroDetailsPopup2::showInternal(const HeroDef& def, HeroPopupType type) {
    static const BaseSpriteDef::ArtPack kNoPack;
    const BaseSpriteDef::ArtPack& pack = def.spriteDef ? def.spriteDef->getArtPack("inventory") : kNoPack;
    setDescription(def.description);
    if (const auto main = pack.find("main"); main != pack.end()) {
        setMainImage(main->second.getImg());
        engine::ImageView* image = getMainImageNode();
        const engine::Size imageSize = image->getContentSize();
        engine::ImageView* frame = createScreenPicture(kLevelFrameImage);
        frame->setAnchorPoint({1.0f, 1.0f});
        frame->setPosition(0.9f * imageSize.width, 0.8f * imageSize.height);
        const engine::Size frameSize = frame->getContentSize();
        levelView_ = SHView::create();
        levelView_->setPosition(0.5f * frameSize.width, 0.5f * frameSize.height);
        frame->addChild(levelView_);
        levelUpText_ = engine::Text::create("", kFont, scaledValue(250.0f));
        levelUpText_->setTextColor({255, 255, 255, 255});
        levelUpText_->setVisible(false);
        frame->addChild(levelUpText_);
        image->addChild(frame);
        setLevel(static_cast<int>(currentLevel(def)));
    }
    if (type == eHeroBuy) {
        const float price = def.updatableDef ? def.updatableDef->getProps().price.coins : 0.0f;
        setBuyPrice(static_cast<int>(price));
    } else if (type == eHeroUseAndUpgrade || type == eHeroUpgrade) {
        const Props next = def.updatableDef ? def.updatableDef->getPropsForLevel(currentLevel(def) + 1.0f) : Props();
        if (next.isStub) {
            useButton_->setVisible(false);
            upPriceButton_->setVisible(false);
        } else {
            setUpPrice(StdHelper::saturatedInt(next.price.coins));
        }
    }
}

void HeroDetailsPopup2::setBackAction(std::function<void()> action) {
    backButton_->addClickEventListener(actOnEveryTap(std::move(action)));
}

void HeroDetailsPopup2::setUseAction(std::function<void()> action) {
    useButton_->addClickEventListener(actOnEveryTap(std::move(action)));
}

void HeroDetailsPopup2::setUpAction(std::function<void()> action) {
    upButton_->addClickEventListener(actOnEveryTap(std::move(action)));
}

void HeroDetailsPopup2::setBuyAction(std::function<void()> action) {
    buyButton_->addClickEventListener(actOnEveryTap(std::move(action)));
}

InfinitySequence* HeroDetailsPopup2::animateLevel(int level) {
    if (!levelUpText_ || !levelView_)
        return InfinitySequence::create({});
    engine::Text* text = levelUpText_;
    text->setString(StdHelper::to_string(level));
    text->setPosition(levelView_->getPosition());
    text->setAnchorPoint({0.6f, 0.7f});
    text->setOpacity(0);
    BaseAction* fadeIn = startedOn(text, engine::FadeIn::create(0.15f));
    text->setOpacity(255);
    BaseAction* fadeOut = startedOn(text, engine::FadeOut::create(0.15f));
    text->setScale(1.0f);
    BaseAction* grow = startedOn(text, engine::ScaleBy::create(0.5f, 5.0f));
    // The text stays alive for the animation even if a new hero replaces the frame.
    engine::RefPtr<engine::Text> held(text);
    return InfinitySequence::create({
        StepActs::once([held] { held->setVisible(true); }),
        InfinitySpawnAnd::create({grow, InfinitySequence::create({fadeIn, getDelay(0.2f), fadeOut})}),
    });
}

std::string HeroDetailsPopup2::getTitleTextStyle(const std::string& text) {
    return "<div><font face='circe_extrabold.ttf' vallign='center' hallign='center' size='222' color='#FFFFFF'>" +
           text + "</font></div>";
}

std::string HeroDetailsPopup2::getPriceHtml(int n) {
    return "<div>            <div width='30%'></div>            <div width='40%'>                <font "
           "face='circe_extrabold.ttf' vallign='center' hallign='right' size='124' color='#FFFFFF'>" +
           StdHelper::to_string(n) +
           "</font>            </div>            <div width='30%' >                <img src='ui/2_coin_small.png' "
           "vallign='center' hallign='center'/>            </div>        </div>";
}

std::string HeroDetailsPopup2::getLevelHtml(int n) {
    return "<div class='row'>            <font face='intro_regular.ttf' vallign='center' hallign='center' "
           "size='240' color='#FFFFFF'>" +
           StdHelper::to_string(n) + "</font>        </div>";
}

void HeroDetailsPopup2::setDescription(const std::string& text) {
    if (descriptionView_)
        descriptionView_->setHtml(getTitleTextStyle(text));
}

void HeroDetailsPopup2::setLevel(int n) {
    if (levelView_)
        levelView_->setHtml(getLevelHtml(n));
}

void HeroDetailsPopup2::setBuyPrice(int n) {
    if (buyPriceView_)
        buyPriceView_->setHtml(getPriceHtml(n));
}

void HeroDetailsPopup2::setUpPrice(int n) {
    if (upPriceView_)
        upPriceView_->setHtml(getPriceHtml(n));
}
