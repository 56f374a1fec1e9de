/*
 * Takes creatures, blobs and bosses through their life: a body is built from a definition and an
 * art list, shown, then hit, moved or sent over the finish. Hits come through the hero's
 * endContact or straight through attackWithDamage, after which the tests step frames and watch
 * state, health label and physics. Removal has two stages, since a defeated body waits in Active
 * until finishTurn starts its departure and the level is asked for a leftover. The fixture's level
 * records those requests and the finish crossings, so loops that count them reset the record for
 * each case.
 */
#include "BodyFixture.h"

#include "fight/bodies/GameBodyBoss.h"
#include "fight/bodies/GameBodyCoin.h"
#include "fight/bodies/GameBodyPlayer.h"
#include "fight/bodies/PhysicsSpriteBlob.h"
#include "fight/bodies/PhysicsSpriteCreature.h"

#include "data/BlobDef.h"
#include "data/CoinDef.h"
#include "data/CreatureDef.h"
#include "data/HeroDef.h"

#include <cmath>
#include <memory>

using namespace bodytest;

namespace {

// Part names with their frame counts. Creatures have "look" and blobs do not, while the blob's own
// defeat and disappear parts are absent here.
const std::vector<Art> kCreatureArt{{"main"}, {"idle", 4}, {"look", 6}, {"impact", 4}};
const std::vector<Art> kBlobArt{{"main"},      {"idle", 4},   {"impact", 4},   {"impact_defeat", 4},
                                {"appear", 4}, {"defeat", 6}, {"disappear", 4}};

// The level of the single row is also passed as the table's current level, so the row given always
// applies. A test that needs the two to differ has to build its definition itself.
std::unique_ptr<BaseDef> creatureDef(CreatureType type, Level level, b2Vec2 at = {1.5f, 2.0f}) {
    std::unique_ptr<BaseDef> def;
    // Blobs have a definition class of their own that takes no type; a boss goes through
    // CreatureDef like a plain creature.
    if (type == CreatureType::Blob)
        def = std::make_unique<BlobDef>(1.0f, 1.0f, table({level}, level.level));
    else
        def = std::make_unique<CreatureDef>(1.0f, 1.0f, type, table({level}, level.level));
    def->box2dDef->setBox2dPoint(at);
    return def;
}

class CreatureTest : public BodyTest {
protected:
    // Body and type must be chosen to match: the type alone picks the definition and the art, and
    // nothing here checks it against the template argument.
    template <class Body> Body* shown(CreatureType type, Level stats, b2Vec2 at = {1.5f, 2.0f}) {
        Body* body =
            add<Body>(creatureDef(type, stats, at), type == CreatureType::Blob ? kBlobArt : kCreatureArt);
        body->appear();
        frameFor(0.6f); // the grow-in takes 0.5 s
        // EXPECT rather than ASSERT, because a googletest ASSERT returns without a value and
        // cannot be used in a function that returns a pointer.
        EXPECT_EQ(body->getState(), GameState::Active);
        return body;
    }

    // An Active hero with the damage map, to hit creatures with.
    GameBodyPlayer* hero(GameValuesMap damage) {
        auto def = std::make_unique<HeroDef>(0.3f, 0.3f, table({{0.0f, 100, damage}}, 0.0f));
        GameBodyPlayer* h =
            add<GameBodyPlayer>(std::move(def), {{"main"}, {"spin", 8}, {"in", 4}, {"out", 4}});
        // The impulse comes before start, which makes the hero Active; while Idle it ignores
        // contacts and its hits would do nothing.
        h->applyLinearImpulse(b2Vec2(0.0f, 35.0f));
        h->start();
        return h;
    }

    // Tests the state before stepping, so it returns at once if the body is already there. It
    // gives up silently at the limit, so the caller has to check the state afterwards.
    template <class Body> void runUntil(Body* body, GameState state, float limit = 5.0f) {
        for (float t = 0.0f; t < limit && body->getState() != state; t += kDt)
            frames(1);
    }
};

} // namespace

