/*
 * Drives a scroll view with synthetic touches and checks where its inner container ends up, which
 * children it manages, and what it draws. The view shows a 400 × 600 window onto a taller
 * container whose position is zero or negative while in range: 0 shows the bottom of the content,
 * and view height minus content height shows the top. Setting a position stores it unchecked,
 * whereas a drag or a new container size brings it back into range. Buttons inside test that
 * touches follow the scrolled content and respect clipping.
 */
#include "support/UiFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

#include <vector>

using namespace engine;
using Phase = TouchPhase;

namespace {

class ScrollViewTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        view = ScrollView::create();
        view->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        // Anchored at its bottom left, the view covers x 100 to 500 and y 100 to 700 in the scene.
        // Touch points in the tests are scene coordinates, so they must lie in that area to reach
        // the view.
        view->setPosition(100, 100);
        view->setContentSize({400, 600});
        // As wide as the view and 900 taller, so x can only be 0 and y runs from -900 to 0.
        view->setInnerContainerSize({400, 1500});
        scene->addChild(view);
    }

    // A whole gesture with a single move, so the container is shifted by the full difference
    // between the two points at once.
    void drag(Vec2 from, Vec2 to) {
        touch(Phase::Began, from);
        touch(Phase::Moved, to);
        touch(Phase::Ended, to);
    }

    ScrollView* view = nullptr;
};

TEST_F(ScrollViewTest, InnerContainerNeverShrinksBelowTheView) {
    // Each axis is raised separately to the size of the view.
    view->setInnerContainerSize({100, 100});
    EXPECT_EQ(view->getInnerContainerSize(), Size(400, 600));
    view->setInnerContainerSize({400, 1500});
    EXPECT_EQ(view->getInnerContainerSize(), Size(400, 1500));
    view->setInnerContainerPosition({30, -5000});
    view->setInnerContainerSize({400, 1200}); // a new size brings it back in range
    // With a height of 1200 the lowest y is 600 - 1200 = -600, and with equal widths x can only be
    // 0.
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -600));
}

TEST_F(ScrollViewTest, ASetPositionIsTakenAsGivenAndADragComesBackInRange) {
    // A map centred on a point near its corner shows past the edge; the view does not argue.
    struct Case {
        Vec2 set;
        Vec2 afterDrag; // by (+10, +20)
    };
    // The drag is added first and the sum is then limited: -5000 + 20 = -4980 becomes -900.
    // Limiting before the move would give -880 instead.
    const std::vector<Case> cases{
        {{0, -400}, {0, -380}},      // in range: a drag just moves it
        {{50, -5000}, {0, -900}},    // below and right of the range
        {{-50, 10}, {0, 0}},         // above and left of it
        {{0, -895}, {0, -875}},
    };
    // Both axes have to follow the drag for x to be brought back as well as y.
    view->setDirection(ScrollView::Direction::BOTH);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.set.x << "," << c.set.y);
        view->setInnerContainerPosition(c.set);
        EXPECT_EQ(view->getInnerContainerPosition(), c.set);
        drag({300, 300}, {310, 320});
        EXPECT_EQ(view->getInnerContainerPosition(), c.afterDrag);
    }
}

TEST_F(ScrollViewTest, ChildrenGoIntoTheInnerContainer) {
    auto* child = Node::create();
    view->addChild(child);
    EXPECT_EQ(child->getParent(), view->getInnerContainer());
}

TEST_F(ScrollViewTest, DragScrollsAlongItsDirectionOnly) {
    view->setInnerContainerPosition({0, -900});
    drag({300, 300}, {350, 500});
    // The sideways 50 has no effect, and -900 + 200 = -700.
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -700));

    view->setDirection(ScrollView::Direction::NONE);
    drag({300, 300}, {300, 500});
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -700));
}

TEST_F(ScrollViewTest, EachDirectionLetsTheDragMoveOnlyItsOwnAxes) {
    struct Case {
        const char* what;
        ScrollView::Direction direction;
        Vec2 expected; // from (-300, -900) after a drag by (+100, +200)
    };
    const std::vector<Case> cases{
        {"vertical", ScrollView::Direction::VERTICAL, {-300, -700}},
        {"horizontal", ScrollView::Direction::HORIZONTAL, {-200, -900}},
        {"both", ScrollView::Direction::BOTH, {-200, -700}},
        {"none", ScrollView::Direction::NONE, {-300, -900}},
    };
    // At 800 wide the x range is -400 to 0. With the fixture's 400 there would be no sideways
    // room, and a blocked axis would look the same as a limited one.
    view->setInnerContainerSize({800, 1500});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        view->setDirection(c.direction);
        // Set again for each case, since the drag before has moved the container.
        view->setInnerContainerPosition({-300, -900});
        drag({300, 300}, {400, 500});
        EXPECT_EQ(view->getInnerContainerPosition(), c.expected);
    }
}

