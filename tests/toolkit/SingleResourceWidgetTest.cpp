/*
 * Checks a resource counter, built from a strip, an icon, a plus button and an amount, and the top
 * bar that holds two such counters. setContentSize() lays the parts out, setText() writes the
 * number as markup, and the tests read it back from the label which that markup made. The expected
 * distances follow from the picture sizes and the scale of 1 set up by the fixture, so a change to
 * either shifts numbers across the layout tests. The bar tests reuse the same fixture and reach
 * each counter through the bar.
 */
#include "support/UiFixture.h"

#include "base/UniResourcesHelper.h"
#include "toolkit/InfoTopBarWidget.h"
#include "toolkit/SingleResourceWidget.h"
#include "toolkit/markup/SHView.h"

#include "engine/scene/Layer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

class SingleResourceWidgetTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The bar test that needs another scale calls init() again and replaces this profile.
        UniResourcesHelper::init(1.0f, {720, 1280}, 3200);
        // Half of these widths shows up in the layout numbers: 50 for the plus button and 60 for
        // the coin icon.
        picture(SingleResourceWidget::kPlusImage, 100, 90, {0, 200, 0, 255});
        picture(InfoTopBarWidget::kCoinIcon, 120, 110, {255, 200, 0, 255});
        picture(InfoTopBarWidget::kGemIcon, 80, 80, {0, 100, 255, 255});
    }

    // The label the amount markup made.
    static Text* amountLabel(SingleResourceWidget* counter) {
        // The amount view must already hold markup, since at(0) throws on an empty child list. Ask
        // for the label again after every setText(): new markup replaces the view's content, so an
        // earlier pointer is not to be kept.
        Node* box = counter->getAmountView()->getChildren().at(0);
        return dynamic_cast<Text*>(box->getChildByName("text"));
    }
};

// Children with equal z-order are drawn in the order they were added, so the indices below fix
// what covers what: the strip lies under everything and the amount on top.
TEST_F(SingleResourceWidgetTest, PartsAreAddedInDrawingOrder) {
    SingleResourceWidget* counter = SingleResourceWidget::create(InfoTopBarWidget::kCoinIcon);
    ASSERT_NE(counter, nullptr);
    const auto& children = counter->getChildren();
    ASSERT_EQ(children.size(), 4u);
    EXPECT_EQ(children[0], counter->getBackground());
    EXPECT_EQ(children[1], counter->getIcon());
    EXPECT_EQ(children[2], counter->getPlusButton());
    EXPECT_EQ(children[3], counter->getAmountView());
    EXPECT_EQ(counter->getBackground()->getColor(), Color3B(255, 255, 255));
    EXPECT_EQ(counter->getBackground()->getOpacity(), 255);
    EXPECT_EQ(counter->getIcon()->getFileName(), InfoTopBarWidget::kCoinIcon);
}

// Icon and button are centred on the right and left edges at half height, so half of each picture
// hangs outside the counter.
TEST_F(SingleResourceWidgetTest, CounterLayoutPutsTheAmountBetweenButtonAndIcon) {
    SingleResourceWidget* counter = SingleResourceWidget::create(InfoTopBarWidget::kCoinIcon);
    counter->setContentSize({770, 230});
    EXPECT_EQ(counter->getIcon()->getPosition(), Vec2(770, 115));
    EXPECT_EQ(counter->getIcon()->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(counter->getPlusButton()->getPosition(), Vec2(0, 115));
    EXPECT_EQ(counter->getPlusButton()->getAnchorPoint(), Vec2(0.5f, 0.5f));
    SHView* amount = counter->getAmountView();
    // The amount fills what the two half pictures leave free: 770 - 100 / 2 - 120 / 2 = 660,
    // starting at x = 100 / 2 = 50.
    EXPECT_EQ(amount->getContentSize(), Size(660, 230));
    EXPECT_EQ(amount->getPosition(), Vec2(50, 115));
    EXPECT_EQ(amount->getAnchorPoint(), Vec2(0, 0.5f));
    EXPECT_EQ(counter->getBackground()->getContentSize(), Size(770, 230));
    EXPECT_EQ(counter->getBackground()->getPosition(), Vec2(0, 0));
}

TEST_F(SingleResourceWidgetTest, SetTextShowsTheNumberInDecimal) {
    SingleResourceWidget* counter = SingleResourceWidget::create(InfoTopBarWidget::kCoinIcon);
    counter->setContentSize({770, 230});
    // Zero and a negative number are shown as they are, neither hidden nor clamped, and 1250 gets
    // no thousands separator.
    for (int n : {0, -5, 1250}) {
        SCOPED_TRACE(n);
        counter->setText(n);
        Text* label = amountLabel(counter);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), std::to_string(n));
        EXPECT_EQ(label->getTextColor(), Color4B(0, 0, 0, 255));
        EXPECT_EQ(label->getFontSize(), 124.0f);
        EXPECT_EQ(label->getFontName(), "circe_extrabold.ttf");
    }
}

