#pragma once

#include "RunnerFixture.h"

#include "AutoPlayer.h"

#include "engine/base/Vec2.h"
#include "engine/scene/Director.h"

#include <SDL.h>

#include <cstdlib>

// A desktop runner in a real SDL window, driven by events pushed into SDL's own queue, as the
// window system would send them. Needs a display: scripts/test runs the tests under a virtual
// X server when there is none; without one they are skipped.
class WindowFixture : public RunnerFixture {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        if ((!display || !*display) && (!wayland || !*wayland))
            GTEST_SKIP() << "no display (run under xvfb-run, as scripts/test does)";
        RunnerFixture::SetUp();
    }

    // A point of the scene (y up) in window coordinates (y down).
    static void toWindow(engine::Vec2 at, Sint32& x, Sint32& y) {
        const float height = engine::Director::getInstance()->getWinSize().height;
        x = static_cast<Sint32>(at.x);
        y = static_cast<Sint32>(height - at.y);
    }

    // The left button going down or up at a point of the scene.
    static void mouseButton(bool down, engine::Vec2 at) {
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        toWindow(at, event.button.x, event.button.y);
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }

    // The mouse moving to a point of the scene with the left button held.
    static void mouseMotion(engine::Vec2 to) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.state = SDL_BUTTON_LMASK;
        toWindow(to, event.motion.x, event.motion.y);
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }

    // A left click at a point of the scene.
    static void click(engine::Vec2 at) {
        mouseButton(true, at);
        mouseButton(false, at);
    }

    // A drag with the left button held that aims the hero at `angle`: down in the middle of the
    // window, four moves, up; a frame after each event.
    void dragToAim(float angle) {
        const engine::Size window = engine::Director::getInstance()->getWinSize();
        const engine::Vec2 from{0.5f * window.width, 0.5f * window.height};
        const engine::Vec2 to = AutoPlayer::dragEnd(from, angle);
        mouseButton(true, from);
        runner->runFrames(1);
        for (int i = 1; i <= 4; ++i) {
            mouseMotion(from + (to - from) * (static_cast<float>(i) / 4.0f));
            runner->runFrames(1);
        }
        mouseButton(false, to);
        runner->runFrames(1);
    }
};
