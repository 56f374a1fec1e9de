// Changes of scene through the real director and the offscreen SDL renderer: with a fade time
// the old scene's last picture fades out over the new scene's first frames, ending exactly on
// the new scene's picture; without one, and with a renderer that keeps no pixels, changes cut.
#include "OffscreenFixture.h"

#include "engine/base/RefPtr.h"
#include "engine/render/headless/HeadlessRenderer.h"
#include "engine/scene/Layer.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr float kFade = 0.25f;
constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kGreen{0, 255, 0, 255};

// A scene filled with one colour.
Scene* filled(Color4B colour) {
    Scene* s = Scene::create();
    s->addChild(LayerColor::create(colour, 400, 300));
    return s;
}

class SceneFadeTest : public OffscreenFixture {
protected:
    // The colour of the middle of the frame drawn next.
    Color4B nextMiddle() { return pixelAt(frame(), 200, 150); }
};

// `from` covered by `to` at `alpha` (0 … 255), as blending draws it.
Color4B mixed(Color4B under, Color4B over, int alpha) {
    const auto mix = [&](int u, int o) {
        return static_cast<std::uint8_t>(std::lround((o * alpha + u * (255 - alpha)) / 255.0));
    };
    return {mix(under.r, over.r), mix(under.g, over.g), mix(under.b, over.b), 255};
}

bool near(Color4B c, Color4B want, int tolerance = 3) {
    return std::abs(c.r - want.r) <= tolerance && std::abs(c.g - want.g) <= tolerance &&
           std::abs(c.b - want.b) <= tolerance;
}

// The old picture's share of the frame `k` frames after the change (0: the change's own).
int oldAlphaAt(int k) {
    return static_cast<int>(std::lround(255.0 * std::max(0.0, 1.0 - (k + 1) * double(kDt) / double(kFade))));
}

struct ChangeCase {
    const char* name;
    // Puts the red scene on the screen (changes cut here), and the blue where the change finds it.
    std::function<void(Director&, Scene* red, Scene* blue)> before;
    // Changes from the red scene to the blue one.
    std::function<void(Director&, Scene* red, Scene* blue)> change;
};

TEST_F(SceneFadeTest, EveryChangeBlendsFromTheOldPictureToTheNewAndEndsExactlyOnIt) {
    const auto onlyRed = [](Director& d, Scene* red, Scene*) { d.replaceScene(red); };
    const ChangeCase cases[] = {
        {"replace", onlyRed, [](Director& d, Scene*, Scene* blue) { d.replaceScene(blue); }},
        {"push", onlyRed, [](Director& d, Scene*, Scene* blue) { d.pushScene(blue); }},
        // Blue lies under red on the stack; popping red uncovers it.
        {"pop",
         [](Director& d, Scene* red, Scene* blue) {
             d.replaceScene(blue);
             d.mainLoop(kDt);
             d.pushScene(red);
         },
         [](Director& d, Scene*, Scene*) { d.popScene(); }},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // Kept here: a scene not yet on the stack would go with the frame's pool.
        const RefPtr<Scene> red = filled(kRed);
        const RefPtr<Scene> blue = filled(kBlue);
        c.before(*director, red.get(), blue.get());
        ASSERT_TRUE(near(nextMiddle(), kRed));
        director->setSceneFadeTime(kFade);
        c.change(*director, red.get(), blue.get());

        int frames = 0;
        Color4B last = kRed;
        for (; frames < 30; ++frames) {
            const Color4B now = nextMiddle();
            EXPECT_EQ(director->getRunningScene(), blue.get()) << "the new scene runs from the change on";
            EXPECT_TRUE(near(now, mixed(kBlue, kRed, oldAlphaAt(frames))))
                << "frame " << frames << ": " << int(now.r) << " " << int(now.b);
            EXPECT_LE(now.r, last.r);
            EXPECT_GE(now.b, last.b);
            last = now;
            if (now == kBlue)
                break;
        }
        EXPECT_GE(frames, 12) << "a fade of a quarter second at 60 frames a second";
        EXPECT_LE(frames, 15);
        EXPECT_EQ(nextMiddle(), kBlue);
        EXPECT_FALSE(director->getSceneFade().isRunning()) << "the old picture is let go";
    }
}

TEST_F(SceneFadeTest, WithoutAFadeTimeTheFirstFrameAfterAChangeIsTheNewScenes) {
    Scene* red = filled(kRed);
    director->replaceScene(red);
    ASSERT_EQ(nextMiddle(), kRed);
    director->replaceScene(filled(kBlue));
    EXPECT_EQ(nextMiddle(), kBlue);
    EXPECT_FALSE(director->getSceneFade().isRunning());
}

TEST_F(SceneFadeTest, AChangeDuringAFadeFadesFromWhatWasOnTheScreen) {
    director->replaceScene(filled(kRed));
    ASSERT_EQ(nextMiddle(), kRed);
    director->setSceneFadeTime(kFade);
    director->replaceScene(filled(kBlue));
    for (int k = 0; k < 5; ++k)
        nextMiddle();
    const Color4B between = mixed(kBlue, kRed, oldAlphaAt(4));
    director->replaceScene(filled(kGreen));
    // Half red, half blue, and only then green: never a jump back to pure blue or red.
    const Color4B first = nextMiddle();
    EXPECT_TRUE(near(first, mixed(kGreen, between, oldAlphaAt(0)), 4))
        << int(first.r) << " " << int(first.g) << " " << int(first.b);
    for (int k = 0; k < 20; ++k)
        nextMiddle();
    EXPECT_EQ(nextMiddle(), kGreen);
}

TEST_F(SceneFadeTest, AStoppedFrameLoopCuts) {
    director->replaceScene(filled(kRed));
    ASSERT_EQ(nextMiddle(), kRed);
    director->setSceneFadeTime(kFade);
    director->stopAnimation();
    director->replaceScene(filled(kBlue));
    director->mainLoop(kDt);
    director->startAnimation();
    EXPECT_FALSE(director->getSceneFade().isRunning());
    EXPECT_EQ(nextMiddle(), kBlue);
}

// The headless renderer keeps no pixels to fade from: its frames after a change hold the new
// scene's drawing alone, as before fades existed, and the old scene is never drawn again.
TEST(SceneFadeHeadlessTest, ARendererWithoutPixelsCuts) {
    GameSession::Setup setup;
    setup.windowSize = {400, 300};
    auto recorder = std::make_unique<HeadlessRenderer>();
    HeadlessRenderer* renderer = recorder.get();
    setup.renderer = std::move(recorder);
    GameSession session(std::move(setup));
    Director& director = session.director();
    director.setSceneFadeTime(kFade);
    director.replaceScene(filled(kRed));
    director.mainLoop(kDt);
    director.replaceScene(filled(kBlue));
    director.mainLoop(kDt);
    EXPECT_FALSE(director.getSceneFade().isRunning());
    ASSERT_EQ(renderer->commands().size(), 1u);
    EXPECT_EQ(renderer->commands()[0].color, kBlue);
}

} // namespace
