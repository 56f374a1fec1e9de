// The life the fight screen gives its standing bodies and the warning on the creatures' last
// row, through the real screen on the fixture content of tests/fixtures/life (whose
// configuration has the view's effects on): a creature whose art stands still breathes, the
// resting hero blinks, creatures lean towards the hero while the player drags, the last row
// before the finish line is marked exactly while a creature is one step from it, and none of it
// moves a body. With the effects switched off in the configuration, nothing of it is there.
#include "fight/screen/FightLife.h"
#include "fight/core/GameBody.h"
#include "fight/core/GameplayCore.h"
#include "fight/play/WorldPlayPresenter.h"
#include "fight/screen/FinishRowMark.h"
#include "fight/screen/WorldPlayScene.h"
#include "fight/sprites/B2BaseSprite.h"

#include "app/GameSession.h"
#include "base/UniResourcesHelper.h"
#include "engine/base/RefPtr.h"
#include "engine/files/FileUtils.h"
#include "engine/files/TextureCache.h"
#include "engine/scene/Layer.h"
#include "resources/GameConfResource.h"
#include "resources/ResourcesPool.h"
#include "support/Gestures.h"
#include "support/HeadlessDirector.h"
#include "support/PngFixture.h"
#include "support/TempFolder.h"

#include <box2d/b2_body.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using engine::Vec2;

namespace {

constexpr engine::Size kWindow{720.0f, 1280.0f};
constexpr const char* kWalker = "creatures/walker/main.png";
constexpr const char* kHero = "heroes/life_hero/main.png";
constexpr const char* kHeroBlink = "heroes/life_hero/blink.png";

// Where a picture was drawn in the last frame: the corners of each of its quads.
std::vector<engine::Quad> drawnQuads(engine::HeadlessRenderer& renderer, const std::string& picture) {
    const engine::Texture2D* texture = engine::TextureCache::getInstance().getTextureForKey(picture);
    std::vector<engine::Quad> quads;
    for (const auto& command : renderer.commands())
        if (texture && command.texture.get() == texture)
            quads.push_back(command.quad);
    return quads;
}

bool sameQuads(const std::vector<engine::Quad>& a, const std::vector<engine::Quad>& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        for (int corner = 0; corner < 4; ++corner)
            if (a[i].corners[corner] != b[i].corners[corner])
                return false;
    return true;
}

class FightLifeTest : public testing::Test {
protected:
    // The window, at the 720 profile whatever its size.
    explicit FightLifeTest(engine::Size windowSize = kWindow) : window(windowSize) {}

    void SetUp() override {
        headless = std::make_unique<testkit::HeadlessDirector>(window);
        UniResourcesHelper::init(720.0f / UniResourcesHelper::kMaxDesignedWidth, window, 720);
        engine::FileUtils::getInstance().addSearchPath(pictures.path());
        // The walker and the jelly one unit across at this profile, the hero 0.6.
        testkit::writePng(pictures, kWalker, 60, 60, {67, 176, 92, 255});
        testkit::writePng(pictures, "creatures/jelly/main.png", 58, 58, {67, 176, 92, 255});
        testkit::writePng(pictures, "creatures/jelly/idle_0001.png", 58, 58, {67, 176, 92, 255});
        testkit::writePng(pictures, "creatures/jelly/idle_0002.png", 58, 58, {46, 125, 64, 255});
        testkit::writePng(pictures, "creatures/jelly/idle_blink_0001.png", 58, 58, {27, 47, 82, 255});
        testkit::writePng(pictures, "creatures/jelly/idle_blink_0002.png", 58, 58, {42, 58, 74, 255});
        testkit::writePng(pictures, kHero, 22, 22, {168, 105, 47, 255});
        testkit::writePng(pictures, kHeroBlink, 22, 22, {122, 74, 34, 255});
    }
    void TearDown() override {
        keepScreen.reset();
        headless->shutDown();
        session.reset();
    }

