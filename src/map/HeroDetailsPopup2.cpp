/*
 * Fills the popup for one hero from the definition and offer handed to it, and builds the actions
 * that refuse a purchase or celebrate a new level. `init` makes the lasting views, buttons and
 * lines, and must succeed before anything is shown. After that, `show` and `update` hide the
 * buttons, pick those the offer allows, fill in picture, level and price, and then write the text
 * lines, which depend on the buttons still visible. The level frame is different: it is made anew
 * with each main picture. Both animations are returned for the caller to run, and a shared refusal
 * number tells an old warning fade to give way to newer content.
 */
#include "map/HeroDetailsPopup2.h"

#include "fight/screen/FightPopups.h"
#include "fight/screen/ScreenPicture.h"

#include "actions/ActionWrapper.h"
#include "actions/InfinitySequence.h"
#include "actions/InfinitySpawn.h"
#include "actions/StepActs.h"
#include "actions/TimeAction.h"
#include "base/ScaledValue.h"
#include "base/StdHelper.h"
#include "data/BaseSpriteDef.h"
#include "data/BaseUpdatableDef.h"
#include "data/HeroDef.h"
#include "data/HeroType.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/base/PortableMath.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "platform/AnalyticWrapper.h"
#include "toolkit/ContainerWidget.h"
#include "toolkit/TextWrap.h"
#include "toolkit/markup/SHView.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {
// The level is used as a whole number, so 2.7 counts as 2. A hero without updatable data or
// without a current level counts as level 0, which makes level 1 its next one.
float currentLevel(const HeroDef& def) {
    if (!def.updatableDef || !def.updatableDef->getCurrentLevel())
        return 0.0f;
    return std::trunc(*def.updatableDef->getCurrentLevel());
}

// Heights of the lines in design units from the popup's middle, and their font sizes.
constexpr float kNameY = 1750.0f, kNameSize = 300.0f;
constexpr float kStatusY = -900.0f, kStatusSize = 150.0f;
constexpr float kNextLevelY = -1090.0f, kNextLevelSize = 120.0f;
constexpr float kWarningY = -1270.0f, kWarningSize = 130.0f;

constexpr engine::Color4B kInk{27, 47, 82, 255};
constexpr engine::Color4B kGold{255, 196, 46, 255};
constexpr engine::Color4B kGreen{67, 176, 92, 255};
constexpr engine::Color4B kPale{232, 238, 245, 255};
constexpr engine::Color4B kTeal{168, 243, 234, 255};
constexpr engine::Color4B kOrange{255, 154, 31, 255};

// "+3", "-2", "+1.5": the change in whole numbers where it is one.
std::string signedChange(float change) {
    // A change within 0.001 of a whole number is printed as that number, so 2.9996 becomes "+3"
    // and float noise stays hidden; otherwise it is rounded to one decimal, so 1.46 becomes
    // "+1.5". Only the plus has to be added, because a negative number brings its own minus.
    const float whole = std::round(change);
    std::string text = std::abs(change - whole) < 1e-3f
                           ? StdHelper::to_string(static_cast<int>(whole))
                           : StdHelper::to_string(std::round(change * 10.0f) / 10.0f);
    return change > 0.0f ? "+" + text : text;
}

// One entry per kind whose amount (summand x multiplier) changes from `now` to `next`.
void addChanges(std::vector<std::string>& parts, const GameValuesMap& now, const GameValuesMap& next,
                const std::string& suffix) {
    // Amounts are compared after multiplying, so a change in either factor counts: 10 x 1.5
    // against an earlier 12 x 1 is 15 against 12 and gives "+3". The suffix goes between the kind
    // and the number, which keeps armour entries apart from damage entries of the same kind.
    for (const auto& [kind, value] : next.getValues()) {
        const GameValue before = now.get(kind);
        const float change = value.summand * value.multiplier - before.summand * before.multiplier;
        if (std::abs(change) > 1e-3f)
            parts.push_back(kind + suffix + " " + signedChange(change));
    }
}
} // namespace

