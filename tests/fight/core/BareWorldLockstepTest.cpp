// The fight benchmark's baseline does the fight's physics and nothing else: a bare Box2D copy
// of the 30-body arena, stepped in lockstep with the fight and given the collision masks the
// fight changes, flies the hero along exactly the fight's path for the whole flight; without
// the masks it does not (the hero bounces off creatures the fight has defeated).
#include "app/GameSession.h"
#include "support/BareWorld.h"
#include "support/TempFolder.h"

#include "fight/core/GameBody.h"
#include "fight/headless/FightDriver.h"
#include "fight/play/WorldPlayPresenter.h"

#include "engine/base/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

namespace {

// The benchmark's flight: its level, seed and aim.
constexpr const char* kLocation = "bench";
constexpr const char* kLevel = "bench.arena_30";
constexpr std::uint32_t kSeed = 20261222;
constexpr float kAimAngle = 0.5f;
constexpr int kFrameLimit = 2000;

GameBody* heroOf(WorldPlayPresenter& p) {
    return p.getPlayers().empty() ? nullptr : *p.getPlayers().begin();
}

class BareWorldLockstepTest : public ::testing::Test {
protected:
    void SetUp() override {
        session_.emplace(GameSession::onContent(std::string(BOUNCE_FIXTURES_DIR) + "/arena_30", folder_.path()));
        engine::Random::seed(kSeed);
        driver_ = std::make_unique<FightDriver>();
        driver_->start(kLocation, kLevel);
        WorldPlayPresenter& p = driver_->presenter();
        while (driver_->getFrames() < kFrameLimit &&
               !(p.isAiming() && heroOf(p) && heroOf(p)->getState() == GameState::Idle))
            driver_->stepFrame();
        ASSERT_TRUE(driver_->launch(kAimAngle));
    }
    void TearDown() override {
        driver_.reset();
        session_.reset();
    }

    struct Flight {
        int frames = 0;
        int maskChanges = 0;
        int firstApart = -1; // the first frame of flight the two heroes stand apart; -1: never
    };

    // Steps the fight and the bare copy frame by frame until the hero lands.
    Flight fly(bool mirrorMasks) {
        WorldPlayPresenter& p = driver_->presenter();
        const b2World& world = *p.getWorld();
        testkit::BareWorld bare(world);
        const auto bodies = testkit::BareWorld::inCreationOrder(world);
        const auto heroAt = std::find(bodies.begin(), bodies.end(), heroOf(p)->getPhysicsBody());
        EXPECT_NE(heroAt, bodies.end());
        const auto hero = static_cast<std::size_t>(heroAt - bodies.begin());
        Flight flight;
        while (heroOf(p) && heroOf(p)->getState() == GameState::Active && flight.frames < kFrameLimit) {
            driver_->stepFrame();
            bare.frame(FightDriver::kFrameTime);
            ++flight.frames;
            EXPECT_EQ(bare.getBodyCount(), world.GetBodyCount()) << "frame " << flight.frames;
            if (mirrorMasks)
                flight.maskChanges += static_cast<int>(bare.mirrorFilters(world).size());
            // On the frame the hero lands, the fight stops it itself: the flight ends there.
            if (heroOf(p)->getState() != GameState::Active)
                break;
            const b2Vec2 ours = bare.body(hero).GetPosition();
            const b2Vec2 theirs = heroOf(p)->getPhysicsBody()->GetPosition();
            if (flight.firstApart < 0 && (ours.x != theirs.x || ours.y != theirs.y))
                flight.firstApart = flight.frames;
        }
        return flight;
    }

    testkit::TempFolder folder_;
    std::optional<GameSession> session_;
    std::unique_ptr<FightDriver> driver_;
};

TEST_F(BareWorldLockstepTest, WithTheMasksMirroredTheHeroFliesTheFightsPathExactly) {
    const Flight flight = fly(true);
    EXPECT_GT(flight.frames, 120);
    EXPECT_GT(flight.maskChanges, 0);
    EXPECT_EQ(flight.firstApart, -1) << "after " << flight.frames << " frames";
}

TEST_F(BareWorldLockstepTest, WithoutTheMasksTheHeroLeavesThePath) {
    const Flight flight = fly(false);
    EXPECT_GT(flight.firstApart, 0);
}

} // namespace
