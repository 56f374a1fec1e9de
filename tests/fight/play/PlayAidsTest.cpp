// The fight's play aids through the presenter, driven as a player drives it: the aim preview
// read off the live world, fast-forward, and the recall of a flight that would never end.
#include "../FightFolders.h"

#include "fight/core/GameBody.h"
#include "fight/core/GameplayCore.h"
#include "fight/headless/FightDriver.h"
#include "fight/headless/PositionHash.h"
#include "fight/play/AimPreview.h"
#include "fight/play/LaunchGesture.h"
#include "fight/play/WorldPlayPresenter.h"

#include "engine/base/Random.h"
#include "engine/scene/TouchQueue.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace {

constexpr float kUp = std::numbers::pi_v<float> / 2.0f;
constexpr int kFrameLimit = 20000;

class PlayAidsTest : public FightFolders {};

b2Body* heroBody(FightDriver& driver) {
    GameBodySet& players = driver.presenter().getPlayers();
    return players.empty() ? nullptr : (*players.begin())->getPhysicsBody();
}

// Steps until the turn waits for a launch with the hero ready.
void untilReady(FightDriver& driver) {
    for (int i = 0; i < kFrameLimit; ++i) {
        GameBodySet& players = driver.presenter().getPlayers();
        if (driver.presenter().isAiming() && !players.empty() &&
            (*players.begin())->getState() == GameState::Idle)
            return;
        driver.stepFrame();
    }
    FAIL() << "the turn never waited for a launch";
}

// The launch drag for `angle`, held before its release (`held`) or only its release.
void drag(FightDriver& driver, float angle, bool held) {
    engine::Gesture gesture = LaunchGesture::aimedAt({540.0f, 960.0f}, angle);
    ASSERT_GE(gesture.touches.size(), 2u);
    if (held)
        gesture.touches.pop_back();
    else
        gesture.touches.erase(gesture.touches.begin(), gesture.touches.end() - 1);
    driver.touches().pushGesture(gesture);
    while (!driver.touches().isEmpty())
        driver.stepFrame();
}


// Box2D's own cast of the hero's shape from `centre` by `translation` against every other solid
// fixture of the world, all of them, in the world's order: the first touch and its normal.
AimPreview::Hit castAllByHand(const b2Body& hero, b2Vec2 centre, b2Vec2 translation) {
    AimPreview::Hit hit;
    const b2Fixture* fixture = hero.GetFixtureList();
    for (const b2Body* body = hero.GetWorld()->GetBodyList(); body; body = body->GetNext()) {
        if (body == &hero)
            continue;
        for (const b2Fixture* other = body->GetFixtureList(); other; other = other->GetNext()) {
            if (other->IsSensor() || !fixture->GetFilterData().maskBits ||
                (fixture->GetFilterData().maskBits & other->GetFilterData().categoryBits) == 0 ||
                (fixture->GetFilterData().categoryBits & other->GetFilterData().maskBits) == 0)
                continue;
            for (int32 child = 0; child < other->GetShape()->GetChildCount(); ++child) {
                b2ShapeCastInput input;
                input.proxyA.Set(other->GetShape(), child);
                input.transformA = body->GetTransform();
                input.proxyB.Set(fixture->GetShape(), 0);
                input.transformB = b2Transform(centre, hero.GetTransform().q);
                input.translationB = translation;
                b2ShapeCastOutput output;
                if (b2ShapeCast(&output, &input) && output.lambda < hit.fraction) {
                    hit.found = true;
                    hit.fraction = output.lambda;
                    hit.normal = output.normal;
                }
            }
        }
    }
    hit.centre = centre + hit.fraction * translation;
    return hit;
}

// The first touch of the hero's own shape moved along `direction` from where it stands, by a
// cast of Box2D's own against every other solid fixture of the world.
b2Vec2 castByHand(const b2Body& hero, b2Vec2 direction, float reach) {
    direction.Normalize();
    return castAllByHand(hero, hero.GetPosition(), reach * direction).centre;
}

} // namespace

