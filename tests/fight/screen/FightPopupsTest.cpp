/*
 * Runs the fight, lose, pause and win popups in a test scene and checks their layout, how they
 * take repeated showing and taps, and the screen names they report. The fixture writes pictures of
 * known sizes and installs a recording platform bridge, so a button can be told by its size and a
 * report read back from the recorded events. Checks common to the four go through the popupCases
 * table, which hides the differing popup classes behind two functions. The tap tests place a
 * popup, set its actions, show it and step frames so that it grows before they tap.
 */
#include "support/UiFixture.h"

#include "base/UniResourcesHelper.h"
#include "fight/screen/FightPopup2.h"
#include "fight/screen/LosePopup2.h"
#include "fight/screen/PausePopup2.h"
#include "fight/screen/WinPopup2.h"
#include "host/desktop/DesktopPlatformBridge.h"
#include "platform/PlatformBridge.h"
#include "toolkit/ContainerWidget.h"
#include "toolkit/markup/SHView.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <functional>
#include <memory>
#include <vector>

using namespace engine;

namespace {

// Every text a node tree shows, depth first.
void collectTexts(const Node* node, std::vector<std::string>& texts) {
    // The node itself is looked at before its children, so texts come out in tree order; an empty
    // Text adds an empty string.
    if (const auto* text = dynamic_cast<const Text*>(node))
        texts.push_back(text->getString());
    for (const Node* child : node->getChildren())
        collectTexts(child, texts);
}

std::vector<std::string> textsOf(const Node* node) {
    std::vector<std::string> texts;
    collectTexts(node, texts);
    return texts;
}

int countImageViewsNamed(const Node* node, const std::string& file) {
    int n = 0;
    if (const auto* image = dynamic_cast<const ImageView*>(node); image && image->getFileName() == file)
        ++n;
    for (const Node* child : node->getChildren())
        n += countImageViewsNamed(child, file);
    return n;
}

// The fight popups at scale 0.5 (designed size 1600: s(1600) = 800) in a 720 × 1280 window,
// over pictures of known sizes, with the analytics recorded in memory.
class FightPopupsTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        UniResourcesHelper::init(0.5f, {720, 1280}, 1600);
        auto recorder = std::make_unique<DesktopPlatformBridge>(DesktopPlatformBridge::Storage::MemoryOnly);
        // The raw pointer is taken before the move, since afterwards the unique_ptr is empty; the
        // tests read events through it while PlatformBridge owns the recorder.
        bridge = recorder.get();
        PlatformBridge::install(std::move(recorder));
        // The three button pictures differ in size, 200 × 100, 180 × 90 and 120 × 120, so a
        // button's content size tells which picture it got. Changing one means changing the
        // expected sizes in the layout test.
        picture("test/main_btn.png", 200, 100, {0, 200, 0, 255});
        picture("test/second_btn.png", 180, 90, {0, 0, 200, 255});
        picture("test/fight_back.png", 120, 120, {200, 0, 0, 255});
        picture("test/fight_arrow_head.png", 64, 64, {200, 200, 0, 255});
        picture("test/other.png", 32, 32, {200, 0, 200, 255});
        picture("ui/coins_win_frame.png", 400, 150, {90, 60, 20, 255});
        picture("ui/2_coin_icon.png", 60, 60, {255, 200, 0, 255});
    }
    void TearDown() override {
        PlatformBridge::install(nullptr);
        UiFixture::TearDown();
    }

    // Puts the popup at the window centre, as the fight screen does.
    template <typename Popup> Popup* place(Popup* popup) {
        popup->setAnchorPoint({0.5f, 0.5f});
        popup->setPosition(360, 640);
        scene->addChild(popup);
        return popup;
    }

    // Searches from the newest event backwards and skips those that are not sendView, so the
    // answer is the last screen reported however many other events followed. With no such event
    // the result is an empty string, which matches no screen name in the table.
    std::string lastView() const {
        for (auto it = bridge->events().rbegin(); it != bridge->events().rend(); ++it)
            if (it->method == "sendView")
                return it->args.at(0);
        return "";
    }

    // A tap at the middle of a button, through the dispatcher, once the pop-in is over.
    void tapOn(const Button* button) { tap(button->convertToWorldSpaceAR({0, 0})); }

    DesktopPlatformBridge* bridge = nullptr; // owned by PlatformBridge
};

struct ButtonLook {
    std::string image;
    std::string text;
};

// One row of the table that the shared tests run over. Both functions deal in SimplePopup pointers
// so that one loop can serve four classes; a row's show casts back to the class its own create
// made, so the two must be changed together.
struct PopupCase {
    const char* name;
    std::function<SimplePopup*()> create;
    std::vector<ButtonLook> buttons; // in row order
    // Shows the popup with a title and the given picture.
    std::function<void(SimplePopup*, const std::string& title, const std::string& image)> show;
    const char* screen;
};