HeroDetailsPopup2* HeroDetailsPopup2::create() {
    return fight_popups::createSquare(new HeroDetailsPopup2());
}

bool HeroDetailsPopup2::init() {
    // The base popup has to be ready before children and buttons are added. If it fails, the
    // member pointers stay null.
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
    nameLabel_ = createLine(kNameSize, kNameY);
    statusLabel_ = createLine(kStatusSize, kStatusY);
    nextLevelLabel_ = createLine(kNextLevelSize, kNextLevelY);
    nextLevelLabel_->setTextColor(kTeal);
    warningLabel_ = createLine(kWarningSize, kWarningY);
    // The warning's text is set once here; later only its visibility and opacity change.
    warningLabel_->setString(kNotEnoughCoinsText);
    warningLabel_->setTextColor(kOrange);
    warningLabel_->setVisible(false);
    // `createPriceButton` hands back only the outer node, so the parts inside are found again by
    // tag: first the tag picture, then the button and price view below it. The casts are
    // unchecked, so the tags and types here must match what that method builds.
    engine::Node* upTag = upPriceButton_->getChildByTag(IMG_TAG);
    engine::Node* buyTag = buyPriceButton_->getChildByTag(IMG_TAG);
    upButton_ = static_cast<engine::Button*>(upTag->getChildByTag(BUTTON_TAG));
    buyButton_ = static_cast<engine::Button*>(buyTag->getChildByTag(BUTTON_TAG));
    upPriceView_ = static_cast<SHView*>(upTag->getChildByTag(PRICE_TAG));
    buyPriceView_ = static_cast<SHView*>(buyTag->getChildByTag(PRICE_TAG));
    return true;
}

engine::Text* HeroDetailsPopup2::createLine(float size, float y) {
    engine::Text* line = engine::Text::create("", kFont, scaledValue(size));
    line->setTextColor({255, 255, 255, 255});
    // The outline is 8% of the font size, so a 150 unit line gets 12 units before scaling. The
    // lower bound of 1 keeps an outline when a small scale would round it to 0.
    line->enableOutline(kInk, std::max(1, static_cast<int>(std::lround(scaledValue(0.08f * size)))));
    line->setAnchorPoint({0.5f, 0.5f});
    line->setPosition(0.0f, scaledValue(y));
    addChild(line);
    return line;
}

engine::Node* HeroDetailsPopup2::createPriceButton(const std::string& image, const std::string& text) {
    engine::Node* node = engine::Node::create();
    engine::Button* button = createButton(image, text);
    SHView* priceView = SHView::create();
    engine::ImageView* tag = createScreenPicture(kTagImage);
    const engine::Size tagSize = tag->getContentSize();
    const engine::Size buttonSize = button->getContentSize();
    // `refuseForCoins` works out this same position as the place the tag shakes around and returns
    // to, so the two formulas must change together.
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
    // The button sits on the tag's top edge and covers part of it, so half the button's height is
    // kept free of the price. A tag 300 high with a button 120 high leaves 240 for the price view.
    priceView->setContentSize({tagSize.width, tagSize.height - 0.5f * buttonSize.height});
    // The size is set by hand because the row must space this node by its button and not by the
    // tag hanging under it.
    node->setContentSize({buttonSize.width, 0.0f});
    return node;
}

void HeroDetailsPopup2::resize(const engine::Size& size) {
    SimplePopup::resize(size);
    // Before `init` has made the description view there is nothing more to lay out.
    if (!descriptionView_)
        return;
    descriptionView_->setContentSize({size.width, scaledValue(640.0f)});
    descriptionView_->setAnchorPoint({0.5f, 0.5f});
    descriptionView_->setPosition(0.0f, scaledValue(1300.0f));
}

void HeroDetailsPopup2::show(const HeroDef& def, HeroPopupType type) {
    AnalyticWrapper::logScreen("screen_hero_details_popup");
    // The content is filled in before the pop-in starts, so the previous hero is not what appears.
    update(def, type);
    SimplePopup::show();
}

