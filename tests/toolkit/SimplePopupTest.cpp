/*
 * Checks the popup's layout, title, picture, buttons and pop-in inside a running scene, at a scale
 * that halves design units. SetUp adds the popup to the scene but gives it no size, so a test that
 * depends on the layout calls setContentSize itself. Tests of the animation step frames by hand,
 * so its course depends on the number of frames and not on real time.
 */
#include "support/UiFixture.h"

#include "base/UniResourcesHelper.h"
#include "toolkit/ContainerWidget.h"
#include "toolkit/SimplePopup.h"
#include "toolkit/markup/SHView.h"

#include "engine/base/RefPtr.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <algorithm>

using namespace engine;

namespace {

// A popup laid out at scale 0.5: s(1600) = 800, s(640) = 320.
class SimplePopupTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        UniResourcesHelper::init(0.5f, {720, 1280}, 1600);
        popup = SimplePopup::create();
        ASSERT_NE(popup, nullptr);
        scene->addChild(popup);
    }

    // Null when the view is empty, when its first child has no child called "text", or when that
    // child is no Text. The count is checked first because at(0) needs an element.
    static Text* labelOf(SHView* view) {
        if (view->getChildrenCount() == 0)
            return nullptr;
        return dynamic_cast<Text*>(view->getChildren().at(0)->getChildByName("text"));
    }

    SimplePopup* popup = nullptr;
};

// The title line already has its height of s(640) = 320, which comes from the scale alone; only
// its width follows the popup's size.
TEST_F(SimplePopupTest, CreateMakesTitleThenRowAtSizeZero) {
    const auto& children = popup->getChildren();
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0], popup->getTitleView());
    EXPECT_EQ(children[1], popup->getButtonRow());
    EXPECT_EQ(popup->getMainImageNode(), nullptr);
    EXPECT_EQ(popup->getPopupSize(), Size(0, 0));
    EXPECT_EQ(popup->getTitleView()->getContentSize(), Size(0, 320));
    EXPECT_EQ(popup->getButtonRow()->getContentSize(), Size(0, 0));
}

TEST_F(SimplePopupTest, LayoutPutsTitleAboveImageAtCentreAndButtonsBelow) {
    Button* left = popup->createButton(picture("a.png", 200, 100, {0, 255, 0, 255}), "A");
    Button* right = popup->createButton(picture("b.png", 200, 100, {0, 0, 255, 255}), "B");
    popup->addButton(left);
    popup->addButton(right);
    popup->setMainImage(picture("main.png", 300, 300, {255, 0, 0, 255}));
    popup->setPosition(360, 640);
    popup->setContentSize({1600, 1600});

    // The node itself stays empty, so its anchor cannot move it.
    EXPECT_EQ(popup->getContentSize(), Size(0, 0));
    EXPECT_EQ(popup->getPopupSize(), Size(1600, 1600));

    SHView* title = popup->getTitleView();
    EXPECT_EQ(title->getContentSize(), Size(1600, 320));
    EXPECT_EQ(title->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(title->getPosition(), Vec2(0, 800));

    // The row is as large as the popup and its middle lies s(1600) = 800 below the node. That
    // offset comes from the scale, not from the popup's height, although half of 1600 gives the
    // same number here.
    ContainerWidget* row = popup->getButtonRow();
    EXPECT_EQ(row->getContentSize(), Size(1600, 1600));
    EXPECT_EQ(row->getPosition(), Vec2(0, -800));
    // gap (1600 - 400) / 3 = 400: centres 500 and 1100 across the row, at half its height.
    EXPECT_EQ(left->getPosition(), Vec2(500, 800));
    EXPECT_EQ(right->getPosition(), Vec2(1100, 800));
    // The row's middle, 800 across, is at the popup's x of 360, so the button at 500 lies 300 left
    // of it: 360 - 300 = 60. In height it is 640 - 800 = -160, below the window's edge.
    EXPECT_EQ(left->convertToWorldSpaceAR({0, 0}), Vec2(360 - 300, 640 - 800));
    EXPECT_EQ(right->convertToWorldSpaceAR({0, 0}), Vec2(360 + 300, 640 - 800));

    ImageView* image = popup->getMainImageNode();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getPosition(), Vec2(0, 0));
    EXPECT_EQ(image->convertToWorldSpaceAR({0, 0}), Vec2(360, 640));
}