const std::vector<PopupCase>& popupCases() {
    static const std::vector<PopupCase> cases = {
        {"fight",
         [] { return FightPopup2::create(); },
         {{"test/fight_back.png", ""}, {"test/main_btn.png", "FIGHT"}},
         [](SimplePopup* p, const std::string& t, const std::string& i) {
             static_cast<FightPopup2*>(p)->show(t, i);
         },
         "screen_fight_popup"},
        {"lose",
         [] { return LosePopup2::create(); },
         {{"test/second_btn.png", "MAP"}, {"test/main_btn.png", "RETRY"}},
         [](SimplePopup* p, const std::string& t, const std::string& i) {
             static_cast<LosePopup2*>(p)->show(t, i);
         },
         "screen_lose_popup"},
        {"pause",
         [] { return PausePopup2::create(); },
         {{"test/second_btn.png", "MAP"}, {"test/main_btn.png", "CONTINUE"}},
         [](SimplePopup* p, const std::string& t, const std::string& i) {
             static_cast<PausePopup2*>(p)->show(t, i);
         },
         "screen_pause"},
        {"win",
         [] { return WinPopup2::create(); },
         {{"test/main_btn.png", "MAP"}},
         [](SimplePopup* p, const std::string& t, const std::string& i) {
             static_cast<WinPopup2*>(p)->show(t, i, 7);
         },
         "screen_win"},
    };
    return cases;
}

TEST_F(FightPopupsTest, EachIsASquareOfTheDesignedSizeWithItsButtonsInOrder) {
    for (const PopupCase& c : popupCases()) {
        SCOPED_TRACE(c.name);
        SimplePopup* popup = place(c.create());
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getPopupSize(), Size(1600, 1600));
        // Inside the popup positions are design units from its centre, so half of 1600 puts the
        // title on the top edge at 800 and the button row on the bottom edge at -800.
        EXPECT_EQ(popup->getTitleView()->getPosition(), Vec2(0, 800));
        EXPECT_EQ(popup->getButtonRow()->getPosition(), Vec2(0, -800));
        const auto& row = popup->getButtonRow()->getChildren();
        ASSERT_EQ(row.size(), c.buttons.size());
        // Starts below zero so that a first button at x = 0 still passes the strictly-greater
        // check, which then holds each later button to the right of the one before.
        float lastX = -1.0f;
        for (std::size_t i = 0; i < row.size(); ++i) {
            auto* button = dynamic_cast<Button*>(row[i]);
            ASSERT_NE(button, nullptr);
            // The look: the button is as large as its picture, and shows its text untranslated.
            const Size expected = c.buttons[i].image == "test/main_btn.png"     ? Size(200, 100)
                                  : c.buttons[i].image == "test/second_btn.png" ? Size(180, 90)
                                                                                : Size(120, 120);
            EXPECT_EQ(button->getContentSize(), expected) << i;
            // A button without a caption may have no Text node or an empty one; both count as
            // showing nothing.
            const auto texts = textsOf(button);
            if (c.buttons[i].text.empty())
                EXPECT_TRUE(texts.empty() || texts.front().empty()) << i;
            else
                EXPECT_EQ(texts, std::vector<std::string>{c.buttons[i].text}) << i;
            EXPECT_GT(button->getPositionX(), lastX) << "laid out left to right";
            lastX = button->getPositionX();
        }
        popup->removeFromParent();
    }
}

// The two showings use different values, so anything left behind shows up: a second title would
// make the list two long, and an old picture still in the tree would be counted under
// test/other.png.
TEST_F(FightPopupsTest, ShowingReportsTheScreenAndShowingTwiceLeavesOneTitleAndOnePicture) {
    for (const PopupCase& c : popupCases()) {
        SCOPED_TRACE(c.name);
        SimplePopup* popup = place(c.create());
        c.show(popup, "First", "test/other.png");
        EXPECT_EQ(lastView(), c.screen);
        c.show(popup, "Second", "test/fight_arrow_head.png");
        EXPECT_EQ(lastView(), c.screen);
        EXPECT_TRUE(popup->isVisible());

        EXPECT_EQ(textsOf(popup->getTitleView()), std::vector<std::string>{"Second"});
        EXPECT_EQ(countImageViewsNamed(popup, "test/other.png"), 0);
        EXPECT_EQ(countImageViewsNamed(popup, "test/fight_arrow_head.png"), 1);
        ASSERT_NE(popup->getMainImageNode(), nullptr);
        EXPECT_EQ(popup->getMainImageNode()->getFileName(), "test/fight_arrow_head.png");
        // Only the win popup moves its picture down, out of the way of the coins panel.
        const Vec2 expected = std::string(c.name) == "win" ? Vec2(0, -150) : Vec2(0, 0);
        EXPECT_EQ(popup->getMainImageNode()->getPosition(), expected);
        popup->removeFromParent();
    }
}