TEST_F(ScrollViewTest, AChildAddedThroughTheViewIsFoundAndRemovedThroughIt) {
    // Held by the test so that its parent can still be read after the view lets it go. The tagged
    // child is not held and is only looked for by its tag afterwards.
    RefPtr<Node> child(Node::create());
    view->addChild(child.get(), 0, "row");
    Node* tagged = Node::create();
    // The third argument is a tag here and a name above; the overload is picked by its type.
    view->addChild(tagged, 0, 5);
    ASSERT_EQ(child->getParent(), view->getInnerContainer());
    EXPECT_EQ(view->getChildByName("row"), child.get());
    EXPECT_EQ(view->getChildByTag(5), tagged);
    EXPECT_EQ(view->getChildByName("absent"), nullptr);

    view->removeChild(child.get());
    EXPECT_EQ(child->getParent(), nullptr);
    view->removeChildByTag(5);
    EXPECT_EQ(view->getChildByTag(5), nullptr);
    EXPECT_EQ(view->getInnerContainer()->getChildrenCount(), 0u);
    EXPECT_EQ(view->getInnerContainer()->getParent(), view); // the container itself stays
}

TEST_F(ScrollViewTest, ScrollBarsCanBeTurnedOffAndNothingButTheBackgroundIsDrawn) {
    EXPECT_TRUE(view->isScrollBarEnabled());
    view->setScrollBarEnabled(false);
    EXPECT_FALSE(view->isScrollBarEnabled());
    view->setInnerContainerPosition({0, -400});
    EXPECT_TRUE(drawn().commands().empty());
}

TEST_F(ScrollViewTest, TouchOffLeavesItStill) {
    view->setInnerContainerPosition({0, -900});
    view->setTouchEnabled(false);
    drag({300, 300}, {300, 500});
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -900));
}

TEST_F(ScrollViewTest, ButtonInsideMovesWithTheContentAndStillClicks) {
    auto* button = Button::create(picture("b.png", 100, 50, {0, 0, 255, 255}));
    int clicks = 0;
    button->addClickEventListener([&](Ref*) { ++clicks; });
    button->setPosition(200, 1400);
    view->addChild(button);
    view->setInnerContainerPosition({0, -900}); // the button is now at view y 500, scene y 600
    // The container's y of -900 takes the button from 1400 to 500 in the view, and the view's own
    // 100 makes it 600. In x it is 200 + 100 = 300.
    tap({300, 600});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, AButtonScrolledOutOfSightTakesNoTouch) {
    auto* button = Button::create(picture("b.png", 100, 50, {0, 0, 255, 255}));
    int clicks = 0;
    button->addClickEventListener([&](Ref*) { ++clicks; });
    button->setPosition(200, 800);
    view->addChild(button);
    view->setInnerContainerPosition({0, 0}); // the button is at scene y 900, above the view
    // The view ends at scene y 700, so with clipping on the button at 900 is hidden and the tap
    // must not count, although the point lies on the button.
    tap({300, 900});
    EXPECT_EQ(clicks, 0);
    view->setClippingEnabled(false); // now drawn there too, so it may be touched there
    tap({300, 900});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, BackgroundColourIsDrawnWithItsOpacity) {
    view->setBackGroundColor({10, 20, 30});
    view->setBackGroundColorOpacity(128);
    const auto& commands = drawn().commands();
    ASSERT_EQ(commands.size(), 1u);
    // The background is a plain coloured quad without a picture, and its opacity arrives as the
    // alpha of the command's colour.
    EXPECT_EQ(commands[0].texture, nullptr);
    EXPECT_EQ(commands[0].color, Color4B(10, 20, 30, 128));
    EXPECT_EQ(commands[0].quad.corners[0], Vec2(100, 100));
    // Corner 2 is the one opposite corner 0, so the pair fixes the whole rectangle: (100 + 400,
    // 100 + 600).
    EXPECT_EQ(commands[0].quad.corners[2], Vec2(500, 700));
}

} // namespace