// The hero's separation from a creature takes its damage minus the creature's armour, kind by
// kind, off the creature's health; the label shows what is left, never below 0.
struct HitCase {
    const char* name;
    GameValuesMap damage;
    GameValuesMap armor;
    int health;
    // The raw health, which may go below zero, unlike the label: 10 - 25 leaves -15 but shows "0".
    // The label also drops the fraction, so 6.5 shows "6".
    float left;
    const char* label;
    GameState state; // right after the hit
};

TEST_F(CreatureTest, HeroHitTakesDamageMinusArmourAndLabelNeverNegative) {
    // The second number multiplies damage but divides what armour lets through. Armour {3, 2}
    // against {10, 1} takes (10 - 3) / 2 = 3.5 and leaves 6.5. In "two kinds", fire takes 2 * 2 =
    // 4 and hit takes 3 - 1 = 2, leaving 4. Armour beyond the damage takes 0 and never heals.
    const HitCase cases[] = {
        {"plain hit", values({{"hit", {3, 1}}}), {}, 10, 7.0f, "7", GameState::Active},
        {"armour of the kind", values({{"hit", {10, 1}}}), values({{"hit", {3, 2}}}), 10, 6.5f, "6",
         GameState::Active},
        {"armour of another kind", values({{"hit", {4, 1}}}), values({{"fire", {5, 1}}}), 10, 6.0f, "6",
         GameState::Active},
        {"armour beyond damage", values({{"hit", {4, 1}}}), values({{"hit", {9, 1}}}), 10, 10.0f, "10",
         GameState::Active},
        {"two kinds", values({{"fire", {2, 2}}, {"hit", {3, 1}}}), values({{"hit", {1, 1}}}), 10, 4.0f, "4",
         GameState::Active},
        {"one point left stays", values({{"hit", {9, 1}}}), {}, 10, 1.0f, "1", GameState::Active},
        {"exactly none left", values({{"hit", {10, 1}}}), {}, 10, 0.0f, "0", GameState::Busy},
        {"overkill shows 0", values({{"hit", {25, 1}}}), {}, 10, -15.0f, "0", GameState::Busy},
    };
    for (const HitCase& c : cases) {
        Level stats{0.0f, c.health, {}, c.armor};
        auto* creature = shown<PhysicsSpriteCreature>(CreatureType::Creature, stats);
        GameBodyPlayer* h = hero(c.damage);
        // The contact is reported by hand to the hero's side. No frame runs before the checks, so
        // health, label and state must all change inside this call.
        h->endContact(creature);
        EXPECT_FLOAT_EQ(creature->getHealthPoints(), c.left) << c.name;
        EXPECT_EQ(hpText(*creature), c.label) << c.name;
        EXPECT_EQ(creature->getState(), c.state) << c.name;
    }
}

TEST_F(CreatureTest, HitLeavingAWholePointPlaysTheImpactAndIdlesAgain) {
    auto* creature = shown<PhysicsSpriteCreature>(CreatureType::Creature, {0.0f, 10});
    creature->attackWithDamage(values({{"hit", {4, 1}}}));
    frames(2); // adopted at the next update, first step in the one after
    // The impact art keeps "main" on show, and the floating label gives the damage taken, not the
    // health left.
    EXPECT_TRUE(partShown(*creature, "main"));
    EXPECT_TRUE(spriteOf(*creature).getPointsLabel()->isVisible());
    EXPECT_EQ(spriteOf(*creature).getPointsLabel()->getString(), "-4");
    frameFor(2.1f); // the floating points take 2 s
    EXPECT_TRUE(partShown(*creature, "idle"));
    EXPECT_TRUE(creature->isPhysicsEnabled());
    EXPECT_TRUE(hpShown(*creature));
}

TEST_F(CreatureTest, DefeatHidesTheLabelSwitchesPhysicsOffAndWaitsActive) {
    for (CreatureType type : {CreatureType::Creature, CreatureType::Blob}) {
        // One branch is cast to GameBody* because the conditional operator finds no common type
        // for two different derived pointers.
        GameBody* body = type == CreatureType::Blob
                             ? static_cast<GameBody*>(shown<PhysicsSpriteBlob>(type, {0.0f, 3}))
                             : shown<PhysicsSpriteCreature>(type, {0.0f, 3});
        body->attackWithDamage(values({{"hit", {5, 1}}}));
        // Busy right after the hit matters to runUntil below: were the body still Active, the wait
        // would end before the defeat had played.
        EXPECT_EQ(body->getState(), GameState::Busy);
        frames(2);
        EXPECT_FALSE(hpShown(*body));
        EXPECT_FALSE(body->isPhysicsEnabled());
        runUntil(body, GameState::Active);
        EXPECT_EQ(body->getState(), GameState::Active) << static_cast<int>(type);
        // Nothing is asked of the level before the turn ends.
        EXPECT_TRUE(level.requests.empty());
    }
}

