/*
 * Sends touches to a button, a plain widget and an image view and checks what a player would see
 * and trigger. Before each test the fixture puts one button on the scene with a listener that
 * counts clicks. Tests then send whole taps or single touch phases and read the counter, the
 * current texture or the recorded draw commands. Further nodes join the same scene, where adding
 * order and visibility decide which one gets the touch.
 */
#include "support/UiFixture.h"

#include "engine/scene/Layer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

using namespace engine;
using Phase = TouchPhase;

namespace {

class WidgetTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        button = Button::create(picture("normal.png", 200, 100, {0, 0, 255, 255}),
                                picture("pressed.png", 200, 100, {255, 0, 0, 255}));
        button->setPosition(360, 640); // centred: covers 260..460 × 590..690
        button->addClickEventListener([this](Ref*) { ++clicks; });
        scene->addChild(button);
    }

    // Not an owning pointer: once added, the button lives on the scene's reference, so a test that
    // takes it off must retain it first.
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(WidgetTest, ButtonTakesItsSizeFromTheNormalPicture) {
    EXPECT_EQ(button->getContentSize(), Size(200, 100));
    EXPECT_EQ(button->getAnchorPoint(), Vec2(0.5f, 0.5f));
}

TEST_F(WidgetTest, TapInsideFiresTheClickOnce) {
    tap({300, 600});
    EXPECT_EQ(clicks, 1);
    tap({100, 100});
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, DragThatLeavesTheButtonDoesNotClick) {
    touch(Phase::Began, {360, 640});
    // y 900 is past the button's edge at 690, so the touch ends outside and the press is dropped.
    touch(Phase::Moved, {360, 900});
    touch(Phase::Ended, {360, 900});
    EXPECT_EQ(clicks, 0);
}

TEST_F(WidgetTest, PressedPictureWhileHeldInside) {
    // Pictures are told apart by texture pointer, so the normal one has to be read before a touch
    // swaps it.
    Texture2D* normal = button->getCurrentTexture();
    touch(Phase::Began, {360, 640});
    EXPECT_TRUE(button->isHighlighted());
    EXPECT_NE(button->getCurrentTexture(), normal);
    touch(Phase::Moved, {360, 900});
    EXPECT_EQ(button->getCurrentTexture(), normal);
    // The same touch coming back inside brings the pressed picture back without a new Began.
    touch(Phase::Moved, {360, 650});
    EXPECT_NE(button->getCurrentTexture(), normal);
    // The touch stops inside the button, yet a cancel is no release, so the counter stays at 0.
    touch(Phase::Cancelled, {360, 650});
    EXPECT_EQ(button->getCurrentTexture(), normal);
    EXPECT_EQ(clicks, 0);
}

TEST_F(WidgetTest, ShadeInFrontSwallowsTheTouch) {
    auto* shade = Widget::create();
    shade->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    shade->setContentSize({720, 1280});
    shade->setTouchEnabled(true);
    // Added after the button and so in front of it; from its corner anchor it covers 0..720 ×
    // 0..1280, the tapped point included.
    scene->addChild(shade);
    tap({360, 640});
    EXPECT_EQ(clicks, 0);

    shade->setVisible(false);
    tap({360, 640});
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, HiddenAncestorTakesNoTouch) {
    auto* holder = Node::create();
    // Leaving the scene drops the scene's reference; this one keeps the button alive until the
    // holder has taken its own.
    button->retain();
    button->removeFromParent();
    holder->addChild(button);
    button->release();
    scene->addChild(holder);
    holder->setVisible(false);
    tap({360, 640});
    EXPECT_EQ(clicks, 0);
    holder->setVisible(true);
    tap({360, 640});
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, DisabledButtonShowsItsDisabledPictureAndTakesNoTouch) {
    button->loadTextureDisabled(picture("disabled.png", 200, 100, {128, 128, 128, 255}));
    Texture2D* normal = button->getCurrentTexture();
    button->setEnabled(false);
    EXPECT_NE(button->getCurrentTexture(), normal);
    tap({360, 640});
    EXPECT_EQ(clicks, 0);
}

TEST_F(WidgetTest, HitTestFollowsTheTransform) {
    button->setScale(2.0f); // now 400 × 200 around the centre
    // The rectangle is now 160..560 × 540..740: (170, 550) is just inside and (150, 640) is 10
    // short of the left edge.
    EXPECT_TRUE(button->hitTest({170, 550}));
    EXPECT_FALSE(button->hitTest({150, 640}));
    button->setRotation(90); // 200 × 400
    // The quarter turn gives 260..460 × 440..840, so y 830 now hits while x 170, inside before the
    // turn, misses.
    EXPECT_TRUE(button->hitTest({360, 830}));
    EXPECT_FALSE(button->hitTest({170, 640}));
}

TEST_F(WidgetTest, ClickListenerIsReplacedNotAdded) {
    int other = 0;
    button->addClickEventListener([&](Ref*) { ++other; });
    tap({360, 640});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(other, 1);
}

TEST_F(WidgetTest, ButtonDrawsItsPictureOverItsRectangle) {
    const auto& commands = drawn().commands();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].quad.corners[0], Vec2(260, 590));
    EXPECT_EQ(commands[0].quad.corners[2], Vec2(460, 690));
}

TEST_F(WidgetTest, MissingPictureDrawsNothing) {
    auto* broken = Button::create("nowhere.png");
    ASSERT_NE(broken, nullptr);
    scene->addChild(broken);
    // The one command belongs to the fixture's button; the broken one exists but adds none,
    // whereas an image view is not even created.
    EXPECT_EQ(drawn().commands().size(), 1u);
    EXPECT_EQ(ImageView::create("nowhere.png"), nullptr);
}

TEST_F(WidgetTest, AnEmptyPictureNameClearsThePicture) {
    button->loadTextureNormal("");
    button->loadTexturePressed("");
    EXPECT_EQ(button->getCurrentTexture(), nullptr);
    EXPECT_TRUE(drawn().commands().empty());
    EXPECT_EQ(ImageView::create(""), nullptr);
    auto* image = ImageView::create(picture("icon.png", 30, 40, {0, 255, 0, 255}));
    ASSERT_NE(image, nullptr);
    EXPECT_FALSE(image->loadTexture(""));
    EXPECT_EQ(image->getTexture(), nullptr);
    EXPECT_EQ(image->getFileName(), "");
}

TEST_F(WidgetTest, ImageViewTakesItsSizeFromThePicture) {
    auto* image = ImageView::create(picture("icon.png", 30, 40, {0, 255, 0, 255}));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getContentSize(), Size(30, 40));
    // A failed load also lets go of the picture shown before, rather than keeping it.
    EXPECT_FALSE(image->loadTexture("not-a-picture.png"));
    EXPECT_EQ(image->getTexture(), nullptr);
}

} // namespace
