/*
 * Checks that SDL events reach the director as touches and keys, that a close or a quit ends it,
 * and how window sizing and icon loading answer at their limits. The fixture opens a window over a
 * game session and registers listeners that append to a shared log. The event tests push hand-made
 * events onto SDL's queue, let the window pump or run, then compare the log or the director's
 * state. The driver variable, the session and the window are set up in that order and taken down
 * in reverse.
 */
#include "app/GameSession.h"

#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"
#include "engine/render/sdl/SdlWindow.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "support/PngFixture.h"
#include "support/ScopedEnv.h"
#include "support/TempFolder.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace engine;

namespace {

using Log = std::vector<std::string>;

// A window on SDL's offscreen driver (asked for by name, so it needs no display), with a
// listener that logs every touch (phase and scene location) and key the director hears.
class SdlWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL reads this variable when its video part starts, so it has to be set before the
        // window is opened.
        driver_.emplace("SDL_VIDEODRIVER", "offscreen");
        session_.emplace(GameSession::Setup{});
        window_ = SdlWindow::open("test", {400, 300});
        // A skip here ends SetUp early, but TearDown still runs, so it must cope with a null
        // window.
        if (!window_)
            GTEST_SKIP() << "SDL has no offscreen video driver here";
        Director* director = Director::getInstance();
        director->runWithScene(Scene::create());
        director->mainLoop(0);

        auto* touches = EventListenerTouchAllAtOnce::create();
        // The inner lambda keeps the bare phase pointer, which stays valid because the callers
        // pass string literals. One line is logged for each callback, from the first touch, with
        // the coordinates cut to whole numbers.
        auto logAs = [this](const char* phase) {
            return [this, phase](const std::vector<Touch*>& all, Event*) {
                const Vec2 at = all.front()->getLocation();
                log.push_back(std::string(phase) + " " + std::to_string(static_cast<int>(at.x)) + "," +
                              std::to_string(static_cast<int>(at.y)));
            };
        };
        touches->onTouchesBegan = logAs("began");
        touches->onTouchesMoved = logAs("moved");
        touches->onTouchesEnded = logAs("ended");
        touches->onTouchesCancelled = logAs("cancelled");
        director->getEventDispatcher().addEventListenerWithFixedPriority(touches, 1);

        auto* keys = EventListenerKeyboard::create();
        keys->onKeyPressed = [this](KeyCode code, Event*) {
            log.push_back("pressed " + std::to_string(static_cast<int>(code)));
        };
        keys->onKeyReleased = [this](KeyCode code, Event*) {
            log.push_back("released " + std::to_string(static_cast<int>(code)));
        };
        director->getEventDispatcher().addEventListenerWithFixedPriority(keys, 1);
    }

    void TearDown() override {
        // Reset by hand because driver_ is declared last: left to the destructor, it would go
        // first and restore the environment while the window was still open.
        window_.reset();
        session_.reset();
        driver_.reset();
    }

    std::optional<GameSession> session_; // made before the window, ended after it
    std::unique_ptr<SdlWindow> window_;
    Log log;

private:
    std::optional<testkit::ScopedEnv> driver_;
};