TEST_F(SingleResourceWidgetTest, ACapsuleTakesTheStripsPlaceUnderTheRestAndTheDigitsTurnInk) {
    picture(InfoTopBarWidget::kCapsuleImage, 385, 115, {230, 238, 245, 255});
    SingleResourceWidget* counter = SingleResourceWidget::create(InfoTopBarWidget::kCoinIcon);
    counter->setContentSize({770, 230});
    counter->setText(42);
    // The amount is set before the capsule on purpose, so that the first pass of the loop below
    // can check that useCapsule() recolours digits already on show.
    counter->useCapsule(InfoTopBarWidget::kCapsuleImage, InfoTopBarWidget::kInkDigits);
    ImageView* capsule = counter->getCapsule();
    ASSERT_NE(capsule, nullptr);
    EXPECT_FALSE(counter->getBackground()->isVisible());
    // Stretched over the counter, drawn before the icon, the button and the amount.
    EXPECT_EQ(capsule->getBoundingBox(), Rect(0, 0, 770, 230));
    EXPECT_LT(capsule->getLocalZOrder(), counter->getIcon()->getLocalZOrder());
    // The amount shown is written again in ink, and so is every later one.
    for (int n : {42, 7}) {
        SCOPED_TRACE(n);
        // The pass for 42 skips setText(), otherwise it would test a fresh amount instead of the
        // one useCapsule() had to rewrite.
        if (n != 42)
            counter->setText(n);
        Text* label = amountLabel(counter);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), std::to_string(n));
        EXPECT_EQ(label->getTextColor(), Color4B(0x2A, 0x3A, 0x4A, 255));
    }
    // A new size stretches it again; a second call adds no second capsule.
    counter->setContentSize({400, 100});
    EXPECT_EQ(capsule->getBoundingBox(), Rect(0, 0, 400, 100));
    counter->useCapsule(InfoTopBarWidget::kCapsuleImage, InfoTopBarWidget::kInkDigits);
    // Four original parts and one capsule; the hidden strip stays a child, and a second capsule
    // would make it 6.
    EXPECT_EQ(counter->getChildren().size(), 5u);
}

// Recolouring must not invent an amount: with no setText() before it, useCapsule() leaves the
// amount view without any markup, not with a "0".
TEST_F(SingleResourceWidgetTest, ACapsuleBeforeAnyAmountShowsNone) {
    SingleResourceWidget* counter = SingleResourceWidget::create(InfoTopBarWidget::kCoinIcon);
    counter->useCapsule(InfoTopBarWidget::kCapsuleImage, InfoTopBarWidget::kInkDigits);
    EXPECT_TRUE(counter->getAmountView()->getChildren().empty());
}

TEST_F(SingleResourceWidgetTest, ResPointIsTheIconPositionReadInTheIconsOwnSpace) {
    SingleResourceWidget* counter = SingleResourceWidget::create(InfoTopBarWidget::kCoinIcon);
    // This offset must not appear in the result: the expected point is (1480, 175), with neither
    // 300 nor 400 in it.
    counter->setPosition(300, 400);
    scene->addChild(counter);
    counter->setContentSize({770, 230});
    // (770, 115) as a point of the icon, whose corner sits at (770 - 60, 115 - 55).
    EXPECT_EQ(counter->getResPoint(), Vec2(770 + 710, 115 + 60));
}

TEST_F(SingleResourceWidgetTest, PlusButtonShowsThePlusInEveryLook) {
    SingleResourceWidget* counter = SingleResourceWidget::create(InfoTopBarWidget::kCoinIcon);
    Button* plus = counter->getPlusButton();
    Texture2D* normal = plus->getCurrentTexture();
    // Without this check the comparison below would also pass with two null textures.
    ASSERT_NE(normal, nullptr);
    plus->setEnabled(false);
    EXPECT_EQ(plus->getCurrentTexture(), normal);
}

