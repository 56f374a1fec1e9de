// The changes of screen of the real game drawn offscreen: splash to the tutorial fight, the
// fight to the map from its pause, the map to a fight from its fight popup, and a lost fight
// back to the map. With the view's effects on each change cross-fades from the old screen's
// picture to the new screen's and ends exactly on it; with them off each is a cut. Either way
// the new screen runs from the same frame and the analytics hear the same events in the same
// order.
#include "ContentWithoutEffects.h"
#include "RunnerFixture.h"

#include "app/GameApplication.h"
#include "app/SplashScene.h"
#include "base/GameIds.h"
#include "fight/play/WorldPlayPresenter.h"
#include "fight/screen/FightPopup2.h"
#include "fight/screen/PausePopup2.h"
#include "fight/screen/WorldPlayScene.h"
#include "host/desktop/DesktopPlatformBridge.h"
#include "map/GameMapScene.h"
#include "toolkit/RunningScreen.h"

#include "engine/base/Random.h"
#include "engine/files/Image.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/Gestures.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

using Mode = CommandLine::Mode;

namespace {

constexpr engine::Size kWindow{480.0f, 854.0f};

// What one run of the tour saw.
struct Tour {
    std::vector<std::string> events; // every hand-over to the platform, in order
    std::vector<int> changeFrames;   // the frame of each change of screen
};

class ScreenFadeTest : public RunnerFixture {
protected:
    // One step of the tour: leaves a change of screen to happen in the next frame.
    struct Step {
        const char* name;
        std::function<void()> leadUp;
    };

    // Checks each frame from a change on; `old` is the last frame drawn before it.
    using FrameCheck = std::function<void(int k, const engine::Image& old, const engine::Image& drawn)>;

    // Plays the game from its splash through every step, calling `check` on the frames after
    // each change until `framesAfter` frames have passed.
    Tour play(const std::string& content, const FrameCheck& check, int framesAfter = 20) {
        engine::Random::seed(5489u);
        CommandLine line = commandLine(Mode::Png, "", kWindow);
        line.contentFolder = content;
        line.pngFile = dataHome.path() + "last.png";
        Tour tour;
        if (!makeRunner(line).start()) {
            ADD_FAILURE() << err.str();
            return tour;
        }
        int frame = 0;
        const auto run = [&](int count) { frame += runner->runFrames(count); };
        run(2);
        const Step steps[] = {
            {"splash to the tutorial",
             [&] { tapThenRelease(runningScreen<SplashScene>()->getButton(), run); }},
            {"the fight's pause to the map",
             [&] {
                 run(30);
                 WorldPlayScene* fight = runningScreen<WorldPlayScene>();
                 tapThenRelease(fight->getPauseButton(), run, true);
                 run(40);
                 tapThenRelease(fight->getPausePopup()->getMapButton(), run);
             }},
            {"the map's fight popup to a fight",
             [&] {
                 run(30);
                 GameMapScene* map = runningScreen<GameMapScene>();
                 map->showFightPopup(GameIds::kStartLocation, "loc1.level01", "", "", "");
                 run(40);
                 tapThenRelease(map->getFightPopup()->getFightButton(), run);
             }},
            {"a lost fight to the map",
             [&] {
                 run(30);
                 runningScreen<WorldPlayScene>()->getWorldPlayPresenter()->onFailToMap();
             }},
        };
        for (const Step& step : steps) {
            SCOPED_TRACE(step.name);
            const engine::Scene* before = director().getRunningScene();
            step.leadUp();
            const engine::Image old = sdl()->readFrame();
            EXPECT_EQ(director().getRunningScene(), before) << "the change waits for the next frame";
            run(1);
            EXPECT_NE(director().getRunningScene(), before) << "the new screen runs from this frame";
            tour.changeFrames.push_back(frame);
            for (int k = 0; k < framesAfter; ++k) {
                check(k, old, sdl()->readFrame());
                run(1);
            }
        }
        for (const auto& event : runner->getBridge()->events()) {
            std::string text = event.method;
            for (const std::string& arg : event.args)
                text += " " + arg;
            tour.events.push_back(text);
        }
        EXPECT_TRUE(runner->finish());
        runner.reset();
        return tour;
    }

    // A finger down on the node for a frame, then lifted: the change comes with the lift, in the
    // next frame. `wholeTap` runs that frame too.
    static void tapThenRelease(const engine::Node* node, const std::function<void(int)>& run,
                               bool wholeTap = false) {
        const engine::Vec2 at = centreOf(node);
        testkit::touchDown(at);
        run(1);
        testkit::touchUp(at);
        if (wholeTap)
            run(1);
    }

    static engine::SdlRenderer* sdl() { return dynamic_cast<engine::SdlRenderer*>(director().getRenderer()); }

    // The running screen drawn alone, as it stands, with no fade over it.
    static engine::Image screenAlone() {
        engine::SdlRenderer* renderer = sdl();
        renderer->beginFrame(kWindow);
        director().getRunningScene()->visit(*renderer, engine::AffineTransform::IDENTITY);
        return renderer->readFrame();
    }