// The events a window system sends, in window coordinates (y down).
SDL_Event button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT) {
    SDL_Event event{};
    event.type = type;
    // The parameter fills the button field; SDL's own field called which, the mouse's id, stays
    // zero like the rest of the event.
    event.button.button = which;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = x;
    event.button.y = y;
    return event;
}
// The held-button mask in event.motion.state stays zero, so whether a move belongs to a drag must
// be known from the earlier press and release.
SDL_Event motion(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}
// A nonzero repeat marks a key-down that comes from holding the key, not from a new press.
SDL_Event key(Uint32 type, SDL_Keycode code, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = code;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat;
    return event;
}
SDL_Event windowEvent(SDL_WindowEventID what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

// The log must equal heard entirely and in order; an empty heard means that nothing may reach the
// listeners.
struct InputCase {
    const char* what;
    std::vector<SDL_Event> events;
    Log heard;
};

TEST_F(SdlWindowTest, MouseIsOneTouchAndEscapeOrBackspaceIsTheBackKey) {
    const int down = static_cast<int>(SDL_MOUSEBUTTONDOWN), up = static_cast<int>(SDL_MOUSEBUTTONUP);
    // Scene y runs up from the bottom of the 300-high window: a press at window (10, 20) is heard
    // at 10,280, since 300 - 20 = 280. Escape and backspace are expected to give the same key
    // code.
    const std::vector<InputCase> cases{
        {"press, drag, release",
         {button(down, 10, 20), motion(30, 40), motion(50, 60), button(up, 50, 60)},
         {"began 10,280", "moved 30,260", "moved 50,240", "ended 50,240"}},
        {"moving with no button held is no touch", {motion(5, 5), motion(6, 6)}, {}},
        {"other buttons are no touch",
         {button(down, 10, 10, SDL_BUTTON_RIGHT), motion(20, 20), button(up, 20, 20, SDL_BUTTON_RIGHT)},
         {}},
        {"a second press while held starts nothing new",
         {button(down, 10, 10), button(down, 10, 10), button(up, 10, 10)},
         {"began 10,290", "ended 10,290"}},
        {"losing the focus mid-drag cancels; the late release is no touch",
         {button(down, 10, 10), motion(20, 20), windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), motion(30, 30),
          button(up, 30, 30)},
         {"began 10,290", "moved 20,280", ".cancelled"}},
        {"losing the focus with no button held is no touch", {windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)}, {}},
        {"escape", {key(SDL_KEYDOWN, SDLK_ESCAPE), key(SDL_KEYUP, SDLK_ESCAPE)}, {"pressed 6", "released 6"}},
        {"backspace", {key(SDL_KEYDOWN, SDLK_BACKSPACE), key(SDL_KEYUP, SDLK_BACKSPACE)},
         {"pressed 6", "released 6"}},
        {"a held key's repeats are not heard again",
         {key(SDL_KEYDOWN, SDLK_ESCAPE), key(SDL_KEYDOWN, SDLK_ESCAPE, 1), key(SDL_KEYUP, SDLK_ESCAPE)},
         {"pressed 6", "released 6"}},
        {"other keys are not the back key", {key(SDL_KEYDOWN, SDLK_a), key(SDL_KEYUP, SDLK_a)}, {}},
    };
    // The cases share one window, and just the log is cleared between them. A new case should
    // therefore leave no button or key held, or the next one starts in the middle of a gesture.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        // Copied because SDL_PushEvent takes a pointer to a non-const event. It returns 1 when the
        // event was queued, 0 when a filter dropped it and a negative number on an error.
        for (SDL_Event event : c.events)
            ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        window_->pumpEvents();
        // Where the pointer is when the focus goes depends on the window system; only the
        // phase is compared for a cancel.
        Log heard = log;
        // Searching backwards from position 0 tests just the start of the line, so "cancelled
        // 20,280" becomes ".cancelled" whatever its coordinates.
        for (std::string& line : heard)
            if (line.rfind("cancelled", 0) == 0)
                line = ".cancelled";
        EXPECT_EQ(heard, c.heard);
    }
}

TEST_F(SdlWindowTest, ClosingTheWindowEndsTheDirector) {
    for (SDL_Event event : {windowEvent(SDL_WINDOWEVENT_CLOSE)})
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    EXPECT_EQ(window_->run(100), 1); // the frame that hears the close is the last
    EXPECT_TRUE(Director::getInstance()->isEnded());
}

// SDL_QUIT asks the whole program to stop and is a different event from closing one window, so it
// needs its own check.
TEST_F(SdlWindowTest, QuittingEndsTheDirector) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    EXPECT_EQ(window_->run(100), 1);
    EXPECT_TRUE(Director::getInstance()->isEnded());
}

TEST(SdlWindowSize, AWindowTooLargeForTheDesktopKeepsItsShape) {
    struct Case {
        Size wanted, desktop, expected;
    };
    // Too tall: 1080 / 1280 = 0.84375, and 720 * 0.84375 = 607.5, cut to 607. Too wide: 600 / 720
    // scales 1280 to 1066.67, cut to 1066. A size that fits is not enlarged, and a desktop of zero
    // size leaves the wanted size as it is.
    const std::vector<Case> cases{
        {{720, 1280}, {1920, 1080}, {607, 1080}},
        {{720, 1280}, {1920, 1440}, {720, 1280}},
        {{720, 1280}, {600, 2000}, {600, 1066}},
        {{720, 1280}, {0, 0}, {720, 1280}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SdlWindow::fitToDesktop(c.wanted, c.desktop), c.expected);
}

} // namespace

TEST_F(SdlWindowTest, AnIconFromAPictureFileAndAClearRefusalOfAnythingElse) {
    EXPECT_EQ(window_->getTitle(), "test");
    EXPECT_FALSE(window_->hasIcon());
    testkit::TempFolder folder;
    // The refusals come before the good picture, so that hasIcon can show that a failed call sets
    // nothing.
    const std::string broken = testkit::writeBrokenPicture(folder, "broken.png");
    EXPECT_FALSE(window_->setIcon(broken));
    EXPECT_FALSE(window_->setIcon(folder.path() + "missing.png"));
    EXPECT_FALSE(window_->hasIcon());
    EXPECT_TRUE(window_->setIcon(testkit::writePng(folder, "icon.png", 32, 32, {200, 40, 40, 255})));
    EXPECT_TRUE(window_->hasIcon());
}
