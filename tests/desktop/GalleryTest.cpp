/*
 * Runs the gallery's pages, and the game itself, without a window and checks them by walking the
 * scene tree and by reading the run's output. Page tests open a page by name, find its nodes by
 * name and tap their centres, then compare the page's own counters or popup state with what the
 * widgets show. Opening steps one frame, so a test starts on a page that has been through the loop
 * once. The last tests leave the pages aside and check the game's launch, the report of a whole
 * run and the messages for folders that are blocked or missing.
 */
#include "RunnerFixture.h"

#include "Gallery.h"
#include "gallery/ButtonRowPage.h"
#include "gallery/PopupPage.h"
#include "gallery/ScrollViewPage.h"

#include "base/UniResourcesHelper.h"
#include "host/desktop/DesktopPlatformBridge.h"
#include "support/PlainUser.h"
#include "support/ScopedEnv.h"
#include "toolkit/ContainerWidget.h"
#include "toolkit/InfoTopBarWidget.h"
#include "toolkit/SimplePopup.h"
#include "toolkit/SingleResourceWidget.h"
#include "toolkit/markup/SHView.h"

#include "engine/files/FileUtils.h"
#include "engine/render/headless/HeadlessRenderer.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "support/Gestures.h"
#include "support/HeadlessDirector.h"

#include <filesystem>
#include <sys/stat.h>

using Mode = CommandLine::Mode;

namespace {

class GalleryTest : public RunnerFixture {
protected:
    // Starts a headless run of a page and steps its first frame.
    void open(const std::string& page, engine::Size size = CommandLine::kDefaultSize) {
        // A failed assert leaves only this function, not the test that called it, which is why the
        // tests go on to check the page they get.
        ASSERT_TRUE(makeRunner(commandLine(Mode::Headless, page, size)).start()) << err.str();
        // The runner returns the number of frames it really ran, which is lower than asked when
        // the run ends early.
        ASSERT_EQ(runner->runFrames(1), 1);
    }

    // Null both when no gallery is running and when the open page is of another type, so one check
    // in the test covers the two.
    template <typename Page> Page* page() const {
        return galleryScene() ? dynamic_cast<Page*>(galleryScene()->getPage()) : nullptr;
    }

    void tapOn(const std::string& name) {
        engine::Node* node = find(galleryScene(), name);
        ASSERT_NE(node, nullptr) << name;
        testkit::tap(centreOf(node));
    }