    WorldPlayScene& open(const std::string& level, bool effects = true) {
        ResourcesPool::getInstance().getResource<GameConfResource>(ResourcesPool::kGameConf, "").effects =
            effects;
        engine::Scene* scene = WorldPlayScene::scene("life", level);
        screen = dynamic_cast<WorldPlayScene*>(scene->getChildren().at(0));
        keepScreen.reset(screen);
        headless->runScene(scene);
        return *screen;
    }
    void frames(int count) { headless->stepFrames(count); }
    WorldPlayPresenter& presenter() { return *screen->getWorldPlayPresenter(); }
    void untilAiming() {
        for (int i = 0; i < 600 && !presenter().isAiming(); ++i)
            frames(1);
        ASSERT_TRUE(presenter().isAiming());
    }
    void untilTurnEnds() {
        for (int i = 0; i < 6000 && !presenter().isAiming(); ++i)
            frames(1);
        ASSERT_TRUE(presenter().isAiming());
    }
    // The creature of the template at `x`, or none.
    GameBody* creatureAt(float x) {
        for (GameBody* body : presenter().getCreatures())
            if (std::abs(body->getBox2DPosition().x - x) < 0.01f)
                return body;
        return nullptr;
    }
    static B2BaseSprite* spriteOf(GameBody* body) {
        return body ? dynamic_cast<B2BaseSprite*>(body->getSprite()) : nullptr;
    }
    GameBody* hero() { return *presenter().getPlayers().begin(); }
    // The hero's picture on the window: where a drag starting on it begins.
    Vec2 heroOnWindow() { return spriteOf(hero())->convertToWorldSpaceAR(Vec2::ZERO); }
    engine::HeadlessRenderer& renderer() { return headless->renderer(); }

    engine::Size window;
    testkit::TempFolder saved;
    testkit::TempFolder pictures;
    std::optional<GameSession> session{std::in_place,
                                       GameSession::onContent(BOUNCE_FIXTURES_DIR "/life/", saved.path())};
    std::unique_ptr<testkit::HeadlessDirector> headless;
    WorldPlayScene* screen = nullptr; // owned by the running scene, and by keepScreen
    engine::RefPtr<WorldPlayScene> keepScreen;
};

class FightLifeSwitch : public FightLifeTest, public testing::WithParamInterface<bool> {};

TEST_P(FightLifeSwitch, AStandingCreatureWhoseArtIsStillBreathesWithEffectsOnAndStandsStillWithThemOff) {
    const bool effects = GetParam();
    open("life.stand", effects);
    EXPECT_EQ(screen->getLife() != nullptr, effects);
    untilAiming();
    GameBody* walker = creatureAt(-5.0f);
    ASSERT_NE(walker, nullptr);
    const b2Vec2 body = walker->getBox2DPosition();
    const Vec2 picture = spriteOf(walker)->getPosition();
    // A breath is 1.8 s; a quarter of one apart, the picture differs if it breathes.
    std::vector<std::vector<engine::Quad>> seen;
    for (int sample = 0; sample < 4; ++sample) {
        frames(27);
        seen.push_back(drawnQuads(renderer(), kWalker));
        ASSERT_EQ(seen.back().size(), 1u) << "the walker shows one picture";
    }
    int changes = 0;
    for (std::size_t i = 1; i < seen.size(); ++i)
        changes += !sameQuads(seen[i - 1], seen[i]);
    EXPECT_EQ(changes, effects ? 3 : 0) << (effects ? "it breathes" : "it stands still");
    // The breath moves the picture's parts only: neither the body nor its sprite moved.
    EXPECT_EQ(walker->getBox2DPosition().x, body.x);
    EXPECT_EQ(walker->getBox2DPosition().y, body.y);
    EXPECT_EQ(spriteOf(walker)->getPosition(), picture);
}

INSTANTIATE_TEST_SUITE_P(Effects, FightLifeSwitch, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& param) {
                             return param.param ? "On" : "Off";
                         });