// What each kind leaves behind, made at level 0 where the dying body stood and shown at once.
struct LeftoverCase {
    CreatureType type;
    // Level of the dying body, which decides only the blob's leftover in these cases: levels 3 and
    // 7 leave a smaller blob, levels 0 and 2 a coin.
    float level;
    const char* leftover;
};

TEST_F(CreatureTest, DefeatedBodyLeavesItsKindsLeftoverAtItsPositionAtTheEndOfTheTurn) {
    const LeftoverCase cases[] = {
        {CreatureType::Creature, 0.0f, "blob_1x1"}, {CreatureType::Boss, 0.0f, "creature_2x2"},
        {CreatureType::Blob, 3.0f, "blob_05x05"},   {CreatureType::Blob, 7.0f, "blob_05x05"},
        {CreatureType::Blob, 2.0f, "coin_1"},       {CreatureType::Blob, 0.0f, "coin_1"},
    };
    const b2Vec2 at(-2.25f, 3.5f);
    for (const LeftoverCase& c : cases) {
        // The cases share one level, and the size check below expects the request of this case
        // alone.
        level.requests.clear();
        GameBodyCoin* made = nullptr;
        // Whatever is asked for, a coin is made at the given point. The requested type and name
        // are checked through level.requests instead.
        level.maker = [&](SpriteType, const std::string&, b2Vec2 p) {
            auto def = std::make_unique<CoinDef>(0.5f, CreatureType::Coin);
            def->box2dDef->setBox2dPoint(p);
            made = add<GameBodyCoin>(std::move(def), {{"idle", 4}});
            return made;
        };
        // Two health points against a hit of 5 leave -3, a defeat for each type.
        Level props{c.level, 2};
        GameBody* body = nullptr;
        if (c.type == CreatureType::Blob)
            body = shown<PhysicsSpriteBlob>(c.type, props, at);
        else if (c.type == CreatureType::Boss)
            body = shown<GameBodyBoss>(c.type, props, at);
        else
            body = shown<PhysicsSpriteCreature>(c.type, props, at);
        body->attackWithDamage(values({{"hit", {5, 1}}}));
        // Waits out the defeat. The body is then Active again, and finishTurn must turn it Busy at
        // once to start the departure.
        runUntil(body, GameState::Active);
        finishTurn();
        EXPECT_EQ(body->getState(), GameState::Busy) << c.leftover;
        runUntil(body, GameState::Finished);
        EXPECT_EQ(body->getState(), GameState::Finished) << c.leftover;
        // ASSERT, since the next line indexes the list and would read past its end if no request
        // had been made.
        ASSERT_EQ(level.requests.size(), 1u) << c.leftover;
        const Request& r = level.requests[0];
        EXPECT_EQ(r.type, SpriteType::Creature);
        EXPECT_EQ(r.templateName, c.leftover);
        EXPECT_FLOAT_EQ(r.x, at.x);
        EXPECT_FLOAT_EQ(r.y, at.y);
        // The leftover starts at level 0 even when the blob that died was at level 3 or 7.
        EXPECT_EQ(r.level, 0);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->getState(), GameState::Busy) << "the leftover is shown with appear";
        // The lambda refers to this iteration's made, so it must not stay in the level once that
        // variable goes out of scope.
        level.maker = nullptr;
    }
}

// No maker is set, so the request is recorded but yields no body. The creature must reach Finished
// without one.
TEST_F(CreatureTest, NoLeftoverMadeStillFinishesTheBody) {
    auto* creature = shown<PhysicsSpriteCreature>(CreatureType::Creature, {0.0f, 1});
    creature->attackWithDamage(values({{"hit", {1, 1}}}));
    runUntil(creature, GameState::Active);
    finishTurn();
    runUntil(creature, GameState::Finished);
    EXPECT_EQ(creature->getState(), GameState::Finished);
    EXPECT_EQ(level.requests.size(), 1u);
}