// The order matters. All three offer buttons are hidden first, so nothing remains from the
// previous hero, and a hero of kind Undef or Comingsoon keeps them hidden. `showInternal` may then
// hide LEVEL UP again when there is no next level, `showLines` reads that result, and the row is
// laid out last, when the visible buttons are settled.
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
    showLines(def, type);
    if (ContainerWidget* row = getButtonRow())
        row->resize();
}

void HeroDetailsPopup2::showLines(const HeroDef& def, HeroPopupType type) {
    nameLabel_->setString(def.name);
    const std::string status = getStatusText(def, type);
    statusLabel_->setString(status);
    statusLabel_->setTextColor(type == eHeroUpgrade ? kGold : type == eHeroUseAndUpgrade ? kGreen : kPale);
    statusLabel_->setVisible(!status.empty());
    // What LEVEL UP gives, while it is offered.
    std::string next;
    // Button visibility is the test, so this must run after `showInternal`. At level 2 the
    // properties of levels 2 and 3 are compared and the line starts with "Level 3"; when LEVEL UP
    // is hidden the text stays empty and the line is hidden too.
    if (upPriceButton_->isVisible() && def.updatableDef) {
        const float level = currentLevel(def);
        next =
            getNextLevelText(def.updatableDef->getPropsForLevel(level),
                             def.updatableDef->getPropsForLevel(level + 1.0f), static_cast<int>(level) + 1);
    }
    // Lines fit the popup, or the window where it is narrower than the popup (the smallest
    // windows of the smallest profile).
    const engine::Director* director = engine::Director::getInstance();
    const float across =
        std::min(getPopupSize().width, director ? director->getWinSize().width : getPopupSize().width);
    // The margin is taken off both sides: with a scale of 1, a popup 2000 wide in a window 1500
    // wide gives lines of 1500 - 320 = 1180.
    const float lineWidth = across - 2.0f * scaledValue(kTextMargin);
    nextLevelLabel_->setString(next);
    nextLevelLabel_->setVisible(!next.empty());
    nextLevelLabel_->setPosition(0.0f, scaledValue(kNextLevelY));
    text_wrap::fitWidth(*nextLevelLabel_, lineWidth);
    // Raising the number makes a fade still running for the previous content end without touching
    // the label.
    ++refusal_;
    warningLabel_->setVisible(false);
    // The description in lines inside the popup, shrunk if they would reach the name or the picture.
    descriptionView_->setScale(1.0f);
    // The scale was put back to 1 just before, so a shrink made for an earlier, longer description
    // does not carry over to this one.
    text_wrap::fitLabelsOf(*descriptionView_, lineWidth);
    float tallest = 0.0f;
    // The labels are grandchildren of the view, one level below its direct children, and the
    // tallest one decides the scale. A label 800 high in a room of 640 shrinks the view to 0.8,
    // while a text that fits is never enlarged.
    for (engine::Node* child : descriptionView_->getChildren())
        for (engine::Node* label : child->getChildren())
            tallest = std::max(tallest, label->getContentSize().height);
    const float room = descriptionView_->getContentSize().height;
    if (tallest > room && tallest > 0.0f)
        descriptionView_->setScale(room / tallest);
}