TEST_F(FightPopupsTest, WinPopupShowsTheCountBesideTheCoinIcon) {
    // One popup is shown three times, so each pass also proves that the earlier count was
    // replaced. Zero is printed, and -3 comes out with its sign: the count is not clamped.
    WinPopup2* popup = place(WinPopup2::create());
    for (const auto& [coins, text] :
         std::vector<std::pair<int, std::string>>{{0, "0"}, {1250, "1250"}, {-3, "-3"}}) {
        SCOPED_TRACE(coins);
        popup->show("You win !", "test/fight_arrow_head.png", coins);
        EXPECT_EQ(textsOf(popup->getCoinsView()), std::vector<std::string>{text});
        EXPECT_EQ(countImageViewsNamed(popup->getCoinsView(), "ui/2_coin_icon.png"), 1);
    }
    // The panel: a node 400 design units above the centre, holding the frame, which holds the
    // text over its whole size.
    SHView* coins = popup->getCoinsView();
    auto* frame = dynamic_cast<ImageView*>(coins->getParent());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getFileName(), "ui/coins_win_frame.png");
    EXPECT_EQ(frame->getParent()->getPosition(), Vec2(0, 400));
    EXPECT_EQ(frame->getParent()->getParent(), popup);
    EXPECT_EQ(coins->getContentSize(), Size(400, 150));
    EXPECT_EQ(coins->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(coins->getPosition(), Vec2(0, 0));
}

TEST_F(FightPopupsTest, CoinsMarkupIsOneRowOfFiveCells) {
    const std::string html = WinPopup2::getCoinsHtml(1250);
    // Searching backwards from index 0 can match at the very start or not at all, which makes this
    // a starts-with check. Runs of spaces are part of the markup and are compared too.
    EXPECT_EQ(html.rfind("<div>            <div width='10%'></div>            <div width='40%'>", 0), 0u);
    EXPECT_NE(html.find("size='240' color='#FFFFFF'>1250</font>            </div>"), std::string::npos);
    EXPECT_NE(html.find("<div width='30%' >                <img src='ui/2_coin_icon.png'"),
              std::string::npos);
    // The last 14 characters are eight spaces and the six of the closing div.
    EXPECT_EQ(html.substr(html.size() - 14), "        </div>");
}

TEST_F(FightPopupsTest, AButtonsSecondActionReplacesTheFirst) {
    PausePopup2* popup = place(PausePopup2::create());
    std::vector<std::string> ran;
    popup->setContinueAction([&] { ran.push_back("first"); });
    popup->setContinueAction([&] { ran.push_back("second"); });
    popup->show("Paused...", "test/fight_arrow_head.png");
    testkit::stepFrames(40); // past the pop-in
    tapOn(popup->getContinueButton());
    EXPECT_EQ(ran, std::vector<std::string>{"second"});
    // A button given no action does nothing.
    tapOn(popup->getMapButton());
    EXPECT_EQ(ran, std::vector<std::string>{"second"});
}

// A player who taps twice, the second time before the screen the first tap leads to has
// taken over, gets one fight, one retry, one trip to the map.
TEST_F(FightPopupsTest, ASecondTapDuringThePopInRunsTheActionOnce) {
    FightPopup2* popup = place(FightPopup2::create());
    int fights = 0, cancels = 0;
    popup->setFightAction([&] { ++fights; });
    popup->setCancelAction([&] { ++cancels; });
    popup->show("Level 3", "test/fight_arrow_head.png");
    testkit::stepFrames(20); // well into the pop-in, large enough to hit
    // These bounds check the premise of the test, that the popup is partly grown and can be hit.
    // If the timing of the pop-in changes, the frame count above has to follow.
    ASSERT_LT(popup->getScale(), 1.2f);
    ASSERT_GT(popup->getScale(), 0.5f);
    // One showing runs one action, whichever button it belongs to: of these three taps the first
    // runs the fight action, and the later two, the cancel button's included, run nothing.
    tapOn(popup->getFightButton());
    tapOn(popup->getFightButton());
    tapOn(popup->getCancelButton());
    EXPECT_EQ(fights, 1);
    EXPECT_EQ(cancels, 0);

    // The next showing takes one tap again.
    popup->hide();
    popup->show("Level 3", "test/fight_arrow_head.png");
    testkit::stepFrames(40);
    tapOn(popup->getCancelButton());
    tapOn(popup->getCancelButton());
    EXPECT_EQ(fights, 1);
    EXPECT_EQ(cancels, 1);
}

TEST_F(FightPopupsTest, MissingPicturesDrawNothingAndThePopupStillWorks) {
    // Replaces the search paths with the font folder alone, before the popup is created, so that
    // neither its own pictures nor the one passed to show can be found while text can still be
    // laid out.
    engine::FileUtils::getInstance().setSearchPaths({std::string(BOUNCE_CONTENT_DIR) + "/fonts"});
    WinPopup2* popup = place(WinPopup2::create());
    ASSERT_NE(popup, nullptr);
    int continues = 0;
    popup->setContinueAction([&] { ++continues; });
    popup->show("You win !", "test/none.png", 5);
    EXPECT_EQ(textsOf(popup->getCoinsView()), std::vector<std::string>{"5"});
    testkit::stepFrames(40);
    // A button takes the size of its picture, so without one it is 0 × 0.
    EXPECT_EQ(popup->getContinueButton()->getContentSize(), Size(0, 0));
    EXPECT_EQ(continues, 0);
}

} // namespace
