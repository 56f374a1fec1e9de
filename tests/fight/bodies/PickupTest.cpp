/*
 * Follows coins, health pickups and splinters from creation to Finished and checks that repeated
 * or early contacts are not counted twice or too soon. The helpers build each body with small art
 * and a place in the world; the tests then call endContact or collect themselves and step frames
 * between the calls. Results come from the body's state, the level's recorded huds and the health
 * of the hero or creature. Timing matters throughout, since helpers that step frames advance all
 * bodies made so far.
 */
#include "BodyFixture.h"

#include "fight/bodies/GameBodyCoin.h"
#include "fight/bodies/GameBodyHp.h"
#include "fight/bodies/GameBodyPlayer.h"
#include "fight/bodies/GameBodySplinter.h"
#include "fight/bodies/PhysicsSpriteCreature.h"
#include "fight/core/PhysicsSpriteStatic.h"

#include "data/CoinDef.h"
#include "data/CreatureDef.h"
#include "data/HeroDef.h"
#include "data/LootDef.h"
#include "data/SplinterDef.h"
#include "data/StaticDef.h"

#include <memory>

using namespace bodytest;

namespace {

const std::vector<Art> kPickupArt{{"main"}, {"idle", 4}, {"impact", 4}, {"appear", 4}, {"defeat", 6}};

class PickupTest : public BodyTest {
protected:
    GameBodyCoin* coin(b2Vec2 at = {1.0f, 3.0f}) {
        auto def = std::make_unique<CoinDef>(0.25f, CreatureType::Coin);
        // Has to be set before add, which creates the Box2D body at this point and then lets the
        // definition go.
        def->box2dDef->setBox2dPoint(at);
        return add<GameBodyCoin>(std::move(def), kPickupArt);
    }
    GameBodyHp* pickup() {
        auto def = std::make_unique<LootDef>(0.25f, LootType::Hp);
        def->box2dDef->setBox2dPoint({-1.0f, 2.0f});
        return add<GameBodyHp>(std::move(def), kPickupArt);
    }
    GameBodyPlayer* flyingHero() {
        auto def =
            std::make_unique<HeroDef>(0.3f, 0.3f, table({{0.0f, 100, values({{"hit", {4, 1}}})}}, 0.0f));
        def->box2dDef->setBox2dPoint({0.0f, -6.0f});
        GameBodyPlayer* h = add<GameBodyPlayer>(std::move(def), {{"main"}, {"spin", 8}});
        // The impulse comes before start, which sends the hero off with it.
        h->applyLinearImpulse(b2Vec2(0.0f, 1.0f));
        h->start();
        return h;
    }
    GameBodySplinter* splinter(GameValuesMap damage) {
        auto def = std::make_unique<SplinterDef>(0.1f, table({{0.0f, 1, damage}}, 0.0f));
        return add<GameBodySplinter>(std::move(def), {{"main"}});
    }
    PhysicsSpriteCreature* creature(int health, GameValuesMap armor = {}) {
        auto def = std::make_unique<CreatureDef>(1.0f, 1.0f, CreatureType::Creature,
                                                 table({{0.0f, health, {}, armor}}, 0.0f));
        auto* c = add<PhysicsSpriteCreature>(std::move(def), {{"main"}, {"idle", 4}});
        c->appear();
        // Time to finish appearing, 36 frames. They also age bodies that already exist, so a
        // creature must be made before a splinter whose lifetime is being measured.
        frameFor(0.6f);
        return c;
    }
    // Returns quietly when the limit in simulated seconds is reached; callers check the state
    // themselves.
    void runUntil(GameBody* body, GameState state, float limit = 5.0f) {
        for (float t = 0.0f; t < limit && body->getState() != state; t += kDt)
            frames(1);
    }
};

} // namespace

TEST_F(PickupTest, CoinTouchedWhileJumpingInIsNotCollected) {
    GameBodyCoin* c = coin();
    GameBodyPlayer* h = flyingHero();
    c->appear();
    EXPECT_EQ(c->getState(), GameState::Busy);
    frameFor(0.5f);
    // Half way through the hop. The contact must be dropped and not kept for later: at 1.1 s the
    // coin is still there and no hud was asked for.
    h->endContact(c);
    frameFor(0.6f);
    EXPECT_EQ(c->getState(), GameState::Active) << "the hop takes 1 s";
    EXPECT_TRUE(level.huds.empty());
}

TEST_F(PickupTest, CoinIsCollectedOnceAndCountedOnce) {
    GameBodyCoin* c = coin({2.0f, 4.5f});
    GameBodyPlayer* h = flyingHero();
    c->appear();
    frameFor(1.1f);
    ASSERT_EQ(c->getState(), GameState::Active);
    h->endContact(c);
    // The first contact makes the coin Busy at once, without waiting for a frame, and the second
    // must find it already taken.
    h->endContact(c);
    EXPECT_EQ(c->getState(), GameState::Busy);
    frames(1);
    c->collect(); // the win collects every coin still filed
    runUntil(c, GameState::Finished);
    // Collecting a finished coin must neither revive it nor count it again.
    c->collect();
    frames(3);
    EXPECT_EQ(c->getState(), GameState::Finished);
    // An ASSERT, because the next lines read the first hud.
    ASSERT_EQ(level.coinHuds(), 1);
    EXPECT_FLOAT_EQ(level.huds[0].position.x, 2.0f);
    EXPECT_FLOAT_EQ(level.huds[0].position.y, 4.5f);
    EXPECT_FALSE(c->isPhysicsEnabled());
}

