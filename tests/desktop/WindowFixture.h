#pragma once

#include "AutoPlayer.h"
#include "RunnerFixture.h"

#include "fight/headless/LowestEnemyAim.h"
#include "fight/play/LaunchGesture.h"
#include "fight/play/WorldPlayPresenter.h"
#include "fight/screen/LosePopup2.h"
#include "fight/screen/WinPopup2.h"
#include "fight/screen/WorldPlayScene.h"

#include "engine/base/Vec2.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"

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

    // The launch drag aimed at `angle` with the left button held: down in the middle of the
    // window, four moves, up; a frame after each event.
    void dragToAim(float angle) {
        const engine::Size window = director().getWinSize();
        for (const engine::GestureTouch& touch :
             LaunchGesture::aimedAt({0.5f * window.width, 0.5f * window.height}, angle).touches) {
            if (touch.phase == engine::TouchPhase::Moved)
                mouseMotion(touch.location);
            else
                mouseButton(touch.phase == engine::TouchPhase::Began, touch.location);
            runner->runFrames(1);
        }
    }

    struct Played {
        int launches = 0;
        int retries = 0;
    };

    // Plays the fight on the screen with the mouse, as a player would, until its win popup
    // shows or `maxFrames` have run: each turn a drag aimed at the lowest enemy still standing;
    // a lost attempt is tried again from the lose popup's button.
    Played playUntilWon(WorldPlayScene& fight, int maxFrames) {
        Played played;
        WorldPlayPresenter* presenter = fight.getWorldPlayPresenter();
        if (!presenter) {
            ADD_FAILURE() << "the fight screen has no presenter";
            return played;
        }
        const LowestEnemyAim aim(*presenter);
        for (int frame = 0; frame < maxFrames && !fight.getWinPopup()->isVisible(); ++frame) {
            LosePopup2* lose = fight.getLosePopup();
            if (lose->isVisible() && lose->getNumberOfRunningActions() == 0) {
                click(centreOf(lose->getRetryButton()));
                ++played.retries;
            } else if (presenter->isAiming()) {
                // The virtual display is shared with the other window tests: one of their
                // windows taking the focus mid-drag cancels the touch, as it should, and the
                // player drags again.
                for (int attempt = 0; attempt < 3 && presenter->isAiming(); ++attempt)
                    dragToAim(aim(played.launches));
                if (presenter->isAiming()) {
                    ADD_FAILURE() << "three drags of turn " << played.launches << " launched nothing";
                    return played;
                }
                ++played.launches;
            }
            runner->runFrames(1);
        }
        return played;
    }
};