    testkit::TempFolder copy;
};

// How many pixels of `drawn` are not `under` covered by `over` at `alpha` (0 … 1), within a
// blend's rounding.
int pixelsOffTheBlend(const engine::Image& drawn, const engine::Image& under, const engine::Image& over,
                      float alpha) {
    int off = 0;
    const auto& d = drawn.getData();
    const auto& u = under.getData();
    const auto& o = over.getData();
    for (std::size_t i = 0; i < d.size(); i += 4)
        for (std::size_t c = 0; c < 3; ++c) {
            const float want = alpha * o[i + c] + (1.0f - alpha) * u[i + c];
            if (std::abs(static_cast<float>(d[i + c]) - want) > 4.0f) {
                ++off;
                break;
            }
        }
    return off;
}

int pixelsThatDiffer(const engine::Image& a, const engine::Image& b) {
    return pixelsOffTheBlend(a, b, b, 0.0f);
}

TEST_F(ScreenFadeTest, EveryChangeBlendsFromTheOldScreenToTheNewAndEndsExactlyOnIt) {
    const int pixels = static_cast<int>(kWindow.width * kWindow.height);
    const float fadeFrames = GameApplication::kScreenFadeTime * 60.0f;
    std::vector<int> fading; // the frames each change fades over
    play("", [&](int k, const engine::Image& old, const engine::Image& drawn) {
        const engine::Image alone = screenAlone();
        if (k == 0)
            fading.push_back(0);
        if (director().getSceneFade().isRunning()) {
            ++fading.back();
            ASSERT_LT(k, static_cast<int>(fadeFrames)) << "a quarter of a second";
            const float oldShare = 1.0f - static_cast<float>(k + 1) / fadeFrames;
            // The old picture is the last frame drawn, but for what the lifted finger changed.
            EXPECT_LT(pixelsOffTheBlend(drawn, alone, old, oldShare), pixels / 50) << "frame " << k;
            if (k == 0) {
                EXPECT_GT(pixelsThatDiffer(drawn, alone), pixels / 10) << "the old screen shows at first";
            }
        } else {
            EXPECT_EQ(pixelsThatDiffer(drawn, alone), 0) << "frame " << k << " is the new screen's own";
        }
    });
    ASSERT_EQ(fading.size(), 4u);
    for (int frames : fading) {
        EXPECT_GE(frames, static_cast<int>(fadeFrames) - 1);
        EXPECT_LE(frames, static_cast<int>(fadeFrames));
    }
}

TEST_F(ScreenFadeTest, WithTheEffectsOffEveryChangeIsACutAndTheAnalyticsAreTheSame) {
    const Tour on = play(
        "", [](int, const engine::Image&, const engine::Image&) {}, 16);
    const Tour off = play(
        contentWithoutEffects(copy.path() + "content/"),
        [](int, const engine::Image&, const engine::Image& drawn) {
            EXPECT_FALSE(director().getSceneFade().isRunning());
            EXPECT_EQ(pixelsThatDiffer(drawn, screenAlone()), 0);
        },
        16);
    EXPECT_EQ(on.changeFrames.size(), 4u);
    EXPECT_EQ(off.changeFrames, on.changeFrames);
    EXPECT_GT(on.events.size(), 8u);
    EXPECT_EQ(off.events, on.events);
}

// "FIGHT!" opens the fight: once the fade from the splash is over it stands across the arena,
// whole and opaque.
TEST_F(ScreenFadeTest, TheFightsBannerShowsOnceTheFadeIsOver) {
    CommandLine line = commandLine(Mode::Png, "", kWindow);
    line.pngFile = dataHome.path() + "last.png";
    ASSERT_TRUE(makeRunner(line).start()) << err.str();
    runner->runFrames(2);
    tapThenRelease(
        runningScreen<SplashScene>()->getButton(), [this](int n) { runner->runFrames(n); }, true);
    WorldPlayScene* fight = runningScreen<WorldPlayScene>();
    ASSERT_NE(fight, nullptr);
    while (director().getSceneFade().isRunning())
        runner->runFrames(1);
    engine::Text* banner = fight->getLevelBanner();
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->isVisible());
    EXPECT_EQ(banner->getOpacity(), 255);
    runner->runFrames(5); // past its pop-in
    const engine::Image drawn = sdl()->readFrame();
    const engine::Rect box = banner->getBoundingBox();
    const engine::Vec2 low = banner->getParent()->convertToWorldSpace(box.origin);
    const engine::Vec2 high = banner->getParent()->convertToWorldSpace(box.origin + box.size.toVec2());
    EXPECT_GT(high.x - low.x, 0.25f * kWindow.width) << "across the arena";
    int white = 0;
    for (int y = static_cast<int>(low.y); y < static_cast<int>(high.y); ++y)
        for (int x = static_cast<int>(low.x); x < static_cast<int>(high.x); ++x) {
            if (x < 0 || y < 0 || x >= drawn.getWidth() || y >= drawn.getHeight())
                continue;
            const std::uint8_t* p = &drawn.getData()[(static_cast<std::size_t>(drawn.getHeight() - 1 - y) *
                                                          static_cast<std::size_t>(drawn.getWidth()) +
                                                      static_cast<std::size_t>(x)) *
                                                     4];
            white += p[0] > 245 && p[1] > 245 && p[2] > 245;
        }
    EXPECT_GT(white, 500) << "the white letters show";
    EXPECT_TRUE(runner->finish());
}

} // namespace
