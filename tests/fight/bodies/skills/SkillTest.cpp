/*
 * Tests how skills behave on the creature or hero that carries them. The fixture makes an owner,
 * gives it a skill with one row of properties, then drives both through frames, turn starts and
 * ends, contacts and hits. Results are read from the skill's state and shown parts, from the
 * owner's armour, damage and health, and from the requests the level collects. Many tests loop
 * over a table of cases and make a new owner for each one, while the level and its requests last
 * for the whole test.
 */
#include "fight/bodies/BodyFixture.h"

#include "fight/bodies/GameBodyPlayer.h"
#include "fight/bodies/PhysicsSpriteCreature.h"
#include "fight/bodies/skills/ComplexSkill.h"
#include "fight/bodies/skills/ConstantSkill.h"
#include "fight/bodies/skills/HpSkill.h"
#include "fight/bodies/skills/OnDestroyHpSkill.h"
#include "fight/bodies/skills/RandomSkill.h"
#include "fight/bodies/skills/SpawnBaseSkill.h"
#include "fight/bodies/skills/TempSkill.h"
#include "fight/core/PhysicsSpriteStatic.h"

#include "data/CreatureDef.h"
#include "data/HeroDef.h"
#include "data/SkillDef.h"
#include "data/StaticDef.h"
#include "engine/base/Random.h"

#include <memory>
#include <optional>

using namespace bodytest;

namespace {

// The intro and outro are shorter than the 0.2 s and 0.3 s waits in the tests, so a check after
// such a wait sees the part that follows.
const std::vector<Art> kTempArt{{"intro", 3}, {"main", 4}, {"outro", 3}};

// Builds a one-row table and starts it at that row's own level, so the skill reads exactly the
// given properties. Unless a point is passed, the skill is made at the origin.
std::unique_ptr<BaseDef> skillDef(const char* kind, Level props, b2Vec2 at = {0.0f, 0.0f}) {
    auto def = std::make_unique<SkillDef>(kind);
    def->updatableDef = std::make_unique<BaseUpdatableDef>(table({props}, props.level));
    def->box2dDef->setBox2dPoint(at);
    return def;
}

class SkillTest : public BodyTest {
protected:
    // Armour comes before damage here, but the table row takes damage first. Both have the same
    // type, so swapped arguments would still compile.
    PhysicsSpriteCreature* owner(int health = 10, GameValuesMap armor = {}, GameValuesMap damage = {}) {
        auto def = std::make_unique<CreatureDef>(1.0f, 1.0f, CreatureType::Creature,
                                                 table({{0.0f, health, damage, armor}}, 0.0f));
        // Away from the origin, where skills are made by default, so a test can tell a skill that
        // was moved to its owner from one that was not.
        def->box2dDef->setBox2dPoint({2.0f, 4.0f});
        auto* c = add<PhysicsSpriteCreature>(std::move(def), {{"main"}, {"idle", 4}});
        // The appearance gets 0.6 s of frames, so tests begin with a creature that has already
        // appeared.
        c->appear();
        frameFor(0.6f);
        return c;
    }
    // The template argument alone picks the class here; the kind only goes into the definition, so
    // the caller must keep the two in step. The skill is made first and then handed to its owner.
    template <class Skill>
    Skill* attach(GameBody* to, const char* kind, Level props, std::vector<Art> art = {{"main", 4}}) {
        auto* skill = add<Skill>(skillDef(kind, props), art);
        to->addGameBody(skill);
        return skill;
    }
    // Only serves as the other side of a contact that the test reports itself, so its position
    // does not matter.
    PhysicsSpriteStatic* wall() { return add<PhysicsSpriteStatic>(std::make_unique<StaticDef>(0.25f, 5.0f)); }
};

} // namespace

// A "temp" skill counts its owner's contacts ("impacts") or turn starts ("turns") and expires
// on the (N + 1)-th; with both limits or none it never expires by count.
struct CountdownCase {
    const char* name;
    // Empty leaves the property out of the row, which is not the same as 0: an "impacts" limit of
    // 0 expires on the first contact.
    std::optional<float> turns;
    std::optional<float> impacts;
    int32_t mode;
    int events;        // turn starts or contacts given
    bool turnsCounted; // which kind of event is given
    bool expired;
};

