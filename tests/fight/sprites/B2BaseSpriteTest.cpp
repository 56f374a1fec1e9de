#include "fight/bodies/BodyFixture.h"

#include "fight/sprites/B2BaseSprite.h"

#include "fight/core/FightEffects.h"

#include "base/UniResourcesHelper.h"
#include "data/CreatureDef.h"
#include "data/PureDef.h"
#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <memory>

using namespace bodytest;

namespace {

class B2BaseSpriteTest : public BodyTest {
protected:
    // The body sprite of a 2 × 1 creature box with the art.
    B2BaseSprite* sprite(const std::vector<Art>& art = {{"main"}}, float hx = 1.0f, float hy = 0.5f) {
        auto def = std::make_unique<CreatureDef>(hx, hy, CreatureType::Creature);
        giveArt(*def, art);
        auto* s = new B2BaseSprite(def.get());
        made_.push_back(s);
        return s;
    }
    static void step(BaseAction* action, float seconds, float dt = kDt) {
        for (float t = 0.0f; t + dt * 0.5f < seconds; t += dt)
            action->step(dt);
    }
    void TearDown() override {
        for (B2BaseSprite* s : made_)
            s->remove();
        BodyTest::TearDown();
    }

private:
    std::vector<B2BaseSprite*> made_;
};

} // namespace