// The action shakes whichever price is visible, buy before upgrade, and shows the warning at once,
// before the returned sequence is run. The sequence holds plain pointers to the popup and its
// children, so it may run only while they exist.
InfinitySequence* HeroDetailsPopup2::refuseForCoins() {
    engine::Node* shown = buyPriceButton_->isVisible()  ? buyPriceButton_
                          : upPriceButton_->isVisible() ? upPriceButton_
                                                        : nullptr;
    // Each refusal has a number: a later one, or a new hero shown, takes the line over.
    const int number = ++refusal_;
    engine::Text* warning = warningLabel_;
    warning->setVisible(true);
    warning->setOpacity(255);
    // With no price button visible there is nothing to shake, and this zero delay takes the
    // shake's place in the group below.
    BaseAction* shake = getDelay(0.0f);
    if (engine::Node* tag = shown ? shown->getChildByTag(IMG_TAG) : nullptr) {
        // From its own place, so a second refusal during the first does not move it for good.
        const engine::Size size = tag->getContentSize();
        const engine::Vec2 home{0.5f * size.width, -0.5f * size.height};
        const float reach = scaledValue(40.0f);
        shake = TimeAction::create(
            [tag, home, reach](float progress) {
                // Progress is capped at 1 so the wave ends exactly at zero and the tag lands on
                // its home position. The sine makes three full swings while the factor 1 - t
                // shrinks them: at t = 1/12 the offset is about 0.92 of the reach, or 37 of 40
                // units.
                const float t = std::min(progress, 1.0f);
                const float wave = engine::portable::sin(t * 6.0f * std::numbers::pi_v<float>) * (1.0f - t);
                tag->setPosition(home.x + reach * wave, home.y);
                return progress >= 1.0f;
            },
            kShakeTime);
    }
    auto* fade = TimeAction::create(
        [this, warning, number](float progress) {
            // Another refusal or a newly shown hero now owns the label, so this fade ends and
            // leaves opacity and visibility alone.
            if (number != refusal_)
                return true;
            const bool over = progress >= 1.0f;
            // Opacity falls in a straight line, so a quarter of the way through it is 191. At the
            // end it is set to exactly 0 and the label is hidden; the next refusal restores both.
            warning->setOpacity(
                static_cast<std::uint8_t>(over ? 0 : std::lround(255.0f * (1.0f - progress))));
            if (over)
                warning->setVisible(false);
            return over;
        },
        kFadeTime);
    return InfinitySequence::create({InfinitySpawnAnd::create({shake, getDelay(kWarningTime)}), fade});
}

std::string HeroDetailsPopup2::getStatusText(const HeroDef& def, HeroPopupType type) {
    const auto subtype = static_cast<HeroType>(def.subtype);
    // The hero's kind is checked before the offer, so a coming hero never reads as owned or for
    // sale, whatever offer is passed.
    if (subtype == HeroType::Comingsoon)
        return "COMING SOON";
    if (subtype == HeroType::Undef)
        return {};
    switch (type) {
    case eHeroBuy:
        return "NOT OWNED";
    case eHeroUseAndUpgrade:
        return "OWNED";
    case eHeroUpgrade:
        return "IN USE";
    }
    return {};
}

std::string HeroDetailsPopup2::getNextLevelText(const Props& now, const Props& next, int nextLevel) {
    // A stub stands for a level that does not exist, so there is nothing to announce and the
    // caller hides the line.
    if (next.isStub)
        return {};
    std::vector<std::string> parts;
    addChanges(parts, now.damage, next.damage, "");
    addChanges(parts, now.armor, next.armor, " armour");
    // Health is compared only when the current level is real, while damage and armour are compared
    // in either case.
    if (next.healthPoints != now.healthPoints && !now.isStub)
        parts.push_back("health " + signedChange(static_cast<float>(next.healthPoints - now.healthPoints)));
    std::string text = "Level " + StdHelper::to_string(nextLevel);
    // The first part follows a colon and the others a comma. If nothing changes, the text stays at
    // the bare level, such as "Level 3".
    for (std::size_t i = 0; i < parts.size(); ++i)
        text += (i == 0 ? ": " : ", ") + parts[i];
    return text;
}