TEST_F(PlayAidsTest, ThePreviewFollowsTheDragAndTurnsWhereTheHerosShapeFirstTouches) {
    for (float angle : {kUp, 1.2f, 1.9f, 0.4f, 2.7f}) {
        SCOPED_TRACE(angle);
        FightDriver driver;
        driver.start("arena", "arena.win");
        untilReady(driver);
        EXPECT_TRUE(driver.presenter().getAimPreview().dots.empty()) << "nothing is worked out before a drag";
        drag(driver, angle, true);
        const AimPreview& preview = driver.presenter().getAimPreview();
        const b2Body* hero = heroBody(driver);
        ASSERT_NE(hero, nullptr);
        ASSERT_FALSE(preview.dots.empty());
        const engine::Vec2 aim = driver.presenter().getAimVector();
        const b2Vec2 direction(aim.x / aim.length(), aim.y / aim.length());
        const b2Vec2 offset = preview.dots.front() - hero->GetPosition();
        EXPECT_NEAR(b2Cross(direction, offset), 0.0f, 1e-4f) << "the first dot lies on the drag's line";
        EXPECT_GT(b2Dot(direction, offset), 0.0f) << "ahead of the hero";

        ASSERT_TRUE(preview.turns) << "the arena is closed: the hero always meets something";
        const b2Vec2 expected = castByHand(*hero, direction, 40.0f);
        EXPECT_NEAR(preview.turn.x, expected.x, 1e-3f);
        EXPECT_NEAR(preview.turn.y, expected.y, 1e-3f);
        for (const b2Vec2& dot : preview.dots)
            EXPECT_TRUE(WorldPlayPresenter::kFrame.containsPoint({dot.x, dot.y})) << dot.x << ", " << dot.y;
        // The drag is released: the hero flies and the preview is gone.
        drag(driver, angle, false);
        EXPECT_FALSE(driver.presenter().isAiming());
        EXPECT_TRUE(driver.presenter().getAimPreview().dots.empty());
    }
}

TEST_F(PlayAidsTest, ThePreviewSwitchedOffWorksNothingOut) {
    FightDriver driver;
    driver.start("arena", "arena.win");
    PlayAids aids;
    aids.aimPreview = false;
    driver.presenter().setPlayAids(aids);
    untilReady(driver);
    drag(driver, 1.2f, true);
    EXPECT_TRUE(driver.presenter().getAimPreview().dots.empty());
    EXPECT_FALSE(driver.presenter().getAimPreview().turns);
}

namespace {

// The column arena: the hero put between its two logs and launched straight up bounces
// between them for ever.
void launchInColumn(FightDriver& driver, bool start = true) {
    if (start)
        driver.start("arena", "arena.column");
    untilReady(driver);
    b2Body* hero = heroBody(driver);
    ASSERT_NE(hero, nullptr);
    hero->SetTransform(b2Vec2(0.0f, 0.0f), hero->GetAngle());
    ASSERT_TRUE(driver.launch(kUp));
}


// The bodies' positions, in the order of the presenter's sets.
std::vector<b2Vec2> positions(FightDriver& driver) {
    std::vector<b2Vec2> out;
    for (GameBodySet* set : {&driver.presenter().getPlayers(), &driver.presenter().getCreatures()})
        for (GameBody* body : *set)
            out.push_back(body->getBox2DPosition());
    return out;
}

// The column's flight played until it has lasted 3 s.
void flyThreeSeconds(FightDriver& driver) {
    launchInColumn(driver);
    for (int frame = 0; frame < 4 * 60 && !driver.presenter().canFastForward(); ++frame)
        driver.stepFrame();
    ASSERT_TRUE(driver.presenter().canFastForward()) << "the flight ended before 3 s";
}

} // namespace

TEST_F(PlayAidsTest, FastForwardGoesThePathOfThreeFramesInOne) {
    for (int frames : {1, 7, 40}) {
        SCOPED_TRACE(frames);
        FightDriver fast;
        flyThreeSeconds(fast);
        std::vector<b2Vec2> start = positions(fast);
        fast.presenter().setFastForward(true);
        ASSERT_TRUE(fast.presenter().isFastForward());
        for (int i = 0; i < frames; ++i)
            fast.stepFrame();
        const std::vector<b2Vec2> sooner = positions(fast);

        session->reloadDataFiles();
        FightDriver plain;
        flyThreeSeconds(plain);
        ASSERT_EQ(positions(plain).size(), start.size());
        for (int i = 0; i < 3 * frames; ++i)
            plain.stepFrame();
        const std::vector<b2Vec2> later = positions(plain);
        ASSERT_EQ(sooner.size(), later.size());
        for (std::size_t i = 0; i < sooner.size(); ++i) {
            EXPECT_EQ(sooner[i].x, later[i].x) << i;
            EXPECT_EQ(sooner[i].y, later[i].y) << i;
        }
        session->reloadDataFiles();
    }
}