// For example, impacts of 1.9 become a countdown of 1: the first contact is survived and the
// second ends the skill. Events of the kind that is not counted are sent as well, to show that
// they leave the countdown alone.
TEST_F(SkillTest, TempSkillCountsDownByItsLimit) {
    const CountdownCase cases[] = {
        {"turns 2, two turns", 2.0f, {}, TempSkill::kTurns, 2, true, false},
        {"turns 2, three turns", 2.0f, {}, TempSkill::kTurns, 3, true, true},
        {"turns 2 ignore contacts", 2.0f, {}, TempSkill::kTurns, 5, false, false},
        {"impacts 0, one contact", {}, 0.0f, TempSkill::kImpacts, 1, false, true},
        {"impacts 1.9 truncated, one contact", {}, 1.9f, TempSkill::kImpacts, 1, false, false},
        {"impacts 1.9 truncated, two contacts", {}, 1.9f, TempSkill::kImpacts, 2, false, true},
        {"impacts ignore turns", {}, 0.0f, TempSkill::kImpacts, 4, true, false},
        {"both limits", 1.0f, 1.0f, TempSkill::kBothLimits, 6, true, false},
        {"both limits, contacts", 1.0f, 1.0f, TempSkill::kBothLimits, 6, false, false},
        {"no limit", {}, {}, TempSkill::kNoLimit, 6, true, false},
    };
    for (const CountdownCase& c : cases) {
        PhysicsSpriteCreature* o = owner();
        PhysicsSpriteStatic* w = wall();
        Level props(0.0f, 1);
        if (c.turns)
            props.with("turns", *c.turns);
        if (c.impacts)
            props.with("impacts", *c.impacts);
        auto* skill = attach<TempPropsSkill>(o, "temp", props, kTempArt);
        EXPECT_EQ(skill->getCountdownMode(), c.mode) << c.name;
        EXPECT_EQ(skill->getState(), GameState::Active) << c.name;
        frameFor(0.2f);
        EXPECT_TRUE(partShown(*skill, "main")) << c.name << ": after its intro";
        for (int i = 0; i < c.events; ++i) {
            if (c.turnsCounted)
                startTurn();
            else
                o->endContact(w);
            // Keeps two events from falling into the same frame.
            frames(2);
        }
        frameFor(0.3f); // the outro is three frames
        // Compares in both directions, so a skill that ends too early fails just like one that
        // does not end.
        EXPECT_EQ(skill->getState() == GameState::Finished, c.expired) << c.name;
    }
}

TEST_F(SkillTest, TempSkillExpiresWhenItsCreatureIsHitButNeverOnTheHero) {
    // Armour of 50 swallows the hit of 1, so the expiry below cannot come from lost health.
    PhysicsSpriteCreature* o = owner(10, values({{"hit", {50, 1}}}));
    // The limit is nine turns and the test starts none, which leaves the attack as the only cause
    // for the skill to end.
    auto* onCreature = attach<TempPropsSkill>(o, "temp", Level(0.0f, 1).with("turns", 9), kTempArt);
    frames(5);
    o->attackWithDamage(values({{"hit", {1, 1}}})); // costs nothing, still an attack
    EXPECT_FLOAT_EQ(o->getHealthPoints(), 10.0f);
    frames(2);
    EXPECT_TRUE(partShown(*onCreature, "outro"));
    frameFor(0.3f);
    EXPECT_EQ(onCreature->getState(), GameState::Finished);

    auto heroDef = std::make_unique<HeroDef>(0.3f, 0.3f, table({{0.0f, 100}}, 0.0f));
    auto* hero = add<GameBodyPlayer>(std::move(heroDef), {{"main"}});
    auto* onHero = attach<TempPropsSkill>(hero, "temp", Level(0.0f, 1).with("turns", 9), kTempArt);
    // The hero has to be in flight, since an idle one ignores contacts.
    hero->applyLinearImpulse(b2Vec2(0.0f, 35.0f));
    hero->start();
    o->endContact(hero); // the creature strikes back
    // Longer than the outro, so an expiry that began with the strike would have reached Finished
    // by now.
    frameFor(0.5f);
    EXPECT_EQ(onHero->getState(), GameState::Active);
}