TEST_F(FightLifeTest, TheBreathKeepsTheFeetOnTheGroundAndLeavesAnAnimatedIdleToItsArt) {
    open("life.stand");
    untilAiming();
    const std::vector<engine::Quad> before = drawnQuads(renderer(), kWalker);
    ASSERT_EQ(before.size(), 1u);
    float widest = 0.0f, narrowest = 1e9f;
    for (int frame = 0; frame < 110; ++frame) {
        frames(1);
        const std::vector<engine::Quad> now = drawnQuads(renderer(), kWalker);
        ASSERT_EQ(now.size(), 1u);
        // The bottom edge stays where it was; the width swings a few percent.
        EXPECT_NEAR(now[0].corners[0].y, before[0].corners[0].y, 0.01f);
        const float width = now[0].corners[1].x - now[0].corners[0].x;
        widest = std::max(widest, width);
        narrowest = std::min(narrowest, width);
    }
    EXPECT_GT(widest / narrowest, 1.04f);
    EXPECT_LT(widest / narrowest, 1.10f);
    // The jelly's idle is an animation of its own: the view adds no breath to it.
    B2BaseSprite* jelly = spriteOf(creatureAt(5.0f));
    ASSERT_NE(jelly, nullptr);
    ASSERT_TRUE(jelly->isAnimated("idle"));
    for (int frame = 0; frame < 60; ++frame) {
        frames(1);
        for (engine::Node* part : jelly->getChildren())
            if (part->getChildrenCount() == 1 && !dynamic_cast<engine::Sprite*>(part)) {
                EXPECT_FLOAT_EQ(part->getScaleX(), 1.0f);
                EXPECT_FLOAT_EQ(part->getScaleY(), 1.0f);
            }
    }
}

TEST_F(FightLifeTest, TheRestingHeroBlinksEveryFewSecondsForAMoment) {
    open("life.stand");
    untilAiming();
    // Two blinks' time: two blinks begin in it, or three when it opens on one.
    std::vector<int> blinks;
    bool wasShut = false;
    for (int frame = 0; frame < static_cast<int>(2.0f * FightLife::kBlinkEvery * 60.0f); ++frame) {
        frames(1);
        const bool shut = !drawnQuads(renderer(), kHeroBlink).empty();
        EXPECT_EQ(shut, spriteOf(hero())->isBlinking());
        if (shut && !wasShut)
            blinks.push_back(0);
        if (shut)
            ++blinks.back();
        wasShut = shut;
    }
    ASSERT_GE(blinks.size(), 2u);
    ASSERT_LE(blinks.size(), 3u);
    // A whole blink (not the first, which may have begun before) lasts its moment.
    const int moment = static_cast<int>(FightLife::kBlinkTime * 60.0f);
    EXPECT_GE(blinks[1], moment);
    EXPECT_LE(blinks[1], moment + 1);
    // Between blinks the hero's own picture shows, breathing.
    EXPECT_FALSE(drawnQuads(renderer(), kHero).empty());
}

TEST_F(FightLifeTest, ABreathBlinksAtItsMiddleFrameWithThatFramesTwinAndHoldsIt) {
    open("life.stand");
    untilAiming();
    B2BaseSprite* jelly = spriteOf(creatureAt(5.0f));
    B2BaseSprite* walker = spriteOf(creatureAt(-5.0f));
    ASSERT_TRUE(jelly && walker);
    // The jelly's breath is two pictures: the twin of the second, its middle, is the one laid.
    EXPECT_EQ(jelly->middleFrame("idle"), "creatures/jelly/idle_0002.png");
    std::vector<int> blinks;
    bool wasShut = false;
    for (int frame = 0; frame < static_cast<int>(2.0f * FightLife::kBlinkEvery * 60.0f); ++frame) {
        frames(1);
        EXPECT_FALSE(walker->isBlinking()) << "no picture of the walker with its eyes shut";
        EXPECT_TRUE(drawnQuads(renderer(), "creatures/jelly/idle_blink_0001.png").empty());
        const std::vector<engine::Quad> shut = drawnQuads(renderer(), "creatures/jelly/idle_blink_0002.png");
        EXPECT_EQ(shut.size(), jelly->isBlinking() ? 1u : 0u);
        if (jelly->isBlinking() && !wasShut) {
            blinks.push_back(0);
            // It shuts on the middle frame, laid exactly over it.
            EXPECT_TRUE(sameQuads(drawnQuads(renderer(), "creatures/jelly/idle_0002.png"), shut));
        }
        if (jelly->isBlinking())
            ++blinks.back();
        wasShut = jelly->isBlinking();
    }
    ASSERT_GE(blinks.size(), 1u);
    // Held for its moment, though the breath's frames go on under it.
    const int moment = static_cast<int>(FightLife::kBlinkTime * 60.0f);
    EXPECT_GE(blinks.front(), moment);
    EXPECT_LE(blinks.front(), moment + 1);
}