// A picture that can't be found counts as zero wide in the layout, so the amount grows to 770 - 50
// - 0 = 720, while its left edge stays at 50.
TEST_F(SingleResourceWidgetTest, MissingIconDrawsNothingAndTheRestIsLaidOut) {
    SingleResourceWidget* counter = SingleResourceWidget::create("ui/gone.png");
    ASSERT_NE(counter, nullptr);
    counter->setAnchorPoint({0, 0});
    scene->addChild(counter);
    counter->setContentSize({770, 230});
    counter->setText(7);
    EXPECT_EQ(counter->getIcon()->getTexture(), nullptr);
    EXPECT_EQ(counter->getAmountView()->getContentSize(), Size(720, 230));
    EXPECT_EQ(counter->getAmountView()->getPosition(), Vec2(50, 115));
    EXPECT_EQ(amountLabel(counter)->getString(), "7");
    // Drawn: the white strip, the plus picture and the digit; no icon picture.
    int strips = 0, pluses = 0, others = 0;
    for (const auto& command : drawn().commands()) {
        // A command without a texture is a plain coloured area, and it counts as a strip when it
        // is opaque white. The textured ones are told apart by the plus button's texture, so a
        // picture drawn for the missing icon would land in the others and make them 2.
        if (!command.texture)
            strips += command.color == Color4B(255, 255, 255, 255);
        else if (command.texture.get() == counter->getPlusButton()->getCurrentTexture())
            ++pluses;
        else
            ++others;
    }
    EXPECT_EQ(strips, 1);
    EXPECT_EQ(pluses, 1);
    EXPECT_EQ(others, 1); // the glyphs of "7"
}

// Inherits the pictures, the profile and amountLabel(); the separate name puts the bar's tests in
// a suite of their own.
class InfoTopBarWidgetTest : public SingleResourceWidgetTest {};

TEST_F(InfoTopBarWidgetTest, HoldsCoinsThenJewels) {
    InfoTopBarWidget* bar = InfoTopBarWidget::create();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->getNodes().size(), 2u);
    EXPECT_EQ(bar->getNodes()[0], bar->getCoinsCounter());
    EXPECT_EQ(bar->getNodes()[1], bar->getGemsCounter());
    EXPECT_EQ(bar->getCoinsCounter()->getIcon()->getFileName(), InfoTopBarWidget::kCoinIcon);
    EXPECT_EQ(bar->getGemsCounter()->getIcon()->getFileName(), InfoTopBarWidget::kGemIcon);
}

TEST_F(InfoTopBarWidgetTest, CountersAreSizedInDesignUnitsAndSpacedEvenly) {
    // Halves the scale before the bar is made, so a counter of 770 x 230 design units comes out as
    // 385 x 115.
    UniResourcesHelper::init(0.5f, {720, 1280}, 1600);
    InfoTopBarWidget* bar = InfoTopBarWidget::create();
    bar->setContentSize({1000, 200});
    SingleResourceWidget* coins = bar->getCoinsCounter();
    SingleResourceWidget* gems = bar->getGemsCounter();
    EXPECT_EQ(coins->getContentSize(), Size(385, 115));
    EXPECT_EQ(gems->getContentSize(), Size(385, 115));
    // Two counters leave three equal gaps: left, middle and right. Here that is 230 / 3 = 76.67,
    // which puts the centres at about 269.17 and 730.83.
    const float gap = (1000.0f - 770.0f) / 3.0f;
    EXPECT_NEAR(coins->getPositionX(), gap + 192.5f, 0.01f);
    EXPECT_NEAR(gems->getPositionX(), 2 * gap + 385 + 192.5f, 0.01f);
    EXPECT_EQ(coins->getPositionY(), 100.0f);
    // The counters laid themselves out at their new size.
    EXPECT_EQ(coins->getIcon()->getPosition(), Vec2(385, 57.5f));
}

TEST_F(InfoTopBarWidgetTest, NumbersGoToTheirCounter) {
    InfoTopBarWidget* bar = InfoTopBarWidget::create();
    bar->setContentSize({1000, 200});
    bar->setCoins(120);
    bar->setGems(3);
    // Called last, so the checks below would notice if the experience values ended up in either
    // counter.
    bar->setXp(0.5f, 2);
    EXPECT_EQ(amountLabel(bar->getCoinsCounter())->getString(), "120");
    EXPECT_EQ(amountLabel(bar->getGemsCounter())->getString(), "3");
}

} // namespace
