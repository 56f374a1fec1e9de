#include "RunnerFixture.h"

#include "Gallery.h"
#include "gallery/ButtonRowPage.h"
#include "platform/desktop/DesktopPlatformBridge.h"

#include "engine/render/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

using Mode = CommandLine::Mode;

namespace {

// The gallery in a real SDL window. Needs a display: scripts/test runs the tests under a
// virtual X server when there is none; without one they are skipped.
class GalleryWindowTest : public RunnerFixture {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        if ((!display || !*display) && (!wayland || !*wayland))
            GTEST_SKIP() << "no display (run under xvfb-run, as scripts/test does)";
        RunnerFixture::SetUp();
    }

    void open(const std::string& page) {
        ASSERT_TRUE(makeRunner(commandLine(Mode::Window, page)).start()) << err.str();
    }

    // A left click at a point of the scene (y up), as the window system would send it.
    static void click(engine::Vec2 at) {
        const float height = engine::Director::getInstance()->getWinSize().height;
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.type = type;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.x = static_cast<Sint32>(at.x);
            event.button.y = static_cast<Sint32>(height - at.y);
            ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        }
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
        EXPECT_NEAR(size.height / size.width, 1280.0f / 720.0f, 0.01f);
        EXPECT_TRUE(runner->finish());
    }
}

TEST_F(GalleryWindowTest, WithNoOptionsTheFirstPageOpensInsteadOfTheEmptyFirstScene) {
    CommandLine bare = commandLine(Mode::Window);
    bare.noOptions = true;
    ASSERT_TRUE(makeRunner(bare).start()) << err.str();
    runner->runFrames(2);
    ASSERT_NE(galleryScene(), nullptr);
    EXPECT_EQ(galleryScene()->getIndex(), 0);
    const std::string said = out.str();
    EXPECT_NE(said.find("the game screens are not built yet"), std::string::npos) << said;
    EXPECT_NE(said.find("--headless [--level ID]"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_TRUE(runner->finish());

    // Any option given keeps the game's own first scene, as asked.
    out.str("");
    ASSERT_TRUE(makeRunner(commandLine(Mode::Window)).start()) << err.str();
    runner->runFrames(2);
    EXPECT_EQ(galleryScene(), nullptr);
    EXPECT_EQ(out.str(), "");
}

TEST_F(GalleryWindowTest, AMouseClickIsATapOnTheButtonUnderIt) {
    open("buttons");
    runner->runFrames(1);
    auto* page = dynamic_cast<ButtonRowPage*>(galleryScene()->getPage());
    ASSERT_NE(page, nullptr);
    click(centreOf(find(page, "+1")));
    runner->runFrames(2);
    EXPECT_EQ(page->getCoins(), 1);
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
    const auto actions = [&] {
        std::vector<std::string> seen;
        for (const auto& event : runner->getBridge()->events())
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
    EXPECT_LT(runner->runFrames(30), 30);
    EXPECT_TRUE(director().isEnded());
    EXPECT_TRUE(runner->finish());
}

} // namespace