TEST_F(PlayAidsTest, FastForwardWaitsForThreeSecondsOfFlightAndEndsWithTheTurn) {
    FightDriver driver;
    WorldPlayPresenter& presenter = driver.presenter();
    launchInColumn(driver);
    presenter.setFastForward(true);
    EXPECT_FALSE(presenter.isFastForward()) << "a flight under 3 s";
    while (!presenter.canFastForward() && driver.getFrames() < kFrameLimit)
        driver.stepFrame();
    presenter.setFastForward(true);
    ASSERT_TRUE(presenter.isFastForward());
    // Ten seconds of flight come in a third of the frames.
    const int from = driver.getFrames();
    while (!presenter.canRecall() && driver.getFrames() < kFrameLimit)
        driver.stepFrame();
    EXPECT_NEAR(driver.getFrames() - from, 7 * 60 / 3, 2);
    ASSERT_TRUE(presenter.recall());
    untilReady(driver);
    EXPECT_FALSE(presenter.isFastForward()) << "the next turn starts at the normal pace";

    PlayAids off;
    off.fastForward = false;
    presenter.setPlayAids(off);
    launchInColumn(driver, false);
    for (int i = 0; i < 4 * 60; ++i)
        driver.stepFrame();
    EXPECT_GT(presenter.getGameplayCore().getFlightTime(), PlayAids::kFastForwardAfter);
    EXPECT_FALSE(presenter.canFastForward());
    presenter.setFastForward(true);
    EXPECT_FALSE(presenter.isFastForward()) << "switched off in the configuration";
}

TEST_F(PlayAidsTest, ARecallEndsAnEndlessFlightAtTenSecondsAndTheFightGoesOn) {
    FightDriver driver;
    launchInColumn(driver);
    WorldPlayPresenter& presenter = driver.presenter();
    GameBody* hero = *presenter.getPlayers().begin();
    // Short of ten seconds no recall is offered, and a tap does nothing.
    while (presenter.getGameplayCore().getFlightTime() < GameplayCore::kRecallAfter - 0.1f)
        driver.stepFrame();
    EXPECT_FALSE(presenter.canRecall());
    EXPECT_FALSE(presenter.recall());
    EXPECT_EQ(hero->getState(), GameState::Active);
    while (!presenter.canRecall() && driver.getFrames() < kFrameLimit)
        driver.stepFrame();
    ASSERT_TRUE(presenter.canRecall());
    EXPECT_NEAR(presenter.getGameplayCore().getFlightTime(), GameplayCore::kRecallAfter, 0.02f);
    EXPECT_LT(std::abs(hero->getBox2DPosition().y), 3.0f) << "still in its column";
    const float x = hero->getBox2DPosition().x;

    ASSERT_TRUE(presenter.recall());
    EXPECT_EQ(hero->getState(), GameState::Busy);
    EXPECT_FALSE(presenter.canRecall()) << "once";
    // The turn goes on as after a landing: the creatures step, then the next turn waits for a
    // launch with the hero above its line, where it was in x.
    const float creatureY = (*presenter.getCreatures().begin())->getBox2DPosition().y;
    untilReady(driver);
    EXPECT_TRUE(presenter.isAiming());
    EXPECT_LT((*presenter.getCreatures().begin())->getBox2DPosition().y, creatureY) << "the creatures stepped";
    const GameBody* finish = presenter.getPlayerFinish();
    ASSERT_NE(finish, nullptr);
    EXPECT_NEAR(hero->getBox2DPosition().x, x, 1e-4f);
    EXPECT_GT(hero->getBox2DPosition().y, finish->getBox2DPosition().y);
    EXPECT_LT(hero->getBox2DPosition().y, finish->getBox2DPosition().y + 2.0f);
    EXPECT_EQ(presenter.getGameplayCore().getLives(), 1);
}