TEST_F(PickupTest, CollectOnAnAppearingCoinCollectsItAllTheSame) {
    GameBodyCoin* c = coin();
    c->appear();
    frames(2);
    // Unlike a contact, a direct collect is honoured during the hop, so a win does not lose coins
    // that have just dropped.
    c->collect();
    runUntil(c, GameState::Finished);
    EXPECT_EQ(c->getState(), GameState::Finished);
    EXPECT_EQ(level.coinHuds(), 1);
}

TEST_F(PickupTest, CoinNotTouchedIsLostWhenTheNextTurnFinishes) {
    GameBodyCoin* c = coin();
    c->appear();
    frameFor(1.1f);
    startTurn();
    frameFor(2.0f);
    EXPECT_EQ(c->getState(), GameState::Active);
    // Two seconds of play within the turn did not end the coin; finishing the turn does.
    finishTurn();
    frames(2);
    EXPECT_FALSE(c->isPhysicsEnabled()) << "a fading coin can no longer be touched";
    // The state stays Active during the fade, so it cannot tell whether the coin is still
    // touchable; the physics flag does.
    EXPECT_EQ(c->getState(), GameState::Active);
    frameFor(1.1f);
    EXPECT_EQ(c->getState(), GameState::Finished);
    EXPECT_TRUE(level.huds.empty()) << "a lost coin is not counted";
}

TEST_F(PickupTest, HealthPickupTouchedTwiceGivesOnePointAndReportsOnce) {
    GameBodyHp* hp = pickup();
    GameBodyPlayer* h = flyingHero();
    hp->appear();
    frames(2);
    EXPECT_EQ(hp->getState(), GameState::Busy);
    hp->endContact(h);
    EXPECT_FLOAT_EQ(h->getCollectedHealth(), 0.0f) << "not yet shown";
    runUntil(hp, GameState::Active);
    ASSERT_EQ(hp->getState(), GameState::Active);
    hp->endContact(h);
    // Both contacts fall between two frames, while the pickup is still Active, so the state alone
    // cannot keep the second from giving another point.
    hp->endContact(h);
    EXPECT_FLOAT_EQ(h->getCollectedHealth(), 1.0f);
    frames(1);
    EXPECT_EQ(hp->getState(), GameState::Busy) << "at the end of the frame";
    frames(2);
    EXPECT_TRUE(partShown(*hp, "defeat"));
    runUntil(hp, GameState::Finished);
    EXPECT_EQ(hp->getState(), GameState::Finished);
    ASSERT_EQ(level.huds.size(), 1u);
    EXPECT_EQ(level.huds[0].type, HudType::Health);
    EXPECT_EQ(level.coinHuds(), 0);
    EXPECT_FLOAT_EQ(h->getCollectedHealth(), 1.0f);
}

// A splinter is gone after its first ended contact of any kind, or 0.75 s after it was made;
// only a creature it leaves takes its damage (minus armour), once.
struct SplinterCase {
    const char* name;
    const char* contact; // "", "wall", "creature"
    // Seconds to run before the splinter must be Finished. They count from the contact, or, when
    // nothing is touched, from the 0.7 s already played.
    float finishedBy;
    // Health the creature is left with: damage 3 minus armour 1 takes 2 from 10.
    float creatureHealth;
};

TEST_F(PickupTest, SplinterEndsAfterItsFirstImpactOrThreeQuartersOfASecond) {
    const SplinterCase cases[] = {
        {"touches nothing", "", 0.8f, 10.0f},
        {"wall", "wall", 0.05f, 10.0f},
        {"creature", "creature", 0.05f, 10.0f - 2.0f},
    };
    for (const SplinterCase& c : cases) {
        // Made before the splinter, because this helper plays 0.6 s, which would use up most of
        // the splinter's 0.75 s.
        auto* target = creature(10, values({{"hit", {1, 1}}}));
        auto* wall = add<PhysicsSpriteStatic>(std::make_unique<StaticDef>(0.25f, 5.0f));
        GameBodySplinter* s = splinter(values({{"hit", {3, 1}}}));
        EXPECT_EQ(s->getState(), GameState::Active) << c.name;
        const std::string contact = c.contact;
        if (contact == "wall")
            s->endContact(wall);
        if (contact == "creature")
            s->endContact(target);
        if (contact.empty()) {
            // Just short of the lifetime, to show that the splinter does not end early.
            frameFor(0.7f);
            EXPECT_EQ(s->getState(), GameState::Active) << c.name;
        }
        frameFor(c.finishedBy);
        EXPECT_EQ(s->getState(), GameState::Finished) << c.name;
        // Checked in each case, so a splinter that hits the wall or times out must leave the
        // creature at 10.
        EXPECT_FLOAT_EQ(target->getHealthPoints(), c.creatureHealth) << c.name;
    }
}