TEST_F(FightLifeTest, WhileThePlayerDragsTheCreaturesLeanTowardsTheHeroAndStraightenAfter) {
    open("life.stand");
    untilAiming();
    B2BaseSprite* left = spriteOf(creatureAt(-5.0f));
    B2BaseSprite* right = spriteOf(creatureAt(5.0f));
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->life().lean, 0.0f);
    const Vec2 from = heroOnWindow();
    testkit::touchDown(from);
    frames(1);
    // Pulled a little, not far enough to launch; held for half a second.
    testkit::touchMove(from + Vec2{0.0f, -40.0f});
    frames(30);
    ASSERT_TRUE(presenter().isAiming());
    // The hero stands in the middle: the left creature leans right (clockwise), the right one left.
    EXPECT_NEAR(left->life().lean, FightLife::kLean, 0.05f);
    EXPECT_NEAR(right->life().lean, -FightLife::kLean, 0.05f);
    // Its body stays where it was.
    EXPECT_FLOAT_EQ(creatureAt(-5.0f)->getBox2DPosition().y, 5.0f);
    testkit::touchUp(from + Vec2{0.0f, -40.0f});
    frames(60);
    EXPECT_TRUE(presenter().isAiming()) << "too short a drag launches nothing";
    EXPECT_EQ(left->life().lean, 0.0f);
    EXPECT_EQ(right->life().lean, 0.0f);
}

TEST_F(FightLifeTest, TheLastRowIsMarkedExactlyWhileACreatureIsOneStepFromTheLine) {
    open("life.row");
    untilAiming();
    FinishRowMark* mark = screen->getFinishRowMark();
    ASSERT_NE(mark, nullptr);
    // The weakling stands one step from the line: the row is marked, over the whole line's
    // width, from the line's top up one step.
    GameBody* weakling = creatureAt(0.0f);
    ASSERT_NE(weakling, nullptr);
    ASSERT_TRUE(GameplayCore::stepsOntoFinish(*weakling,
                                              GameplayCore::finishTopOf(*presenter().getCreatureFinish())));
    EXPECT_TRUE(mark->isShown());
    const FightGeometry& geometry = screen->getGeometry();
    const float unit = static_cast<float>(geometry.scale);
    const float finishTop = GameplayCore::finishTopOf(*presenter().getCreatureFinish());
    EXPECT_FLOAT_EQ(mark->getBand()->getPosition().y,
                    static_cast<float>(geometry.originY) + unit * finishTop);
    EXPECT_FLOAT_EQ(mark->getBand()->getContentSize().height, unit * GameplayCore::kFinishReach);
    EXPECT_FLOAT_EQ(mark->getBand()->getPosition().x,
                    static_cast<float>(geometry.originX) + unit * WorldPlayPresenter::kFrame.getMinX());
    EXPECT_FLOAT_EQ(mark->getBand()->getContentSize().width, unit * WorldPlayPresenter::kFrame.size.width);
    const std::uint8_t first = mark->getBand()->getOpacity();
    frames(20);
    EXPECT_NE(mark->getBand()->getOpacity(), first) << "it pulses";

    // Straight up into the weakling, which falls at the hit: the walker, two steps away, is no
    // threat yet, and the mark goes at once.
    const Vec2 from = heroOnWindow();
    testkit::drag(from, from + Vec2{0.0f, -300.0f}, 4);
    ASSERT_FALSE(presenter().isAiming());
    bool goneInFlight = false;
    for (int frame = 0; frame < 600 && !goneInFlight; ++frame) {
        frames(1);
        goneInFlight = !mark->isShown();
        if (goneInFlight) {
            EXPECT_LT(weakling->getHealthPoints(), 1.0f) << "gone only when no creature is one step away";
        }
    }
    EXPECT_TRUE(goneInFlight);
    // At the end of the turn the walker steps into the last row, and the row is marked again.
    untilTurnEnds();
    GameBody* walker = creatureAt(5.0f);
    ASSERT_NE(walker, nullptr);
    EXPECT_NEAR(walker->getBox2DPosition().y, -8.0f, 1e-3f);
    EXPECT_TRUE(mark->isShown());
}

