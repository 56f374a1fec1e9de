#include "support/Gestures.h"
#include "support/HeadlessDirector.h"
#include "support/UiFixture.h"

#include "base/UniResourcesHelper.h"
#include "toolkit/SimplePopup.h"

#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace {

// A screen as the game builds one: a button of the screen itself, and in front of it the
// dimming shade that swallows every touch while it is visible, holding a popup with two
// buttons. Scale 0.25 and a 720 × 720 popup at the window centre put the buttons
// (200 × 100 each, gap (720 - 400) / 3) centred at x = 206.67 and 513.33, y = 640 - 400.
class PopupInputTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        UniResourcesHelper::init(0.25f, {720, 1280}, 800);

        behind = Button::create(picture("behind.png", 120, 120, {255, 255, 0, 255}));
        behind->setPosition(100, 1180);
        behind->addClickEventListener([this](Ref*) { ++behindClicks; });
        scene->addChild(behind);

        shade = LayerColor::create({0, 0, 0, 216});
        shade->setLocalZOrder(100);
        auto* swallow = EventListenerTouchOneByOne::create();
        swallow->setSwallowTouches(true);
        swallow->onTouchBegan = [this](Touch*, Event*) { return shade->isVisible(); };
        director->getEventDispatcher().addEventListenerWithSceneGraphPriority(swallow, shade);
        scene->addChild(shade);

        popup = SimplePopup::create();
        popup->setAnchorPoint({0.5f, 0.5f});
        popup->setPosition(360, 640);
        popup->setContentSize({720, 720});
        ok = popup->createButton(picture("ok.png", 200, 100, {0, 255, 0, 255}), "OK");
        ok->addClickEventListener([this](Ref*) { ++okClicks; });
        popup->addButton(ok);
        cancel = popup->createButton(picture("cancel.png", 200, 100, {0, 0, 255, 255}), "NO");
        cancel->addClickEventListener([this](Ref*) { ++cancelClicks; });
        popup->addButton(cancel);
        shade->addChild(popup);

        popup->show();
        testkit::stepFrames(40); // past the pop-in
    }

    const Vec2 okCentre{206.67f, 240};
    const Vec2 cancelCentre{513.33f, 240};
    const Vec2 behindCentre{100, 1180};

    Button* behind = nullptr;
    LayerColor* shade = nullptr;
    SimplePopup* popup = nullptr;
    Button* ok = nullptr;
    Button* cancel = nullptr;
    int behindClicks = 0, okClicks = 0, cancelClicks = 0;
};

TEST_F(PopupInputTest, ButtonsSitWhereTheLayoutPutsThem) {
    EXPECT_NEAR(ok->convertToWorldSpaceAR({0, 0}).x, okCentre.x, 0.01f);
    EXPECT_NEAR(ok->convertToWorldSpaceAR({0, 0}).y, okCentre.y, 0.01f);
    EXPECT_NEAR(cancel->convertToWorldSpaceAR({0, 0}).x, cancelCentre.x, 0.01f);
}

TEST_F(PopupInputTest, TapOnAButtonFiresItsClickOnce) {
    testkit::tap(okCentre + Vec2{90, 45}); // near its top-right corner
    EXPECT_EQ(okClicks, 1);
    EXPECT_EQ(cancelClicks, 0);
    EXPECT_EQ(behindClicks, 0);
    testkit::tap(cancelCentre);
    EXPECT_EQ(okClicks, 1);
    EXPECT_EQ(cancelClicks, 1);
}

TEST_F(PopupInputTest, TapBetweenTheButtonsFiresNothing) {
    testkit::tap({360, 240});
    testkit::tap(okCentre + Vec2{0, 60});
    EXPECT_EQ(okClicks + cancelClicks + behindClicks, 0);
}

TEST_F(PopupInputTest, DragThatLeavesTheButtonDoesNotClick) {
    testkit::drag(okCentre, okCentre + Vec2{0, 300}, 6);
    testkit::drag(okCentre, cancelCentre, 6); // ending on another button does not click it either
    EXPECT_EQ(okClicks, 0);
    EXPECT_EQ(cancelClicks, 0);
}

TEST_F(PopupInputTest, ShadeSwallowsTheTouchBeforeTheButtonBehindIt) {
    testkit::tap(behindCentre);
    testkit::drag(behindCentre + Vec2{0, -20}, behindCentre, 3);
    EXPECT_EQ(behindClicks, 0);

    // Closed, the shade lets the screen take its touches again.
    popup->hide();
    shade->setVisible(false);
    testkit::tap(behindCentre);
    EXPECT_EQ(behindClicks, 1);
    testkit::tap(okCentre);
    EXPECT_EQ(okClicks, 0);
}

TEST_F(PopupInputTest, HiddenPopupTakesNoTouchWhileTheShadeStillSwallows) {
    popup->hide();
    testkit::tap(okCentre);
    testkit::tap(behindCentre);
    EXPECT_EQ(okClicks + behindClicks, 0);
}

} // namespace