void HeroDetailsPopup2::showInternal(const HeroDef& def, HeroPopupType type) {
    // The static empty pack gives the reference something lasting to bind to when the hero has no
    // sprite definition; the search for "main" then simply finds nothing.
    static const BaseSpriteDef::ArtPack kNoPack;
    const BaseSpriteDef::ArtPack& pack = def.spriteDef ? def.spriteDef->getArtPack("inventory") : kNoPack;
    setDescription(def.description);
    if (const auto main = pack.find("main"); main != pack.end()) {
        setMainImage(main->second.getImg());
        engine::ImageView* image = getMainImageNode();
        const engine::Size imageSize = image->getContentSize();
        // The frame hangs on the picture just set, so it is built again for each one. Both level
        // members must point at the new children before `setLevel` writes the number.
        engine::ImageView* frame = createScreenPicture(kLevelFrameImage);
        frame->setAnchorPoint({1.0f, 1.0f});
        // With its top right corner as anchor, the frame's corner lands at (900, 800) on a picture
        // of 1000 by 1000.
        frame->setPosition(0.9f * imageSize.width, 0.8f * imageSize.height);
        const engine::Size frameSize = frame->getContentSize();
        levelView_ = SHView::create();
        levelView_->setPosition(0.5f * frameSize.width, 0.5f * frameSize.height);
        frame->addChild(levelView_);
        levelUpText_ = engine::Text::create("", kFont, scaledValue(250.0f));
        levelUpText_->setTextColor({255, 255, 255, 255});
        // This text stays hidden until the sequence from `animateLevel` shows it.
        levelUpText_->setVisible(false);
        frame->addChild(levelUpText_);
        image->addChild(frame);
        setLevel(static_cast<int>(currentLevel(def)));
    }
    if (type == eHeroBuy) {
        // Buying shows the price in the hero's own current properties, or 0 without updatable
        // data; upgrading below uses the next level's price instead.
        const float price = def.updatableDef ? def.updatableDef->getProps().price.coins : 0.0f;
        setBuyPrice(static_cast<int>(price));
    } else if (type == eHeroUseAndUpgrade || type == eHeroUpgrade) {
        // The cost of an upgrade is stored with the level it leads to, so a hero at level 2 shows
        // the price of level 3.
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
    // The listener goes on the real button inside the tag; `upPriceButton_` is only the node
    // around it that is shown, hidden and spaced.
    upButton_->addClickEventListener(actOnEveryTap(std::move(action)));
}

void HeroDetailsPopup2::setBuyAction(std::function<void()> action) {
    buyButton_->addClickEventListener(actOnEveryTap(std::move(action)));
}

InfinitySequence* HeroDetailsPopup2::animateLevel(int level) {
    // The level views exist only once a hero with a main picture was shown; until then the caller
    // gets an empty sequence it can run like any other.
    if (!levelUpText_ || !levelView_)
        return InfinitySequence::create({});
    engine::Text* text = levelUpText_;
    text->setString(StdHelper::to_string(level));
    text->setPosition(levelView_->getPosition());
    text->setAnchorPoint({0.6f, 0.7f});
    // Opacity and scale are set just before each action is started on the text, because such
    // actions take their starting values from the target: the fade in begins at 0, the fade out at
    // 255 and the growth at scale 1. Keep each setter ahead of its action.
    text->setOpacity(0);
    BaseAction* fadeIn = startedOn(text, engine::FadeIn::create(0.15f));
    text->setOpacity(255);
    BaseAction* fadeOut = startedOn(text, engine::FadeOut::create(0.15f));
    text->setScale(1.0f);
    BaseAction* grow = startedOn(text, engine::ScaleBy::create(0.5f, 5.0f));
    // The text stays alive for the animation even if a new hero replaces the frame.
    engine::RefPtr<engine::Text> held(text);
    // The text becomes visible when the sequence runs, not when it is built. Fade in, pause and
    // fade out take 0.15 + 0.2 + 0.15 = 0.5 s, the same as the growth beside them, so a change to
    // one duration needs a change to the others.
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
    // Three columns of 30, 40 and 30 percent: an empty one, the number aligned right, and the
    // coin. The number therefore ends next to the coin however many digits it has.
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
    // The level view is null until the first main picture is shown, and a call before that does
    // nothing.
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