TEST_F(B2BaseSpriteTest, ShowsMainAndSizesItselfFromTheShape) {
    B2BaseSprite* s = sprite({{"main"}, {"idle", 4}});
    EXPECT_TRUE(s->getAniamtedSprite("main").sprite->isVisible());
    EXPECT_FALSE(s->getAniamtedSprite("idle").sprite->isVisible());
    EXPECT_EQ(s->engine::Node::getContentSize(), engine::Size(200.0f, 100.0f));
    EXPECT_FLOAT_EQ(s->getContentSize().x, 1.0f);
    EXPECT_FLOAT_EQ(s->getContentSize().y, 0.5f);
    EXPECT_EQ(s->getHpLabel()->getPosition(), engine::Vec2(100.0f, 115.0f));
    EXPECT_EQ(s->getHpLabel()->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_FALSE(s->getHpLabel()->isVisible());
    EXPECT_FALSE(s->getPointsLabel()->isVisible());
    for (engine::ImageView* drop : s->getDrops())
        EXPECT_FALSE(drop->isVisible());
}

// The pictures sit on the body: a picture of the shape's size covers the body's rectangle
// around its physics position, not a rectangle half a body aside.
TEST_F(B2BaseSpriteTest, PicturesAreCentredOnThePhysicsPosition) {
    B2BaseSprite* s = sprite({{"main"}, {"idle", 4}});
    s->setPosition(b2Vec2(1.5f, -2.0f), 0.0f);
    const float ratio = static_cast<float>(BaseSprite::PTM_RATIO);
    const engine::Vec2 body(static_cast<float>(BaseSprite::X_OFFSET) + 1.5f * ratio,
                            static_cast<float>(BaseSprite::Y_OFFSET) - 2.0f * ratio);
    EXPECT_EQ(s->convertToWorldSpaceAR({0, 0}), body);
    EXPECT_EQ(s->getPosition(), body);
    for (const char* part : {"main", "idle"}) {
        engine::Sprite* picture = s->getAniamtedSprite(part).sprite;
        ASSERT_NE(picture, nullptr) << part;
        EXPECT_EQ(picture->convertToWorldSpaceAR({0, 0}), body) << part;
    }
    // The health label stands a little above the body's middle.
    EXPECT_EQ(s->getHpLabel()->convertToWorldSpaceAR({0, 0}), body + engine::Vec2(0.0f, 65.0f));
}

// The damage number and the drops set out from the body's physics position, where its
// picture is, whatever the body's size.
TEST_F(B2BaseSpriteTest, PointsAndDropsSetOutFromThePhysicsPosition) {
    const float ratio = static_cast<float>(BaseSprite::PTM_RATIO);
    const b2Vec2 sizes[] = {{1.0f, 0.5f}, {0.4f, 1.2f}};
    for (b2Vec2 half : sizes) {
        B2BaseSprite* s = sprite({{"main"}}, half.x, half.y);
        s->setPosition(b2Vec2(1.5f, -2.0f), 0.0f);
        const engine::Vec2 body(static_cast<float>(BaseSprite::X_OFFSET) + 1.5f * ratio,
                                static_cast<float>(BaseSprite::Y_OFFSET) - 2.0f * ratio);
        s->showPoints(-5);
        EXPECT_EQ(s->getPointsLabel()->convertToWorldSpaceAR({0, 0}), body) << half.x << " x " << half.y;
        s->jellyDrop(4, 100.0f);
        for (engine::ImageView* drop : s->getDrops())
            EXPECT_EQ(drop->convertToWorldSpaceAR({0, 0}), body) << half.x << " x " << half.y;
    }
}

// A definition without art or shape still gives a sprite with its labels and drops.
TEST_F(B2BaseSpriteTest, NoArtNoShapeStillGivesLabelsAndDrops) {
    PureDef bare(1.0f, 1.0f);
    bare.box2dDef.reset();
    auto* s = new B2BaseSprite(&bare);
    EXPECT_EQ(s->engine::Node::getContentSize(), engine::Size(0.0f, 0.0f));
    EXPECT_EQ(s->getHpLabel()->getPosition(), engine::Vec2(0.0f, 0.0f));
    s->setHp(3);
    s->showHp(true);
    BaseAction* points = s->showPoints(-4);
    BaseAction* drops = s->jellyDrop(4, 100.0f);
    step(points, 2.1f);
    step(drops, 1.0f);
    EXPECT_TRUE(points->isDone());
    EXPECT_TRUE(drops->isDone());
    EXPECT_EQ(s->getAniamtedSprite("main").sprite, nullptr);
    s->remove();
}

// Lower bodies are drawn over higher ones: 4 z-steps per physics unit around 400.
TEST_F(B2BaseSpriteTest, DepthFollowsThePhysicsHeight) {
    B2BaseSprite* s = sprite();
    const std::pair<float, int> cases[] = {{2.0f, 392}, {-1.5f, 406}, {0.0f, 400}, {0.3f, 398}};
    for (auto [y, z] : cases) {
        s->setPosition(b2Vec2(1.0f, y), 0.7f);
        EXPECT_EQ(s->getLocalZOrder(), z) << y;
        EXPECT_FLOAT_EQ(s->getRotation(), 0.0f) << "the picture is not turned";
    }
}

// Both labels are yellow on a brown outline; their font sizes follow the display profile,
// the outline stays the same few pixels wide at every profile.
TEST_F(B2BaseSpriteTest, LabelFontSizesFollowTheProfileAndTheOutlineStaysFourPixels) {
    const struct {
        int designed;
        float points, hp;
    } profiles[] = {{480, 27.0f, 15.0f}, {720, 40.5f, 22.5f}};
    for (const auto& profile : profiles) {
        UniResourcesHelper::init(static_cast<float>(profile.designed) / UniResourcesHelper::kMaxDesignedWidth,
                                 {720, 1280}, profile.designed);
        B2BaseSprite* s = sprite();
        const std::pair<engine::Text*, float> labels[] = {{s->getPointsLabel(), profile.points},
                                                          {s->getHpLabel(), profile.hp}};
        for (auto [label, size] : labels) {
            EXPECT_FLOAT_EQ(label->getFontSize(), size) << profile.designed;
            EXPECT_EQ(label->getFontName(), "circe_extrabold.ttf");
            EXPECT_EQ(label->getTextColor(), engine::Color4B(255, 247, 0, 255));
            EXPECT_EQ(label->getOutlineColor(), engine::Color4B(96, 55, 0, 255));
            EXPECT_EQ(label->getOutlineSize(), 4) << profile.designed;
        }
    }
}

TEST_F(B2BaseSpriteTest, HealthLabelShowsTheNumber) {
    B2BaseSprite* s = sprite();
    for (int hp : {12, 0, -2}) {
        s->setHp(hp);
        EXPECT_EQ(s->getHpLabel()->getString(), std::to_string(hp));
    }
    s->showHp(true);
    EXPECT_TRUE(s->getHpLabel()->isVisible());
    s->showHp(false);
    EXPECT_FALSE(s->getHpLabel()->isVisible());
}

// The floating number rises 130 units in 2 s, fading in for 1 s, holding 0.5 s and fading out
// in 0.5 s; a second call restarts the one label with the new number.
TEST_F(B2BaseSpriteTest, FloatingPointsRiseAndFade) {
    B2BaseSprite* s = sprite();
    engine::Text* label = s->getPointsLabel();
    BaseAction* first = s->showPoints(-3);
    step(first, 0.6f);
    BaseAction* points = s->showPoints(-7);
    EXPECT_EQ(label->getString(), "-7");
    EXPECT_EQ(label->getPosition(), engine::Vec2(100.0f, 50.0f)) << "the middle of the 200 x 100 body";
    step(points, kDt);
    EXPECT_TRUE(label->isVisible());
    EXPECT_LT(label->getOpacity(), 10) << "fading in from 0 again";
    step(points, 1.0f);
    EXPECT_EQ(label->getOpacity(), 255);
    EXPECT_NEAR(label->getPositionY(), 50.0f + 65.0f, 3.0f);
    step(points, 1.0f);
    EXPECT_TRUE(points->isDone());
    EXPECT_EQ(label->getOpacity(), 0);
    EXPECT_NEAR(label->getPositionY(), 50.0f + 130.0f, 1e-3f);
    EXPECT_FLOAT_EQ(label->getPositionX(), 100.0f);
    s->hideAll();
    EXPECT_FALSE(label->isVisible());
}

// Two drops (count 2) or four burst out: right and left by whole numbers within the spread,
// higher for the later drops, each starting 0.05 s after the one before.
struct DropCase {
    int count;
    int drops;
};

TEST_F(B2BaseSpriteTest, JellyDropsBurstWithinTheirBounds) {
    const float spread = 100.0f;
    const struct {
        float minX, maxX, y, delay;
    } bounds[] = {
        {75, 100, 12.5f, 0.0f}, {-100, -75, 25.0f, 0.05f}, {50, 75, 50.0f, 0.1f}, {-75, -50, 62.5f, 0.15f}};
    for (DropCase c : {DropCase{2, 2}, DropCase{4, 4}, DropCase{3, 4}}) {
        for (std::uint32_t seed : {1u, 2u, 3u}) {
            engine::Random::seed(seed);
            B2BaseSprite* s = sprite();
            const auto& drops = s->getDrops();
            BaseAction* burst = s->jellyDrop(c.count, spread);
            step(burst, 0.04f);
            EXPECT_TRUE(drops[0]->isVisible());
            EXPECT_FALSE(drops[1]->isVisible()) << "the second starts 0.05 s later";
            step(burst, 0.5f);
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(drops[i]->isVisible(), i < c.drops) << c.count << " drop " << i;
            step(burst, 0.5f);
            EXPECT_TRUE(burst->isDone()) << c.count;
            for (int i = 0; i < c.drops; ++i) {
                // The hop is a parabolic move of 0.75 s by (dx, dy), at its normalised time t
                // when the burst ended (the spin from 0 to -720 degrees tells t).
                const float t = drops[i]->getRotation() / -720.0f;
                ASSERT_GT(t, 0.9f) << c.count << " drop " << i;
                const float d = 0.75f;
                // From the middle of the 200 x 100 body.
                const engine::Vec2 p = drops[i]->getPosition() - engine::Vec2(100.0f, 50.0f);
                const float dx = p.x * d / t;
                const float dy = p.y / (-4.0f * t * t / (d * d) + 4.0f * t / d);
                EXPECT_NEAR(dx, std::round(dx), 0.02f) << "a whole number: " << dx;
                EXPECT_GE(dx, bounds[i].minX - 0.02f) << c.count << " drop " << i;
                EXPECT_LE(dx, bounds[i].maxX + 0.02f) << c.count << " drop " << i;
                EXPECT_NEAR(dy, bounds[i].y, 0.01f) << c.count << " drop " << i;
            }
        }
    }
}

namespace {

// A stand-in for the fight screen's effects: present, so the view's effects are on.
struct CountingEffects : AFightEffects {
    void creatureHit(GameBody*, int, bool) override { ++hits; }
    void heroLanding(GameBody*) override {}
    void fightWon() override {}
    int hits = 0;
};

class PoppingPointsTest : public B2BaseSpriteTest {
protected:
    void SetUp() override {
        B2BaseSpriteTest::SetUp();
        FightEffects::install(&effects);
    }
    void TearDown() override {
        FightEffects::remove(&effects);
        B2BaseSpriteTest::TearDown();
    }
    CountingEffects effects;
};

// With the view's effects on, the number comes with the hit: fully opaque and large at once,
// settled to its size, held, then rising and fading, over the same 2 s as the plain number.
TEST_F(PoppingPointsTest, TheNumberPopsAtFullOpacityThenRisesAndFadesInTheSameTime) {
    B2BaseSprite* s = sprite();
    engine::Text* label = s->getPointsLabel();
    BaseAction* points = s->showPoints(-7);
    step(points, kDt);
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->getOpacity(), 255);
    EXPECT_GT(label->getScale(), 1.2f);
    step(points, B2BaseSprite::kPopHold - 2 * kDt);
    EXPECT_NEAR(label->getScale(), 1.0f, 1e-3f);
    EXPECT_EQ(label->getOpacity(), 255) << "held";
    EXPECT_NEAR(label->getPositionY(), 50.0f, 1e-3f) << "not risen yet";
    step(points, B2BaseSprite::kPointsTime - B2BaseSprite::kPopHold + 3 * kDt);
    EXPECT_TRUE(points->isDone());
    EXPECT_EQ(label->getOpacity(), 0);
    EXPECT_NEAR(label->getPositionY(), 50.0f + 130.0f, 1e-3f);
}

} // namespace