// The owner's armour and damage include its skills': per kind the summands add and the
// multipliers multiply. A skill whose time is up adds nothing.
TEST_F(SkillTest, OwnerValuesIncludeItsSkills) {
    PhysicsSpriteCreature* o =
        owner(10, values({{"hit", {1, 2}}, {"fire", {3, 1}}}), values({{"hit", {5, 1}}}));
    // The row takes damage first, then armour: this skill gives (2, 1.5) to the damage and (2, 3)
    // to the armour.
    attach<ConstantSkill>(o, "const",
                          Level(0.0f, 1, values({{"hit", {2, 1.5f}}}), values({{"hit", {2, 3}}})));
    auto* temp = attach<TempPropsSkill>(
        o, "temp", Level(0.0f, 1, {}, values({{"hit", {4, 1}}, {"ice", {1, 1}}})).with("turns", 3), kTempArt);
    // Its large values must not reach the owner; if they did, both totals below would be far off.
    attach<ComplexSkill>(o, "complex",
                         Level(0.0f, 1, values({{"hit", {90, 9}}}), values({{"hit", {90, 9}}})));

    // For "hit" the summands are 1 + 2 + 4 = 7 and the multipliers 2 × 3 × 1 = 6. "ice" comes from
    // the "temp" skill alone, so a kind the owner lacks is still added.
    EXPECT_EQ(o->getArmor(), values({{"fire", {3, 1}}, {"hit", {7, 6}}, {"ice", {1, 1}}}));
    EXPECT_EQ(o->getDamage(), values({{"hit", {7, 1.5f}}}));

    // The hero's hit of (80, 1) against (7, 6): (73, 1/6).
    o->attackWithDamage(values({{"hit", {80, 1}}}));
    // 73 / 6 is about 12.17, more than the 10 points there are: health goes below zero and is not
    // clamped.
    EXPECT_NEAR(o->getHealthPoints(), 10.0f - 73.0f / 6.0f, 1e-4f);
    // No frame has run since the hit, so the skill stops counting at once and not after its outro.
    EXPECT_TRUE(temp->isExpired());
    EXPECT_EQ(o->getArmor(), values({{"fire", {3, 1}}, {"hit", {3, 6}}})) << "the expired skill adds nothing";
}

TEST_F(SkillTest, FinishedSkillsAddNothing) {
    PhysicsSpriteCreature* o = owner(10, values({{"hit", {1, 1}}}));
    auto* guard = attach<ConstantSkill>(o, "const", Level(0.0f, 1, {}, values({{"hit", {2, 1}}})));
    EXPECT_EQ(o->getArmor(), values({{"hit", {3, 1}}}));
    // Set directly and without detaching the skill, so the state alone takes its values out of the
    // sum.
    guard->setState(GameState::Finished);
    EXPECT_EQ(o->getArmor(), values({{"hit", {1, 1}}}));
}

// A "rand" skill draws a whole number from 0 to 100 at each start of update; its values are
// on when the draw ÷ 100 is below the chance.
struct RandomCase {
    std::optional<float> chance;
    // For a chance of 0.3, a draw of 29 gives 0.29 and switches the values on, while 30 gives 0.30
    // and does not. Even a chance of 1 fails on a draw of 100.
    int firstOff; // the smallest draw that leaves the values off
};

// With no "random" property the skill acts as if its chance were 0.
TEST_F(SkillTest, RandomSkillSwitchesItsValuesByChance) {
    const RandomCase cases[] = {{{}, 0}, {0.0f, 0}, {0.3f, 30}, {1.0f, 100}};
    for (const RandomCase& c : cases) {
        PhysicsSpriteCreature* o = owner();
        Level props(0.0f, 1, values({{"hit", {0, 2}}}));
        if (c.chance)
            props.with("random", *c.chance);
        auto* skill = attach<RandomSkill>(o, "rand", props);
        EXPECT_TRUE(skill->getDamage().empty()) << "off until the first draw";
        bool seen[101] = {};
        for (std::uint32_t seed = 0; seed < 4000; ++seed) {
            // The test makes the draw first, then seeds again with the same number so that the
            // skill gets the same draw. This holds only while the skill's first use of the
            // generator is this same call.
            engine::Random::seed(seed);
            const int draw = engine::random(0, 100);
            engine::Random::seed(seed);
            skill->onStartUpdate();
            seen[draw] = true;
            EXPECT_EQ(!skill->getDamage().empty(), draw < c.firstOff)
                << "chance " << c.chance.value_or(-1) << " draw " << draw;
            // The owner has no damage of its own, so its map is empty exactly when the skill's
            // values are off.
            EXPECT_EQ(o->getDamage().empty(), draw >= c.firstOff);
        }
        // Both draws next to the boundary must have come up, or the loop would prove little. When
        // the boundary is 0 there is no draw below it, and the first test also keeps the index
        // from becoming -1.
        EXPECT_TRUE(seen[c.firstOff] && (c.firstOff == 0 || seen[c.firstOff - 1]))
            << "the boundary was drawn";
    }
}

