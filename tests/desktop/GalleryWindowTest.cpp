/*
 * Runs the gallery, and in one test the game's own start, in a real SDL window. A test starts a
 * runner, puts mouse, window or quit events in SDL's queue, then runs frames so that the window
 * takes them in, and after that reads the page, the director or the events the bridge recorded.
 * Checks made before those frames would see the old state.
 */
#include "WindowFixture.h"

#include "AutoPlayer.h"
#include "Gallery.h"
#include "app/SplashScene.h"
#include "fight/screen/WorldPlayScene.h"
#include "gallery/ButtonRowPage.h"
#include "host/desktop/DesktopPlatformBridge.h"

#include "engine/render/sdl/SdlWindow.h"

#include <algorithm>

using Mode = CommandLine::Mode;

namespace {

// The gallery in a real SDL window.
class GalleryWindowTest : public WindowFixture {
protected:
    // ASSERT_TRUE returns from the function it stands in, so this helper must be void, and a
    // failed start ends open() but not the test that called it.
    void open(const std::string& page) {
        ASSERT_TRUE(makeRunner(commandLine(Mode::Window, page)).start()) << err.str();
    }
};

TEST_F(GalleryWindowTest, EveryPageRunsInTheWindow) {
    for (const auto& name : Gallery::names()) {
        SCOPED_TRACE(name);
        open(name);
        EXPECT_EQ(runner->runFrames(5), 5);
        ASSERT_NE(galleryScene(), nullptr);
        EXPECT_EQ(galleryScene()->getIndex(), Gallery::indexOf(name));
        // The window keeps the portrait shape, shrunk when the screen is smaller.
        const engine::Size size = director().getWinSize();
        EXPECT_GT(size.width, 0.0f);
        EXPECT_LE(size.width, CommandLine::kDefaultSize.width);
        // Whole pixels seldom hit the ratio exactly: 480 by 854 gives 1.7792 against 1.7778, well
        // inside the tolerance.
        EXPECT_NEAR(size.height / size.width, 1280.0f / 720.0f, 0.01f);
        EXPECT_TRUE(runner->finish());
    }
}

TEST_F(GalleryWindowTest, WithNoOptionsTheGameOpensOnTheSplashInAWindowOfItsOwn) {
    CommandLine bare = commandLine(Mode::Window);
    bare.noOptions = true;
    ASSERT_TRUE(makeRunner(bare).start()) << err.str();
    runner->runFrames(2);
    EXPECT_EQ(galleryScene(), nullptr);
    const engine::Scene* running = director().getRunningScene();
    ASSERT_NE(running, nullptr);
    ASSERT_FALSE(running->getChildren().empty());
    // The splash is the first child of the running engine scene, not that scene itself; front()
    // needs the check above that there are children.
    EXPECT_NE(dynamic_cast<const SplashScene*>(running->getChildren().front()), nullptr);
    ASSERT_NE(runner->getWindow(), nullptr);
    EXPECT_EQ(runner->getWindow()->getTitle(), "Bounce Arena");
    EXPECT_TRUE(runner->getWindow()->hasIcon());
    EXPECT_EQ(out.str(), "");
    EXPECT_TRUE(runner->finish());
}

TEST_F(GalleryWindowTest, AMouseClickIsATapOnTheButtonUnderIt) {
    open("buttons");
    runner->runFrames(1);
    auto* page = dynamic_cast<ButtonRowPage*>(galleryScene()->getPage());
    ASSERT_NE(page, nullptr);
    click(centreOf(find(page, "+1")));
    runner->runFrames(2);
    EXPECT_EQ(page->getCoins(), 1);
    // Both clicks wait for the same frames and must still count as two taps: 1 - 1 - 1 = -1, so
    // the count may also fall below zero.
    click(centreOf(find(page, "-1")));
    click(centreOf(find(page, "-1")));
    runner->runFrames(2);
    EXPECT_EQ(page->getCoins(), -1);
}

TEST_F(GalleryWindowTest, MinimisingIsTheBackgroundAndRestoringTheForeground) {
    open("markup");
    runner->runFrames(2);
    const auto windowEvent = [](Uint8 what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    };
    // Takes the second argument of each bridge event except the screen views; at() throws for an
    // event with fewer than two.
    const auto actions = [&] {
        std::vector<std::string> seen;
        for (const auto& event : runner->getBridge()->events())
            if (event.method != "sendView")
                seen.push_back(event.args.at(1));
        return seen;
    };
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    windowEvent(SDL_WINDOWEVENT_MINIMIZED); // heard once
    runner->runFrames(2);
    EXPECT_FALSE(director().isAnimating());
    EXPECT_EQ(actions(), (std::vector<std::string>{"app_open", "app_close"}));

    windowEvent(SDL_WINDOWEVENT_RESTORED);
    runner->runFrames(2);
    EXPECT_TRUE(director().isAnimating());
    EXPECT_EQ(actions(), (std::vector<std::string>{"app_open", "app_close", "app_open"}));
    // Restoring a window that was only maximised is no return from the background.
    windowEvent(SDL_WINDOWEVENT_RESTORED);
    runner->runFrames(1);
    EXPECT_EQ(actions().size(), 3u);
}

TEST_F(GalleryWindowTest, ClosingTheWindowEndsTheRun) {
    open("scroll");
    runner->runFrames(2);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    // runFrames returns the frames it ran, so fewer than 30 means the quit event stopped the loop
    // early.
    EXPECT_LT(runner->runFrames(30), 30);
    EXPECT_TRUE(director().isEnded());
    EXPECT_TRUE(runner->finish());
}

} // namespace
