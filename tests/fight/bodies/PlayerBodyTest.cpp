#include "BodyFixture.h"

#include "fight/bodies/GameBodyPlayer.h"
#include "fight/bodies/PhysicsSpriteCreature.h"
#include "fight/core/PhysicsSpriteStatic.h"

#include "data/CreatureDef.h"
#include "data/FinishDef.h"
#include "data/HeroDef.h"
#include "data/StaticDef.h"

#include "engine/scene/AnimationFrame.h"

#include <cmath>
#include <memory>
#include <numbers>

using namespace bodytest;

namespace {

// Not a multiple of 4, so that no aim falls on a frame boundary.
constexpr int kSpinFrames = 18;
const std::vector<Art> kHeroArt{{"main"}, {"spin", kSpinFrames}, {"in", 6}, {"out", 6}};

class PlayerBodyTest : public BodyTest {
protected:
    GameBodyPlayer* hero(b2Vec2 at = {0.0f, -5.0f}, float halfHeight = 0.3f,
                         std::vector<Art> art = kHeroArt) {
        auto def = std::make_unique<HeroDef>(halfHeight, halfHeight,
                                             table({{0.0f, 100, values({{"hit", {4, 1}}})}}, 0.0f));
        def->box2dDef->setBox2dPoint(at);
        return add<GameBodyPlayer>(std::move(def), art);
    }

    PhysicsSpriteStatic* finish(b2Vec2 at, float halfHeight) {
        auto def = std::make_unique<FinishDef>(8.0f, halfHeight);
        def->box2dDef->setBox2dPoint(at);
        return add<PhysicsSpriteStatic>(std::move(def), {{"main"}});
    }

    // The "spin" frame the hero shows now.
    int spinFrame(const GameBodyPlayer& h) {
        SSAnimatedSprite spin = spriteOf(h).getAniamtedSprite("spin");
        auto* sprite = static_cast<engine::Sprite*>(spin.sprite);
        const auto& frames = spin.animation->getFrames();
        for (std::size_t i = 0; i < frames.size(); ++i)
            if (sprite->isFrameDisplayed(frames[i]->getSpriteFrame()))
                return static_cast<int>(i);
        return -1;
    }

    void runUntil(GameBody* body, GameState state, float limit = 10.0f) {
        for (float t = 0.0f; t < limit && body->getState() != state; t += kDt)
            frames(1);
    }
};

} // namespace

TEST(PlayerSpinTest, AngularVelocityGrowsWithTheSquareRootOfSpeed) {
    const std::pair<float, float> cases[] = {{35.0f, 2.5f}, {8.75f, 1.25f}, {0.0f, 0.0f}, {140.0f, 5.0f}};
    for (auto [speed, turns] : cases)
        EXPECT_FLOAT_EQ(GameBodyPlayer::getAngularVelocity(speed), turns) << speed;
}

// The aim dial: right shows three quarters of a turn, up none, left a quarter.
TEST_F(PlayerBodyTest, AimAngleShowsTheMatchingSpinFrame) {
    const std::pair<float, int> cases[] = {
        {0.0f, 13},                                       // 0.75
        {static_cast<float>(std::numbers::pi / 2), 0},    // 0.0
        {static_cast<float>(std::numbers::pi), 4},        // 0.25
        {0.3f, 14},                                       // 0.798
        {static_cast<float>(std::numbers::pi) - 0.3f, 3}, // 0.202
    };
    GameBodyPlayer* h = hero();
    for (auto [angle, frame] : cases) {
        h->turn(angle);
        EXPECT_EQ(spinFrame(*h), frame) << angle;
    }
    EXPECT_FLOAT_EQ(h->getSpinProgress(), 0.0f) << "aiming never turns the hero";
    EXPECT_EQ(h->getState(), GameState::Idle);
}

// Launched, the hero flies at the speed it was given and turns at a rate that follows it; the
// sequence runs twice a frame while it flies.
TEST_F(PlayerBodyTest, LaunchFliesAtItsSpeedAndSpinsWithIt) {
    const std::pair<float, float> cases[] = {{35.0f, 0.1f}, {8.75f, 0.05f}};
    for (auto [speed, progress] : cases) {
        GameBodyPlayer* h = hero();
        h->applyLinearImpulse(b2Vec2(0.0f, speed));
        h->start();
        EXPECT_EQ(h->getState(), GameState::Active);
        frames(1, 0.02f); // adopts the flight
        const float before = h->getSpinProgress();
        frames(1, 0.02f);
        EXPECT_NEAR(h->getSpinProgress() - before, progress, 1e-5f) << speed;
        EXPECT_FLOAT_EQ(h->getBox2DVelocity().Length(), speed);
        EXPECT_TRUE(partShown(*h, "spin"));
        EXPECT_FALSE(partShown(*h, "main"));
    }
}