TEST_F(SkillTest, HealthSpawnLeavesOnePickupAtItsPointAtTheNextTurnStart) {
    PhysicsSpriteCreature* o = owner();
    // Made without attach, which cannot pass a point. This point differs from both the origin and
    // the owner's (2, 4), so the checks show which position is used.
    auto* healer = add<HpSkill>(skillDef("hp_spawn", Level(0.0f, 1), {-1.5f, 0.5f}), {{"main", 4}});
    o->addGameBody(healer);
    frames(3);
    EXPECT_FLOAT_EQ(healer->getBox2DPosition().x, -1.5f) << "it stays where it was made";
    EXPECT_TRUE(level.requests.empty());
    startTurn();
    EXPECT_EQ(healer->getState(), GameState::Finished);
    ASSERT_EQ(level.requests.size(), 1u);
    EXPECT_EQ(level.requests[0].type, SpriteType::Loot);
    EXPECT_EQ(level.requests[0].templateName, "hp_1");
    EXPECT_FLOAT_EQ(level.requests[0].x, -1.5f);
    EXPECT_FLOAT_EQ(level.requests[0].y, 0.5f);
    EXPECT_EQ(level.requests[0].level, 0);
}

// The skills that end with their owner: "spawn" and "small_spawn" at once, "ondestroy_hp_spawn"
// at the next turn end; a fraction of a health point left counts as defeated.
struct OwnerEndCase {
    const char* kind;
    // Against 10 health and no armour, 10 leaves 0, 9.5 leaves 0.5 and 4 leaves 6; only the last
    // owner survives.
    float hit;
    bool finishedAtOnce;
    bool finishedAtTurnEnd;
};

TEST_F(SkillTest, SkillsEndWithTheirDefeatedOwner) {
    const OwnerEndCase cases[] = {
        {"spawn", 10.0f, true, true},
        {"small_spawn", 9.5f, true, true},
        {"spawn", 4.0f, false, false},
        {"ondestroy_hp_spawn", 10.0f, false, true},
        {"ondestroy_hp_spawn", 9.5f, false, true},
        {"ondestroy_hp_spawn", 4.0f, false, false},
    };
    for (const OwnerEndCase& c : cases) {
        PhysicsSpriteCreature* o = owner(10);
        GameBody* skill = nullptr;
        if (std::string(c.kind) == "ondestroy_hp_spawn")
            skill = attach<OnDestroyHpSkill>(o, c.kind, Level(0.0f, 1));
        else if (std::string(c.kind) == "spawn")
            skill = attach<SpawnDropsSkill>(o, c.kind, Level(0.0f, 1));
        else
            skill = attach<SpawnSmallDropsSkill>(o, c.kind, Level(0.0f, 1));
        EXPECT_TRUE(partShown(*skill, "main"));
        o->attackWithDamage(values({{"hit", {c.hit, 1}}}));
        // Read before any frame runs, which is what "at once" means here.
        EXPECT_EQ(skill->getState() == GameState::Finished, c.finishedAtOnce) << c.kind << " " << c.hit;
        if (c.finishedAtOnce) {
            EXPECT_FALSE(partShown(*skill, "main"));
        }
        frameFor(1.0f);
        finishTurn();
        EXPECT_EQ(skill->getState() == GameState::Finished, c.finishedAtTurnEnd) << c.kind << " " << c.hit;
    }
    // The requests of all six cases pile up in one list, so this allows at most one for each case.
    EXPECT_TRUE(level.requests.size() <= 6u) << "only the owners' leftovers are asked for";
    // A health pickup such as "hp_1" in the list would fail here.
    for (const Request& r : level.requests)
        EXPECT_EQ(r.templateName, "blob_1x1");
}