TEST_F(SimplePopupTest, SecondMainImageReplacesTheFirstWithWhatIsAttachedToIt) {
    popup->setContentSize({1600, 1600});
    popup->setMainImage(picture("first.png", 40, 40, {255, 0, 0, 255}));
    // Holds the replaced image so that it can still be examined after the popup lets go of it.
    RefPtr<ImageView> first(popup->getMainImageNode());
    RefPtr<Node> attached(Node::create());
    first->addChild(attached.get());

    popup->setMainImage(picture("second.png", 60, 30, {0, 255, 0, 255}));
    ImageView* second = popup->getMainImageNode();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first.get());
    EXPECT_EQ(second->getFileName(), "second.png");
    EXPECT_EQ(second->getContentSize(), Size(60, 30));
    EXPECT_EQ(second->getParent(), popup);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(attached->getParent(), first.get()); // gone with the first image
    const auto& children = popup->getChildren();
    // Counted over the children, since getMainImageNode() alone would not show an old image left
    // in the tree.
    EXPECT_EQ(std::count_if(children.begin(), children.end(),
                            [](Node* n) { return dynamic_cast<ImageView*>(n) != nullptr; }),
              1);
}

TEST_F(SimplePopupTest, MissingMainPictureDrawsNothingAndKeepsAPlace) {
    popup->setContentSize({1600, 1600});
    // No file of this name was written. The node is made all the same, so code that asks for it
    // gets no null pointer.
    popup->setMainImage("gone.png");
    ImageView* image = popup->getMainImageNode();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getTexture(), nullptr);
    EXPECT_EQ(image->getContentSize(), Size(0, 0));
    EXPECT_EQ(image->getPosition(), Vec2(0, 0));
}

TEST_F(SimplePopupTest, TitleShowsTheTextInTheTitleStyle) {
    // The markup holds the size in design units; the scale comes in when the label is built, so
    // 444 turns into a font size of 222.
    EXPECT_EQ(SimplePopup::getTitleTextStyle("T"),
              "<div><font face='circe_extrabold.ttf' vallign='center' hallign='center' size='444' "
              "color='#FFFFFF'>T</font></div>");
    EXPECT_EQ(SimplePopup::getButtonTextStyle(""),
              "<div><font face='circe_extrabold.ttf' vallign='center' hallign='center' size='178' "
              "color='#FFFFFF'></font></div>");
    popup->setContentSize({1600, 1600});
    popup->setTitle(" YOU WIN ");
    Text* label = labelOf(popup->getTitleView());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), " YOU WIN "); // nothing added or trimmed
    EXPECT_EQ(label->getFontSize(), 222.0f);    // s(444)
    EXPECT_EQ(label->getTextColor(), Color4B::WHITE);
    // Centred across the title line, a fifth of its height below the middle.
    EXPECT_EQ(label->getPosition(), Vec2(800, 160 - 0.2f * label->getContentSize().height));
}

// A title wider than the popup is shrunk about its middle until it fits with 100 design units
// (here 50) clear at each end; one that fits keeps its full size, also after a long one.
TEST_F(SimplePopupTest, TitleTooWideForThePopupIsShrunkToFitAcrossIt) {
    popup->setPosition(360, 640);
    popup->setContentSize({1600, 1600});
    // Short and long titles alternate, so a shrink left over from one would show in the next.
    for (const char* title : {"A", "Quorvantile keep of the far hills", "You win !", "Blob brook and the old mill"}) {
        popup->setTitle(title);
        popup->show();
        Text* label = labelOf(popup->getTitleView());
        ASSERT_NE(label, nullptr) << title;
        const float natural = label->getContentSize().width;
        SHView* view = popup->getTitleView();
        const Vec2 middle = view->getParent()->convertToWorldSpace(view->getPosition());
        // In the popup's space: the pop-in's scale is taken off again.
        const float scale = popup->getScale();
        // The popup's scale is 0.01 right after show(), so the world distance is divided by it;
        // the title view's own scale stays in the result.
        const float left = (label->convertToWorldSpace({0, 0}).x - middle.x) / scale;
        const float right = (label->convertToWorldSpace({natural, 0}).x - middle.x) / scale;
        EXPECT_NEAR(left, -right, 0.5f) << title << ": centred";
        // 1600 less 50 at each end leaves 1500. A title 2000 wide would be scaled by 0.75, so its
        // right end lies 1000 * 0.75 = 750 from the middle.
        if (natural <= 1500.0f) {
            EXPECT_FLOAT_EQ(view->getScale(), 1.0f) << title;
        } else {
            EXPECT_LT(view->getScale(), 1.0f) << title;
            EXPECT_NEAR(right, 750.0f, 0.5f) << title << ": just fits";
        }
    }
}