TEST_F(FightLifeTest, WithEffectsOffThereIsNoMarkNorLife) {
    open("life.row", false);
    untilAiming();
    EXPECT_EQ(screen->getFinishRowMark(), nullptr);
    EXPECT_EQ(screen->getLife(), nullptr);
    for (engine::Node* node : screen->getLayer(WorldBaseScene::kBackLayer)->getChildren())
        EXPECT_EQ(dynamic_cast<engine::LayerColor*>(node), nullptr);
}

// The common phone's window at the 720 profile: the arena is drawn half as large again, nearest
// the 1200 profile's size, whose pictures it takes where it has them.
class FightPicturesTest : public FightLifeTest, public testing::WithParamInterface<bool> {
protected:
    FightPicturesTest() : FightLifeTest({1080.0f, 1920.0f}) {}
};

TEST_P(FightPicturesTest, AFittedArenaDrawsItsBodiesFromTheProfileNearestItsSizeAtTheirOwnSize) {
    // The walker's picture in the 1200 profile: 1200 / 720 as many pixels each way.
    const std::string sharper = std::string("pngs/res_3xl/") + kWalker;
    testkit::writePng(pictures, sharper, 100, 100, {67, 176, 92, 255});
    const bool effects = GetParam();
    {
        open("life.stand", effects);
        untilAiming();
        const float fit = screen->getArenaFit().scale;
        ASSERT_NEAR(fit, 1.5f, 0.01f);
        B2BaseSprite* walker = spriteOf(creatureAt(-5.0f));
        ASSERT_NE(walker, nullptr);
        engine::Sprite* shown = walker->shownPartSprite();
        ASSERT_NE(shown, nullptr);
        // As large as the 720 profile's picture, in the arena's points, whichever it shows.
        EXPECT_FLOAT_EQ(shown->getContentSize().width, 60.0f);
        const engine::Texture2D* texture = shown->getTexture();
        ASSERT_NE(texture, nullptr);
        if (effects) {
            EXPECT_EQ(screen->getPictureProfile().folder, "pngs/res_3xl/");
            EXPECT_EQ(texture, engine::TextureCache::getInstance().getTextureForKey(sharper));
            EXPECT_EQ(texture->getPixelsWide(), 100);
            EXPECT_FLOAT_EQ(shown->getPixelScale(), 0.6f);
        } else {
            EXPECT_TRUE(screen->getPictureProfile().isOwn()) << "without effects the seed's pictures";
            EXPECT_EQ(texture, engine::TextureCache::getInstance().getTextureForKey(kWalker));
        }
        // The hero's picture has no copy in that profile: the 720 one, at its size.
        engine::Sprite* heroShown = spriteOf(hero())->shownPartSprite();
        ASSERT_NE(heroShown, nullptr);
        EXPECT_EQ(heroShown->getTexture(), engine::TextureCache::getInstance().getTextureForKey(kHero));
        EXPECT_FLOAT_EQ(heroShown->getContentSize().width, 22.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Effects, FightPicturesTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& param) {
                             return param.param ? "On" : "Off";
                         });

} // namespace