TEST_F(PlayAidsTest, TheRecallSwitchedOffIsNeverOffered) {
    FightDriver driver;
    launchInColumn(driver);
    PlayAids off;
    off.recall = false;
    driver.presenter().setPlayAids(off);
    for (int i = 0; i < 60 * 12; ++i)
        driver.stepFrame();
    EXPECT_FALSE(driver.presenter().canRecall());
    EXPECT_FALSE(driver.presenter().recall());
    EXPECT_EQ((*driver.presenter().getPlayers().begin())->getState(), GameState::Active);
}

TEST_F(PlayAidsTest, TheDriversRecallPolicyCountsItsRecalls) {
    FightDriver driver;
    launchInColumn(driver);
    driver.setRecallAfter(12.0f);
    FightDriver::Result result = driver.play([](int) { return 1.2f; }, 60 * 30, 1);
    EXPECT_EQ(result.recalls, 1);
    EXPECT_GE(driver.getFrames(), 12 * 60);
}

namespace {

// The pinned script of the driver's tests, with the hash of its last frame.
std::uint64_t scriptHash(bool preview, bool fastForward) {
    engine::Random::seed(20261222);
    FightDriver driver;
    PositionHash hash;
    driver.setFrameObserver([&] { hash.addWorld(driver.presenter()); });
    driver.start("arena", "arena.busy");
    PlayAids aids;
    aids.aimPreview = preview;
    aids.fastForward = fastForward;
    driver.presenter().setPlayAids(aids);
    const float aims[] = {1.2f, 1.9f, 1.5f, 0.7f, 2.4f};
    int previews = 0;
    FightDriver::Result result = driver.play(
        [&](int turn) {
            previews += driver.presenter().getAimPreview().dots.empty() ? 0 : 1;
            return aims[turn % 5];
        },
        kFrameLimit);
    EXPECT_EQ(result.outcome, FightDriver::Outcome::Won);
    return hash.value();
}

} // namespace

TEST_F(PlayAidsTest, PreviewAndFastForwardOnLeaveThePinnedFightAsItWas) {
    const std::uint64_t off = scriptHash(false, false);
    session->reloadDataFiles();
    const std::uint64_t on = scriptHash(true, true);
    EXPECT_EQ(off, 0x9669cb886e757808ull);
    EXPECT_EQ(on, off);
}

// The preview casts only the shapes whose boxes lie no farther than the touch found so far: it
// finds what a cast against every shape finds, touch and normal, on both legs, at every aim.
TEST_F(PlayAidsTest, ThePreviewsCastsFindWhatACastOfEveryShapeFinds) {
    FightDriver driver;
    driver.start("arena", "arena.win");
    untilReady(driver);
    const b2Body* hero = heroBody(driver);
    ASSERT_NE(hero, nullptr);
    constexpr int kAims = 48;
    constexpr float kReach = 40.0f;
    for (int i = 0; i <= kAims; ++i) {
        const float angle = 0.3f + (std::numbers::pi_v<float> - 0.6f) * static_cast<float>(i) / kAims;
        SCOPED_TRACE(angle);
        const b2Vec2 direction(std::cos(angle), std::sin(angle));
        const AimPreview::Hit first = AimPreview::castHero(*hero, hero->GetPosition(), kReach * direction);
        const AimPreview::Hit expected = castAllByHand(*hero, hero->GetPosition(), kReach * direction);
        ASSERT_EQ(first.found, expected.found);
        EXPECT_EQ(first.fraction, expected.fraction);
        EXPECT_EQ(first.normal, expected.normal);
        if (!first.found)
            continue;
        b2Vec2 bounce = direction - 2.0f * b2Dot(direction, first.normal) * first.normal;
        bounce.Normalize();
        const AimPreview::Hit second =
            AimPreview::castHero(*hero, first.centre, AimPreview::kBounceLength * bounce);
        const AimPreview::Hit secondExpected =
            castAllByHand(*hero, first.centre, AimPreview::kBounceLength * bounce);
        EXPECT_EQ(second.found, secondExpected.found);
        EXPECT_EQ(second.fraction, secondExpected.fraction);
        EXPECT_EQ(second.normal, secondExpected.normal);
    }
}