// A creature left with a fraction of a point has played its defeat; the end of the turn
// removes it like one at 0, so the level can still be won. A whole point keeps it in play.
struct RemainderCase {
    CreatureType type;
    // Damage against 10 health. 9.99 leaves 0.01 and the body goes; 9.0 leaves exactly 1 and 8.5
    // leaves 1.5, and both bodies stay.
    float hit;
    bool removed;
};

TEST_F(CreatureTest, FractionOfAPointLeftIsRemovedAtTheEndOfTheTurn) {
    const RemainderCase cases[] = {
        {CreatureType::Creature, 9.5f, true},  {CreatureType::Blob, 9.5f, true},
        {CreatureType::Boss, 9.99f, true},     {CreatureType::Creature, 10.0f, true},
        {CreatureType::Creature, 9.0f, false}, {CreatureType::Blob, 8.5f, false},
    };
    for (const RemainderCase& c : cases) {
        GameBody* body = nullptr;
        if (c.type == CreatureType::Blob)
            body = shown<PhysicsSpriteBlob>(c.type, {0.0f, 10});
        else if (c.type == CreatureType::Boss)
            body = shown<GameBodyBoss>(c.type, {0.0f, 10});
        else
            body = shown<PhysicsSpriteCreature>(c.type, {0.0f, 10});
        body->attackWithDamage(values({{"hit", {c.hit, 1}}}));
        // Fixed times instead of runUntil, because some cases must survive and would never reach
        // Finished. 2.5 s outlasts the 2 s of floating points, and 2 s more covers the removal.
        frameFor(2.5f);
        finishTurn();
        frameFor(2.0f);
        // Compares two booleans, so a body that stays when it should go and one that goes when it
        // should stay both fail here.
        EXPECT_EQ(body->getState() == GameState::Finished, c.removed)
            << static_cast<int>(c.type) << " hit " << c.hit << " left " << body->getHealthPoints();
    }
}

TEST_F(CreatureTest, HitAfterTheTurnFinishedDisappearsAtOnceWithoutTheDefeat) {
    auto* creature = shown<PhysicsSpriteCreature>(CreatureType::Creature, {0.0f, 4});
    // Ending the turn before the hit is the point of the test: no later end of turn will remove
    // the creature, so the hit itself has to start the departure.
    finishTurn();
    creature->attackWithDamage(values({{"hit", {6, 1}}}));
    EXPECT_EQ(creature->getState(), GameState::Busy);
    frames(1);
    // A defeat switches physics off, so physics still being on shows that this path skipped it.
    // The leftover is requested all the same.
    EXPECT_TRUE(creature->isPhysicsEnabled()) << "no defeat played";
    runUntil(creature, GameState::Finished);
    EXPECT_EQ(level.requests.size(), 1u);
}

TEST_F(CreatureTest, SecondHitInOneFlightRestartsThePointsAndTheDefeatTakesOver) {
    auto* creature = shown<PhysicsSpriteCreature>(CreatureType::Creature, {0.0f, 10});
    creature->attackWithDamage(values({{"hit", {4, 1}}}));
    // Enough frames for the first impact to be under way, so the second hit interrupts it. Health
    // goes 10, 6, -1, and the label must read "-7" rather than the sum "-11".
    frames(3);
    creature->attackWithDamage(values({{"hit", {7, 1}}}));
    EXPECT_EQ(spriteOf(*creature).getPointsLabel()->getString(), "-7");
    EXPECT_EQ(creature->getState(), GameState::Busy);
    frames(2);
    EXPECT_FALSE(creature->isPhysicsEnabled());
}