    // Every picture, button and label of the tree found its file.
    static void expectEverythingLoaded(engine::Node* node, int& checked) {
        // A node counts once, under the first type that fits. Visibility is not looked at, so
        // hidden nodes must have their files too, and the count lets the caller tell a loaded page
        // from an empty tree.
        if (auto* image = dynamic_cast<engine::ImageView*>(node)) {
            EXPECT_NE(image->getTexture(), nullptr) << image->getFileName();
            ++checked;
        } else if (auto* button = dynamic_cast<engine::Button*>(node)) {
            EXPECT_NE(button->getCurrentTexture(), nullptr) << button->getName();
            ++checked;
        } else if (auto* text = dynamic_cast<engine::Text*>(node)) {
            EXPECT_TRUE(text->isFontLoaded()) << text->getString() << " in " << text->getFontName();
            ++checked;
        }
        for (engine::Node* child : node->getChildren())
            expectEverythingLoaded(child, checked);
    }
};

TEST_F(GalleryTest, EveryPageFindsItsArtAndFontsAndDraws) {
    for (const auto& name : Gallery::names()) {
        SCOPED_TRACE(name);
        open(name);
        ASSERT_NE(galleryScene(), nullptr);
        EXPECT_EQ(galleryScene()->getIndex(), Gallery::indexOf(name));
        ASSERT_NE(galleryScene()->getPage(), nullptr);
        int checked = 0;
        expectEverythingLoaded(galleryScene(), checked);
        EXPECT_GT(checked, 5);
        runner->runFrames(2);
        // The unchecked cast holds because open starts the run in headless mode, whose renderer is
        // the headless one.
        const auto& drawn = static_cast<engine::HeadlessRenderer&>(*director().getRenderer()).commands();
        EXPECT_GT(drawn.size(), 10u);
        ASSERT_TRUE(runner->finish());
    }
}

TEST_F(GalleryTest, PagesAreLaidOutForTheProfileOfTheWindow) {
    // Art and lengths follow the profile: the same page in a window twice as wide is drawn
    // from a profile folder of bigger pictures.
    open("buttons", {720, 1280});
    // The width is copied out before the run is finished, because the node belongs to that run's
    // scene.
    const float small = find(galleryScene(), "+1")->getContentSize().width;
    runner->finish();
    open("buttons", {1440, 2560});
    EXPECT_EQ(UniResourcesHelper::getInstance()->getDesignedSize(), 1440);
    const float big = find(galleryScene(), "+1")->getContentSize().width;
    // Whole-pixel picture sizes may miss the exact double by a little: a button going from 100 to
    // 199 wide gives 1.99, which is still within 0.02.
    EXPECT_NEAR(big / small, 2.0f, 0.02f);
}

TEST_F(GalleryTest, TheButtonRowsChangeTheCountersOfTheTopBar) {
    open("buttons");
    auto* buttons = page<ButtonRowPage>();
    ASSERT_NE(buttons, nullptr);
    for (const char* name : {"+1", "+1", "+1", "-1", "+1 gem"})
        tapOn(name);
    // Three taps up and one down leave 2 coins, and the gem tap must not touch them.
    EXPECT_EQ(buttons->getCoins(), 2);
    EXPECT_EQ(buttons->getGems(), 1);
    // A counter without a label reads "(none)", so the comparison fails with a readable text and
    // no null pointer is followed.
    const auto shown = [&](SingleResourceWidget* counter) {
        auto* text = dynamic_cast<engine::Text*>(find(counter->getAmountView(), "text"));
        return text ? text->getString() : "(none)";
    };
    EXPECT_EQ(shown(buttons->getTopBar()->getCoinsCounter()), "2");
    EXPECT_EQ(shown(buttons->getTopBar()->getGemsCounter()), "1");
    tapOn("Reset");
    // Tapping down after the reset tells the two apart: without the reset the coins would be 1 and
    // not -1. It also shows that the counter goes below zero.
    tapOn("-1");
    EXPECT_EQ(buttons->getCoins(), -1);
    EXPECT_EQ(buttons->getGems(), 0);
    EXPECT_EQ(shown(buttons->getTopBar()->getCoinsCounter()), "-1");
}

TEST_F(GalleryTest, HidingAButtonClosesTheRowUpAndShowingItBringsItBack) {
    open("buttons");
    auto* buttons = page<ButtonRowPage>();
    ASSERT_NE(buttons, nullptr);
    // Looked up before the toggle and kept, since hiding leaves the node in the tree and the same
    // pointer is checked again later.
    engine::Node* minus = find(buttons, "-1");
    tapOn("toggle");
    EXPECT_FALSE(minus->isVisible());
    // The two buttons left share the row with equal gaps.
    const float width = buttons->getCoinRow()->getContentSize().width;
    const engine::Node* plus = find(buttons, "+1");
    const engine::Node* reset = find(buttons, "Reset");
    // The space left of the first button is the measure for the other two gaps. In a row 300 wide
    // with two buttons of 60, the gaps are 60 each: the buttons span 60 to 120 and 180 to 240.
    const float gap = plus->getBoundingBox().getMinX();
    EXPECT_NEAR(reset->getBoundingBox().getMinX() - plus->getBoundingBox().getMaxX(), gap, 0.5f);
    EXPECT_NEAR(width - reset->getBoundingBox().getMaxX(), gap, 0.5f);
    tapOn("toggle");
    EXPECT_TRUE(minus->isVisible());
    // The button must hear taps again, not just be drawn: the coins go from 0 to -1.
    tapOn("-1");
    EXPECT_EQ(buttons->getCoins(), -1);
}

TEST_F(GalleryTest, ThePopupOpensOverAShadeAndItsButtonsCloseIt) {
    open("popup");
    auto* popups = page<PopupPage>();
    ASSERT_NE(popups, nullptr);
    runner->runFrames(40); // past the pop-in
    SimplePopup* popup = popups->getPopup();
    EXPECT_TRUE(popup->isVisible());
    EXPECT_FLOAT_EQ(popup->getScale(), 1.0f);
    ASSERT_NE(popup->getMainImageNode(), nullptr);
    EXPECT_NE(popup->getMainImageNode()->getTexture(), nullptr);
    auto* title = dynamic_cast<engine::Text*>(find(popup->getTitleView(), "text"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "Hero found!");
    EXPECT_EQ(popup->getButtonRow()->getButtonsCount(), 2);
    EXPECT_NE(find(find(popup, "body"), "text"), nullptr);

    // The shade keeps the page's own button from hearing taps while the popup is open.
    tapOn("show");
    // Had the tap reached the page's button, the popup would have started to pop in again at a
    // small scale, as it does below once it has been closed.
    EXPECT_FLOAT_EQ(popup->getScale(), 1.0f);
    tapOn("Later");
    EXPECT_FALSE(popup->isVisible());
    EXPECT_FALSE(popups->getShade()->isVisible());
    tapOn("show");
    EXPECT_TRUE(popup->isVisible());
    EXPECT_LT(popup->getScale(), 0.5f); // popping in again
    // Lets the popup grow to its full size before its other button is tapped.
    runner->runFrames(40);
    tapOn("Take");
    EXPECT_FALSE(popup->isVisible());
}

TEST_F(GalleryTest, NextAndPreviousWalkThroughThePagesAndWrapAround) {
    open(Gallery::names().front());
    const int count = static_cast<int>(Gallery::pages().size());
    // The remainder covers the wrap: with 4 pages the expected indexes are 1, 2, 3 and then 0. The
    // loop therefore ends on the first page, from where one step back must give the last.
    for (int expected = 1; expected <= count; ++expected) {
        tapOn("next");
        testkit::stepFrames(1);
        // The gallery scene is asked for anew after each step, because moving to another page may
        // put a new scene in place.
        ASSERT_NE(galleryScene(), nullptr);
        EXPECT_EQ(galleryScene()->getIndex(), expected % count);
    }
    tapOn("previous");
    testkit::stepFrames(1);
    EXPECT_EQ(galleryScene()->getIndex(), count - 1);
}

TEST_F(GalleryTest, TheBackKeyEndsTheRun) {
    open("markup");
    testkit::pressKey(engine::KeyCode::KEY_BACK);
    // Fewer frames than asked means the loop stopped by itself after the key.
    EXPECT_LT(runner->runFrames(10), 10);
    EXPECT_TRUE(director().isEnded());
}

TEST_F(GalleryTest, TheListOpensAtItsFirstRowAndADragScrollsIt) {
    open("scroll");
    auto* list = page<ScrollViewPage>();
    ASSERT_NE(list, nullptr);
    engine::ScrollView* scroll = list->getScrollView();
    // The top edge is the local point at full height, since y grows upwards. The first row's top
    // has to meet it, give or take a pixel.
    const float viewTop = scroll->convertToWorldSpace({0, scroll->getContentSize().height}).y;
    engine::Node* first = find(scroll, "row1");
    ASSERT_NE(first, nullptr);
    EXPECT_NEAR(first->convertToWorldSpace({0, first->getContentSize().height}).y, viewTop, 1.0f);

    const float before = scroll->getInnerContainerPosition().y;
    const engine::Vec2 middle = centreOf(scroll);
    // Dragging up by 200 moves the content up by the same amount and brings later rows into view.
    testkit::drag(middle, middle + engine::Vec2(0, 200), 5);
    EXPECT_NEAR(scroll->getInnerContainerPosition().y, before + 200, 1.0f);
}

TEST_F(GalleryTest, WithoutAGalleryTheGameLaunchesAsOnADevice) {
    ASSERT_TRUE(makeRunner(commandLine(Mode::Headless, "", {1080, 1920})).start()) << err.str();
    runner->runFrames(2);
    EXPECT_EQ(galleryScene(), nullptr);
    EXPECT_NE(director().getRunningScene(), nullptr);
    // The designed size is that of the chosen profile and need not be the window's width: a window
    // 1080 wide gets the 720 profile, whose pictures are in res_xl.
    EXPECT_EQ(UniResourcesHelper::getInstance()->getDesignedSize(), 720);
    const std::string content = runner->getContentFolder() + "/";
    // Comparing whole vectors fixes the order of the folders as well as their names.
    EXPECT_EQ(engine::FileUtils::getInstance().getSearchPaths(),
              (std::vector<std::string>{content + "fonts/", content + "pngs/res_xl/",
                                        content + "GameObjects/", content + "GameObjects/Editor/"}));
    EXPECT_FLOAT_EQ(static_cast<float>(director().getAnimationInterval()), 1.0f / 60.0f);
    ASSERT_NE(runner->getBridge(), nullptr);
    // The app opening, then the first screen: the splash.
    ASSERT_EQ(runner->getBridge()->events().size(), 2u);
    EXPECT_EQ(runner->getBridge()->events()[0].args, (std::vector<std::string>{"common", "app_open", ""}));
    EXPECT_EQ(runner->getBridge()->events()[1].method, "sendView");
    EXPECT_EQ(runner->getBridge()->events()[1].args, (std::vector<std::string>{"screen_splash"}));
    // The session's record goes to the per-user folder.
    EXPECT_TRUE(std::filesystem::exists(dataHome.path() + "bounce-arena/analytics.jsonl"));
}

TEST_F(GalleryTest, TheHeadlessRunReportsWhatHappened) {
    CommandLine line = commandLine(Mode::Headless, "buttons", {360, 640});
    // Seven frames at 60 a second are 0.1167 s, which the report rounds to 0.12.
    line.frames = 7;
    EXPECT_EQ(makeRunner(line).run(), DesktopRunner::kExitOk) << err.str();
    const std::string report = out.str();
    // The quad count is matched without its number, so a change in the art does not break the
    // test.
    for (const char* part : {"no window; 360x640 pixels", "gallery page \"buttons\"", "ran 7 frames (0.12 s",
                             "analytics events: 2", "sendEvent \"common\" \"app_open\"", "quads in the last frame: "})
        EXPECT_NE(report.find(part), std::string::npos) << part << "\n" << report;
    EXPECT_EQ(err.str(), "");
}

// A per-user folder that cannot be made or written is said once at the start, and the game
// still runs (its progress in memory).
TEST_F(GalleryTest, AnUnwritablePerUserFolderIsReportedOnceAndTheGameStillRuns) {
    // With a plain file in the path, making a folder below it fails for root too, so this half
    // needs no change of user.
    dataHome.write("blocked", "a file where the folder goes");
    {
        const testkit::ScopedEnv blocked{"XDG_DATA_HOME", dataHome.path() + "blocked"};
        CommandLine line = commandLine(Mode::Headless, "", {360, 640});
        line.frames = 3;
        EXPECT_EQ(makeRunner(line).run(), DesktopRunner::kExitOk);
        EXPECT_NE(err.str().find("cannot make " + dataHome.path() + "blocked/bounce-arena/"), std::string::npos)
            << err.str();
    }
    // Emptied so that the second run's message cannot be mixed up with the first one's.
    err.str("");
    const std::string folder = dataHome.path() + "readonly/";
    // The folder is made and its mode set before the user changes. Mode 0555 lets it be read and
    // entered but not written in.
    std::filesystem::create_directories(folder + "bounce-arena");
    ::chmod((folder + "bounce-arena").c_str(), 0555);
    // Root is not held back by file modes, so the run needs a plain user. Where that cannot be had
    // the test is skipped, after the first half has already been checked.
    testkit::PlainUser plain;
    if (!plain.ok())
        GTEST_SKIP() << "file modes do not hold here: " << plain.why();
    const testkit::ScopedEnv readOnly{"XDG_DATA_HOME", folder};
    CommandLine line = commandLine(Mode::Headless, "", {360, 640});
    line.frames = 3;
    EXPECT_EQ(makeRunner(line).run(), DesktopRunner::kExitOk);
    EXPECT_NE(err.str().find("cannot write in " + folder + "bounce-arena/ (Permission denied)"), std::string::npos)
        << err.str();
}

TEST_F(GalleryTest, AMissingContentFolderStopsTheStartWithTheReason) {
    makeRunner(commandLine(Mode::Headless, "buttons"));
    // Set after the runner is made and before it runs, so the start meets the missing folder.
    runner->setContentFolder(dataHome.path() + "nowhere");
    EXPECT_EQ(runner->run(), DesktopRunner::kExitFailure);
    EXPECT_NE(err.str().find("content folder " + dataHome.path() + "nowhere is missing"), std::string::npos)
        << err.str();
}

} // namespace