TEST_F(SimplePopupTest, TitleThatIsNoMarkupLeavesTheTitleEmpty) {
    // A good title comes first, so the empty view below shows that the old label was removed and
    // not just that none was made.
    popup->setTitle("A");
    ASSERT_NE(labelOf(popup->getTitleView()), nullptr);
    popup->setTitle("1 < 2");
    EXPECT_EQ(popup->getTitleView()->getChildrenCount(), 0u);
}

TEST_F(SimplePopupTest, CreatedButtonCarriesItsTextAcrossItAndIsNotAdded) {
    Button* button = popup->createButton(picture("btn.png", 240, 120, {0, 255, 0, 255}), "PLAY");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getParent(), nullptr);
    EXPECT_EQ(button->getContentSize(), Size(240, 120));
    ASSERT_EQ(button->getChildrenCount(), 1u);
    auto* text = dynamic_cast<SHView*>(button->getChildren().at(0));
    ASSERT_NE(text, nullptr);
    // The text view has the button's size and sits at its middle, (240 / 2, 120 / 2), so the text
    // can be centred over the whole picture.
    EXPECT_EQ(text->getContentSize(), Size(240, 120));
    EXPECT_EQ(text->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(text->getPosition(), Vec2(120, 60));
    Text* label = labelOf(text);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "PLAY");
    EXPECT_EQ(label->getFontSize(), 89.0f); // s(178)

    // No pressed picture: held down, it keeps its normal one.
    scene->addChild(button);
    button->setPosition(360, 640);
    Texture2D* normal = button->getCurrentTexture();
    touch(TouchPhase::Began, {360, 640});
    EXPECT_TRUE(button->isHighlighted());
    EXPECT_EQ(button->getCurrentTexture(), normal);
    touch(TouchPhase::Cancelled, {360, 640});
}

// With no setContentSize before it, show() has to work with the zero size, and the title line
// keeps the height it had from create().
TEST_F(SimplePopupTest, ShowNeverSizedLaysOutAtZero) {
    popup->hide();
    popup->show();
    EXPECT_EQ(popup->getTitleView()->getContentSize(), Size(0, 320));
    EXPECT_EQ(popup->getButtonRow()->getContentSize(), Size(0, 0));
}

TEST_F(SimplePopupTest, ShowPopsInFromOnePercentWithAnOvershoot) {
    popup->setContentSize({1600, 1600});
    popup->hide();
    EXPECT_FALSE(popup->isVisible());
    popup->show();
    EXPECT_TRUE(popup->isVisible());
    EXPECT_FLOAT_EQ(popup->getScale(), 0.01f);
    EXPECT_TRUE(popup->isCascadeOpacityEnabled());

    float largest = 0.0f;
    // 40 frames at 1/60 s are about 0.67 s, enough for the pop-in to end. The peak is collected
    // frame by frame, as the overshoot is over by then.
    for (int i = 0; i < 40; ++i) {
        frame();
        largest = std::max(largest, popup->getScale());
    }
    EXPECT_GT(largest, 1.05f);
    EXPECT_FLOAT_EQ(popup->getScale(), 1.0f);
    EXPECT_EQ(popup->getOpacity(), 255);
    EXPECT_EQ(popup->getNumberOfRunningActions(), 0u);
}

TEST_F(SimplePopupTest, ShowingAgainRestartsThePopIn) {
    popup->show();
    for (int i = 0; i < 10; ++i)
        frame();
    // After 10 frames, about 0.17 s, the pop-in starts again from 0.01, and the action count of
    // one shows that the first was not left running beside it.
    popup->show();
    EXPECT_FLOAT_EQ(popup->getScale(), 0.01f);
    EXPECT_EQ(popup->getNumberOfRunningActions(), 1u);
    for (int i = 0; i < 40; ++i)
        frame();
    EXPECT_FLOAT_EQ(popup->getScale(), 1.0f);
}

TEST_F(SimplePopupTest, HideIsImmediate) {
    popup->show();
    frame();
    // No frame is stepped after this call, so hiding cannot rely on an animation.
    popup->hide();
    EXPECT_FALSE(popup->isVisible());
}

} // namespace