TEST_F(CreatureTest, MoveStepsDownAfterItsDelayAndBusyCreaturesIgnoreIt) {
    auto* low = shown<PhysicsSpriteCreature>(CreatureType::Creature, {0.0f, 5}, {0.0f, 2.0f});
    auto* high = shown<PhysicsSpriteCreature>(CreatureType::Creature, {0.0f, 5}, {2.0f, 5.0f});
    const float lowest = 2.0f;
    // The second argument shifts a delay of height / 15 s so that the lowest creature starts at
    // once: 2 / 15 - 2 / 15 = 0 for the low one, 5 / 15 - 2 / 15 = 0.2 s for the high one. The
    // check at 0.15 s falls between the two starts.
    low->move(b2Vec2(0.0f, -1.0f), -lowest / 15.0f);
    high->move(b2Vec2(0.0f, -1.0f), -lowest / 15.0f);
    EXPECT_EQ(high->getState(), GameState::Busy);
    frameFor(0.15f);
    EXPECT_LT(low->getBox2DPosition().y, 2.0f);
    EXPECT_FLOAT_EQ(high->getBox2DPosition().y, 5.0f) << "the higher one waits (5 - 2) / 15 s";
    frameFor(0.6f);
    EXPECT_FLOAT_EQ(low->getBox2DPosition().y, 1.0f);
    EXPECT_FLOAT_EQ(high->getBox2DPosition().y, 4.0f);
    EXPECT_EQ(high->getState(), GameState::Active);

    auto* appearing =
        add<PhysicsSpriteCreature>(creatureDef(CreatureType::Creature, {0.0f, 5}), kCreatureArt);
    appearing->appear();
    frames(1);
    // The creature is still growing in and therefore Busy, so the step is dropped, not postponed:
    // a second later it is still at y = 2.
    appearing->move(b2Vec2(0.0f, -1.0f), 0.0f);
    frameFor(1.0f);
    EXPECT_FLOAT_EQ(appearing->getBox2DPosition().y, 2.0f);
}

TEST_F(CreatureTest, ReachingTheFinishCostsExactlyOneCrossing) {
    for (CreatureType type : {CreatureType::Creature, CreatureType::Blob}) {
        level.crossings = 0;
        GameBody* body = type == CreatureType::Blob
                             ? static_cast<GameBody*>(shown<PhysicsSpriteBlob>(type, {0.0f, 5}))
                             : shown<PhysicsSpriteCreature>(type, {0.0f, 5});
        // Less than a whole point is left, but it was set directly and not by a hit, so no defeat
        // has played and the crossing still counts.
        body->setHealthPoints(0.2f);
        body->moveFinish(b2Vec2(0.0f, -0.5f));
        runUntil(body, GameState::Finished);
        // Extra frames after Finished would expose a crossing reported a second time.
        frames(3);
        EXPECT_EQ(body->getState(), GameState::Finished);
        EXPECT_EQ(level.crossings, 1);
        EXPECT_FALSE(body->isPhysicsEnabled());
    }
}

TEST_F(CreatureTest, CreaturesIdleAndBlobsLoopTheirIdle) {
    auto* creature = shown<PhysicsSpriteCreature>(CreatureType::Creature, {0.0f, 5});
    auto* blob = shown<PhysicsSpriteBlob>(CreatureType::Blob, {0.0f, 5});
    frames(1);
    EXPECT_TRUE(partShown(*creature, "idle"));
    EXPECT_TRUE(partShown(*blob, "idle"));
    bool looked = false;
    // Looking around starts at no fixed moment, so each frame is checked. The bound is 16 s at 60
    // frames a second, one more than the 15 s expected.
    for (int i = 0; i < 16 * 60 && !looked; ++i) {
        frames(1);
        looked = partShown(*creature, "look");
    }
    EXPECT_TRUE(looked) << "the creature looks around within 15 s";
    EXPECT_TRUE(partShown(*blob, "idle"));
}

// A creature whose level has no properties stands at -1 health points; its label says 0.
TEST_F(CreatureTest, AppearingWithoutPropertiesShowsZero) {
    // The only row is for level 0 while the current level is 3, so no properties are found.
    auto def = std::make_unique<CreatureDef>(1.0f, 1.0f, CreatureType::Creature, table({{0.0f, 5}}, 3.0f));
    auto* creature = add<PhysicsSpriteCreature>(std::move(def), kCreatureArt);
    creature->appear();
    frameFor(0.6f);
    EXPECT_FLOAT_EQ(creature->getHealthPoints(), -1.0f);
    EXPECT_EQ(hpText(*creature), "0");
    EXPECT_TRUE(hpShown(*creature));
}