TEST_F(SkillTest, SpawnSkillCountsItsOwnersTurns) {
    PhysicsSpriteCreature* o = owner();
    auto* brood = attach<SpawnDropsSkill>(o, "spawn", Level(0.0f, 1));
    startTurn();
    startTurn();
    EXPECT_EQ(brood->getTurnCount(), 2);
    EXPECT_TRUE(level.requests.empty());
}

// The hit leaves 8 of 10 points, so being hurt is enough to hide the skill. Its state stays
// Initial: hidden does not mean finished.
TEST_F(SkillTest, ComplexSkillDimsWhenItsOwnerIsHurt) {
    PhysicsSpriteCreature* o = owner(10);
    auto* crown = attach<ComplexSkill>(o, "complex", Level(0.0f, 1));
    EXPECT_TRUE(partShown(*crown, "main"));
    o->attackWithDamage(values({{"hit", {2, 1}}}));
    EXPECT_FALSE(partShown(*crown, "main"));
    EXPECT_EQ(crown->getState(), GameState::Initial);
}

// Skills ride on their owner wherever it goes.
TEST_F(SkillTest, SkillsFollowTheirOwner) {
    PhysicsSpriteCreature* o = owner();
    auto* guard = attach<ConstantSkill>(o, "const", Level(0.0f, 1));
    auto* temp = attach<TempPropsSkill>(o, "temp", Level(0.0f, 1).with("turns", 5), kTempArt);
    auto* lucky = attach<RandomSkill>(o, "rand", Level(0.0f, 1));
    auto* brood = attach<SpawnDropsSkill>(o, "spawn", Level(0.0f, 1));
    for (GameBody* s : std::vector<GameBody*>{guard, temp, lucky, brood})
        EXPECT_FLOAT_EQ(s->getBox2DPosition().y, 4.0f) << "placed on its owner when attached";
    o->move(b2Vec2(0.0f, -1.0f), 0.0f);
    frameFor(1.0f);
    // If the owner itself had not moved, the comparisons below would say nothing about following,
    // so the test stops here.
    ASSERT_FLOAT_EQ(o->getBox2DPosition().y, 3.0f);
    for (GameBody* s : std::vector<GameBody*>{guard, temp, lucky, brood}) {
        EXPECT_FLOAT_EQ(s->getBox2DPosition().x, 2.0f);
        EXPECT_FLOAT_EQ(s->getBox2DPosition().y, 3.0f);
    }
}

// Each of the eight kinds, made by the registry's factory from its subtype, over one life on a
// creature that is hurt but survives: its first state and its state after a turn.
struct KindCase {
    const char* kind;
    GameState first;
    GameState afterTurn;
    bool mainShownAfter;
};

// The hit costs 2 of 10 points. It ends "temp", whose five turns are far from used up, and hides
// "complex"; "hp_spawn" has already finished at the turn start, yet keeps its main part on show.
TEST_F(SkillTest, EachKindKeepsItsOwnStateOverATurn) {
    const KindCase cases[] = {
        {"const", GameState::Active, GameState::Active, true},
        {"rand", GameState::Initial, GameState::Initial, true},
        {"temp", GameState::Active, GameState::Finished, false},
        {"complex", GameState::Initial, GameState::Initial, false},
        {"spawn", GameState::Initial, GameState::Initial, true},
        {"small_spawn", GameState::Initial, GameState::Initial, true},
        {"hp_spawn", GameState::Initial, GameState::Finished, true},
        {"ondestroy_hp_spawn", GameState::Initial, GameState::Initial, true},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.kind);
        PhysicsSpriteCreature* o = owner(10);
        // All kinds get the same properties and art, so the differences in the table come from the
        // kinds themselves.
        GameBody* skill = addByKind(skillDef(c.kind, Level(0.0f, 1).with("turns", 5)), kTempArt);
        ASSERT_NE(skill, nullptr);
        o->addGameBody(skill);
        EXPECT_EQ(skill->getState(), c.first);
        frameFor(0.2f);
        startTurn();
        o->attackWithDamage(values({{"hit", {2, 1}}}));
        frameFor(0.5f);
        finishTurn();
        frames(2);
        EXPECT_EQ(skill->getState(), c.afterTurn);
        EXPECT_EQ(partShown(*skill, "main"), c.mainShownAfter);
    }
    // The factory answers an unknown kind with null, so callers have to check the result.
    EXPECT_EQ(addByKind(skillDef("no_such_kind", Level(0.0f, 1))), nullptr);
}