namespace {

// With the view's effects on, both labels are the palette's gold on dark wood, and their
// outline follows the profile like the font: thin at the smallest, thicker at the largest.
TEST_F(PoppingPointsTest, LabelsOutlineFollowsTheProfileInThePalettesColours) {
    const std::pair<int, int> profiles[] = {{480, 2}, {720, 3}, {1440, 6}, {2000, 9}};
    for (const auto& [designed, outline] : profiles) {
        UniResourcesHelper::init(static_cast<float>(designed) / UniResourcesHelper::kMaxDesignedWidth,
                                 {720, 1280}, designed);
        B2BaseSprite* s = sprite();
        for (engine::Text* label : {s->getPointsLabel(), s->getHpLabel()}) {
            EXPECT_EQ(label->getTextColor(), engine::Color4B(255, 196, 46, 255));
            EXPECT_EQ(label->getOutlineColor(), engine::Color4B(91, 53, 22, 255));
            EXPECT_EQ(label->getOutlineSize(), outline) << designed;
        }
    }
}

} // namespace

namespace {

// An eased move: the picture starts where it stood and closes on the body a share a frame,
// reaching it within a few frames; later moves follow the body at once.
TEST_F(PoppingPointsTest, AnEasedMoveGlidesOntoTheBodyInAFewFrames) {
    B2BaseSprite* s = sprite();
    s->setPosition(b2Vec2(0.0f, 0.0f), 0.0f);
    const engine::Vec2 from = s->getPosition();
    s->easeNextMove();
    s->setPosition(b2Vec2(0.0f, 0.5f), 0.0f);
    EXPECT_EQ(s->getPosition(), from) << "no jump";
    const float ratio = static_cast<float>(BaseSprite::PTM_RATIO);
    const engine::Vec2 to = from + engine::Vec2(0.0f, 0.5f * ratio);
    float last = (to - from).length();
    int frames = 1;
    while (s->getPosition() != to && frames < 60) {
        s->setPosition(b2Vec2(0.0f, 0.5f), 0.0f);
        const float left = (to - s->getPosition()).length();
        EXPECT_LT(left, last);
        last = left;
        ++frames;
    }
    EXPECT_EQ(s->getPosition(), to);
    EXPECT_LT(frames, 20);
    s->setPosition(b2Vec2(1.0f, 0.5f), 0.0f);
    EXPECT_FLOAT_EQ(s->getPosition().x, to.x + ratio);
}

} // namespace