// The separation from the finish line stops the hero, puts it just above the line and lands
// it on the half-turn frame, after which it plays "out" and waits for the next aim.
TEST_F(PlayerBodyTest, FinishLineStopsTheHeroAboveItAndLandsIt) {
    const float finishHalf = 0.25f, heroHalf = 0.3f;
    PhysicsSpriteStatic* line = finish({0.0f, -12.0f}, finishHalf);
    GameBodyPlayer* h = hero({1.25f, -4.0f}, heroHalf);
    h->applyLinearImpulse(b2Vec2(3.0f, -35.0f));
    h->start();
    frameFor(0.2f);
    h->endContact(line);
    EXPECT_EQ(h->getState(), GameState::Busy);
    EXPECT_FLOAT_EQ(h->getBox2DVelocity().Length(), 0.0f);
    const float x = h->getBox2DPosition().x;
    frames(1);
    const float hf = line->getBox2DSize().y, hp = h->getBox2DSize().y;
    const float expectedY = -12.0f + hf * 0.5f + (hp * 4.0f) * 0.5f + (hp * 4.0f) * 0.1f;
    EXPECT_FLOAT_EQ(h->getBox2DPosition().x, x);
    EXPECT_FLOAT_EQ(h->getBox2DPosition().y, expectedY);

    for (int i = 0; i < 600 && !partShown(*h, "out"); ++i)
        frames(1);
    EXPECT_TRUE(partShown(*h, "out"));
    EXPECT_EQ(spinFrame(*h), kSpinFrames / 2) << "the spin stopped on the half turn";
    runUntil(h, GameState::Idle);
    EXPECT_EQ(h->getState(), GameState::Idle);
}

TEST_F(PlayerBodyTest, WallsAndNonActiveContactsChangeNothing) {
    auto wallDef = std::make_unique<StaticDef>(0.25f, 10.0f);
    auto* wall = add<PhysicsSpriteStatic>(std::move(wallDef), {});
    PhysicsSpriteStatic* line = finish({0.0f, -12.0f}, 0.25f);
    GameBodyPlayer* h = hero();
    h->endContact(line);
    EXPECT_EQ(h->getState(), GameState::Idle) << "an idle hero hears no contacts";
    h->applyLinearImpulse(b2Vec2(0.0f, 35.0f));
    h->start();
    h->endContact(wall);
    EXPECT_EQ(h->getState(), GameState::Active);
    EXPECT_FLOAT_EQ(h->getBox2DVelocity().y, 35.0f);
}

// The landing step is the frame time × 2.5 turns per second. Frames whose steps fall exactly
// on the half turn (a 0.1 s or 0.2 s frame from a standing start) still land the hero.
TEST_F(PlayerBodyTest, LandingEndsWhateverTheFrameTime) {
    for (float dt : {1.0f / 60.0f, 1.0f / 30.0f, 0.1f, 0.2f, 0.05f}) {
        PhysicsSpriteStatic* line = finish({0.0f, -12.0f}, 0.25f);
        GameBodyPlayer* h = hero();
        h->onStatic(line); // as the level does right after making the hero
        for (int i = 0; i < 200 && h->getState() != GameState::Idle; ++i)
            frames(1, dt);
        EXPECT_EQ(h->getState(), GameState::Idle) << "dt " << dt;
        EXPECT_LT(std::fmod(h->getSpinProgress(), 1.0f), 0.5f + 1e-6f) << "dt " << dt;
    }
}

// While aiming the hero is Idle, yet the sequence set at touch-down plays: "in" once, then the
// dial shows.
TEST_F(PlayerBodyTest, GetReadyPlaysInWhileTheHeroIsIdle) {
    GameBodyPlayer* h = hero();
    frameFor(0.5f);
    h->getReady();
    frames(2);
    EXPECT_TRUE(partShown(*h, "in"));
    EXPECT_FALSE(partShown(*h, "main"));
    EXPECT_EQ(h->getState(), GameState::Idle);
    frameFor(0.3f); // six frames at 30 per second
    EXPECT_TRUE(partShown(*h, "spin"));
    EXPECT_FALSE(partShown(*h, "in"));
    h->turn(0.0f);
    EXPECT_EQ(spinFrame(*h), 13);
}

TEST_F(PlayerBodyTest, HeroTakesNoDamageAndCountsHealthPickups) {
    auto creatureDef = std::make_unique<CreatureDef>(1.0f, 1.0f, CreatureType::Creature,
                                                     table({{0.0f, 5, values({{"hit", {50, 1}}})}}, 0.0f));
    auto* creature = add<PhysicsSpriteCreature>(std::move(creatureDef), {{"main"}});
    creature->setState(GameState::Active);
    GameBodyPlayer* h = hero();
    h->applyLinearImpulse(b2Vec2(0.0f, 35.0f));
    h->start();
    creature->endContact(h);
    EXPECT_FLOAT_EQ(h->getHealthPoints(), 100.0f);
    h->addHp(1.0f);
    h->addHp(1.0f);
    EXPECT_FLOAT_EQ(h->getCollectedHealth(), 2.0f);
    EXPECT_FLOAT_EQ(h->getHealthPoints(), 100.0f);
}

// Art without the hero's parts: the hero still launches, flies and lands.
TEST_F(PlayerBodyTest, HeroWithoutArtStillFliesAndLands) {
    PhysicsSpriteStatic* line = finish({0.0f, -12.0f}, 0.25f);
    GameBodyPlayer* h = hero({0.0f, -5.0f}, 0.3f, {});
    h->getReady();
    h->turn(1.0f);
    frames(2);
    h->applyLinearImpulse(b2Vec2(0.0f, -35.0f));
    h->start();
    frameFor(0.2f);
    EXPECT_GT(h->getSpinProgress(), 0.0f);
    h->endContact(line);
    runUntil(h, GameState::Idle);
    EXPECT_EQ(h->getState(), GameState::Idle);
}

TEST_F(PlayerBodyTest, TouchDownDuringTheLandingDoesNotStopIt) {
    PhysicsSpriteStatic* line = finish({0.0f, -12.0f}, 0.25f);
    GameBodyPlayer* h = hero();
    h->onStatic(line);
    frames(2);
    h->getReady();
    runUntil(h, GameState::Idle);
    EXPECT_EQ(h->getState(), GameState::Idle);
}
