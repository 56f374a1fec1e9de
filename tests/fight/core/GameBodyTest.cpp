/*
 * Exercises the rules shared by fight bodies: damage against armour, contacts, states, queued
 * actions and the link to Box2D. A RecordingBody notes the callbacks it receives in calls and the
 * health differences in changes, so a test drives the body through its public methods and then
 * compares those records. Tests of pure rules pass a null sprite and no physics body; those that
 * need movement, velocity or collision masks build both through PhysicsFixture. Most hits need the
 * body set to Active first.
 */
#include "fight/FakeSprite.h"
#include "fight/RecordingBody.h"

#include "fight/core/B2MoveBy.h"

#include "actions/BaseAction.h"
#include "data/CreatureDef.h"
#include "data/HeroDef.h"
#include "data/PureDef.h"
#include "data/StaticDef.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

GameValuesMap values(std::initializer_list<std::pair<const char*, GameValue>> entries) {
    GameValuesMap map;
    for (auto& [kind, value] : entries)
        map.add(kind, value);
    return map;
}

// Builds a table with a single row at level 0 and makes that level current, so a definition built
// from it starts with the given health and no damage or armour of its own.
BaseUpdatableDef tableWithHealth(int health) {
    BaseUpdatableDef table;
    table.addProps(0.0f, Props(GameValuesMap(), GameValuesMap(), health, {}, {}, ResDef()));
    table.setCurrentLevel(0.0f);
    return table;
}

// A body of a given kind with a Box2D body in its own world.
struct PhysicsFixture {
    // Declare the fixture before the body it makes, as the tests do: the body points at the sprite
    // and at a b2Body owned by this world, so it has to be destroyed first.
    b2World world{b2Vec2(0.0f, 0.0f)};
    FakeSprite sprite;

    std::unique_ptr<RecordingBody> make(BaseDef& def) {
        auto body = std::make_unique<RecordingBody>(&def, &sprite);
        b2BodyDef bodyDef = def.box2dDef->getBodyDef();
        // Forced to dynamic whatever the definition says, because Box2D ignores impulses on static
        // and kinematic bodies.
        bodyDef.type = b2_dynamicBody;
        b2Body* b = world.CreateBody(&bodyDef);
        b->CreateFixture(&def.box2dDef->getFixtureDef());
        body->setPhysicsBody(b);
        return body;
    }
};

} // namespace

// One hit and the health it should cost. The loss is written as a positive number; the body
// reports it negated.
struct DamageCase {
    const char* name;
    GameValuesMap damage;
    GameValuesMap armor;
    float loss;
};

TEST(GameBodyTest, HitTakesDamageMinusArmourKindByKind) {
    // The worked example fits (10 - 3) / 2 = 3.5: the armour's first value is subtracted and its
    // second divides. Each kind stops at zero before the sum, so in the last case b's 5 against 10
    // gives 0 and cannot eat into a's 4 - 1 = 3. Negative armour adds damage even for a kind the
    // hit lacks: 4 + 2 = 6.
    const DamageCase cases[] = {
        {"no armour", values({{"fire", {10, 1}}}), {}, 10.0f},
        {"worked example", values({{"k", {10, 1}}}), values({{"k", {3, 2}}}), 3.5f},
        {"armour beyond damage", values({{"k", {10, 1}}}), values({{"k", {12, 1}}}), 0.0f},
        {"negative armour of another kind", values({{"a", {4, 1}}}), values({{"b", {-2, 1}}}), 6.0f},
        {"two kinds summed", values({{"a", {4, 1}}, {"b", {5, 2}}}), values({{"a", {1, 1}}, {"b", {10, 1}}}),
         3.0f},
    };
    for (const DamageCase& c : cases) {
        CreatureDef def(0.5f, 0.5f, CreatureType::Creature, tableWithHealth(20));
        RecordingBody body(&def, nullptr);
        body.setOwnArmor(c.armor);
        body.setState(GameState::Active);
        body.attackWithDamage(c.damage);
        EXPECT_FLOAT_EQ(body.getHealthPoints(), 20.0f - c.loss) << c.name;
        // A hit that costs nothing is still reported once, as the case with armour beyond damage
        // shows.
        ASSERT_EQ(body.changes.size(), 1u) << c.name;
        EXPECT_FLOAT_EQ(body.changes[0], -c.loss) << c.name;
        EXPECT_EQ(body.calls, (std::vector<std::string>{"onAttackWithDamage", "onHealthPointsChanged"}))
            << c.name;
    }
}

TEST(GameBodyTest, FullyArmouredHitReportsNegativeZero) {
    CreatureDef def(0.5f, 0.5f, CreatureType::Creature, tableWithHealth(5));
    RecordingBody body(&def, nullptr);
    body.setOwnArmor(values({{"k", {12, 1}}}));
    body.setState(GameState::Active);
    body.attackWithDamage(values({{"k", {10, 1}}}));
    ASSERT_EQ(body.changes.size(), 1u);
    EXPECT_EQ(body.changes[0], 0.0f);
    // The comparison above cannot tell -0.0 from 0.0, so the sign bit is checked on its own. The
    // report is the negated loss, and negating a loss of 0.0 gives -0.0.
    EXPECT_TRUE(std::signbit(body.changes[0]));
}

TEST(GameBodyTest, AttackOutsideActiveChangesNothing) {
    for (GameState state : {GameState::Initial, GameState::Idle, GameState::Busy, GameState::Finished}) {
        CreatureDef def(0.5f, 0.5f, CreatureType::Creature, tableWithHealth(5));
        RecordingBody body(&def, nullptr);
        body.setState(state);
        body.attackWithDamage(values({{"k", {10, 1}}}));
        // Neither the health nor the callbacks move: the hit is dropped before even
        // onAttackWithDamage.
        EXPECT_FLOAT_EQ(body.getHealthPoints(), 5.0f);
        EXPECT_TRUE(body.calls.empty());
    }
}

TEST(GameBodyTest, HealthChangeReachesTheWholeTreeOfSkills) {
    CreatureDef def(0.5f, 0.5f, CreatureType::Creature, tableWithHealth(5));
    RecordingBody owner(&def, nullptr), skill(&def, nullptr), skillOfSkill(&def, nullptr);
    // The argument becomes the child: skill belongs to owner, and skillOfSkill to skill, two
    // levels below the body that is hit.
    owner.addGameBody(&skill);
    skill.addGameBody(&skillOfSkill);
    EXPECT_EQ(skill.getSuperGameBody(), &owner);
    owner.setState(GameState::Active);
    owner.attackWithDamage(values({{"k", {2, 1}}}));
    // Skills hear of the owner's loss through a callback of their own, and neither was set to
    // Active for it.
    EXPECT_EQ(skill.calls, std::vector<std::string>{"onSuperHealthPointsChanged"});
    EXPECT_EQ(skillOfSkill.calls, std::vector<std::string>{"onSuperHealthPointsChanged"});
    EXPECT_FLOAT_EQ(skillOfSkill.changes[0], -2.0f);
    owner.addHp(1.0f);
    EXPECT_EQ(skill.calls.size(), 1u) << "a gain of health is not passed on";
}

TEST(GameBodyTest, SkillsAddToTheOwnersArmourAndDamage) {
    CreatureDef def(0.5f, 0.5f, CreatureType::Creature, tableWithHealth(10));
    RecordingBody owner(&def, nullptr), skill(&def, nullptr);
    owner.setOwnArmor(values({{"k", {1, 2}}}));
    skill.setOwnArmor(values({{"k", {3, 0.5f}}, {"j", {1, 1}}}));
    owner.addGameBody(&skill);
    // First values add and second values multiply: k becomes 1 + 3 = 4 and 2 * 0.5 = 1. Kind j,
    // which the owner lacks, is taken over from the skill.
    GameValuesMap armor = owner.getArmor();
    EXPECT_EQ(armor.get("k"), GameValue(4, 1));
    EXPECT_EQ(armor.get("j"), GameValue(1, 1));
    owner.setState(GameState::Active);
    owner.attackWithDamage(values({{"k", {10, 1}}}));
    // Armour k of 4 leaves 10 - 4 = 6. The j armour meets no j damage and counts as zero, so it
    // does not heal.
    EXPECT_FLOAT_EQ(owner.getHealthPoints(), 10.0f - 6.0f);
}

TEST(GameBodyTest, EndContactDispatchesByTheOtherKind) {
    HeroDef heroDef(0.5f, 0.5f, tableWithHealth(1));
    CreatureDef creatureDef(0.5f, 0.5f, CreatureType::Creature, tableWithHealth(1));
    StaticDef wallDef(1.0f, 1.0f);
    PureDef pureDef(1.0f, 1.0f);
    RecordingBody hero(&heroDef, nullptr), creature(&creatureDef, nullptr), wall(&wallDef, nullptr),
        pure(&pureDef, nullptr), heroSkill(&pureDef, nullptr), creatureSkill(&pureDef, nullptr);
    hero.addGameBody(&heroSkill);
    creature.addGameBody(&creatureSkill);
    hero.setState(GameState::Active);
    creature.setState(GameState::Active);

    // The argument's kind picks the callback on the receiver. Touching the pure body yields none,
    // which is why the hero's list below has two entries for three contacts.
    hero.endContact(&creature);
    hero.endContact(&wall);
    hero.endContact(&pure);
    creature.endContact(&hero);
    EXPECT_EQ(hero.calls, (std::vector<std::string>{"onCreature", "onStatic"}));
    EXPECT_EQ(heroSkill.calls, (std::vector<std::string>{"onCreature", "onStatic"}));
    EXPECT_EQ(creature.calls, std::vector<std::string>{"onPlayer"});
    EXPECT_TRUE(creatureSkill.calls.empty()) << "the hero's contact is not passed to skills";

    // Out of Active the same contact is ignored, so the creature's count stays at one.
    creature.setState(GameState::Busy);
    creature.endContact(&hero);
    EXPECT_EQ(creature.calls.size(), 1u);
}

TEST(GameBodyTest, AppearAndDisappearActOnlyInTheirState) {
    PureDef def(1.0f, 1.0f);
    RecordingBody body(&def, nullptr);
    // Both methods are called in both states, yet each callback is expected once. Disappear is
    // tried first in Idle, so if it worked there onDisappear would lead the list.
    body.setState(GameState::Idle);
    body.disappear();
    body.appear();
    body.setState(GameState::Active);
    body.appear();
    body.disappear();
    EXPECT_EQ(body.calls, (std::vector<std::string>{"onAppear", "onDisappear"}));
}

namespace {
// Counts its steps and its life.
class CountingAction : public BaseAction {
public:
    // The counter belongs to the test and has to outlive the action, whose destructor writes to
    // it.
    explicit CountingAction(int* alive) : alive_(alive) { ++*alive_; }
    ~CountingAction() override { --*alive_; }
    void step(float) override { ++steps; }
    // Never done, so the action stays current and its step count depends on the updates alone.
    bool isDone() const override { return false; }
    int steps = 0;

private:
    int* alive_;
};
} // namespace

TEST(GameBodyTest, OnlyTheLastActionSetInAFrameBecomesCurrent) {
    // Declared outside the block so that it can still be read once the body is gone; the final
    // zero shows that the body let go of the action it held.
    int alive = 0;
    {
        PhysicsFixture f;
        CreatureDef def(0.5f, 0.5f, CreatureType::Creature, tableWithHealth(1));
        auto body = f.make(def);
        auto* first = new CountingAction(&alive);
        auto* second = new CountingAction(&alive);
        body->setGameplayAction(first);
        body->setGameplayAction(second);
        // The test gives up the reference it got from new. The body has already swapped its
        // pending action for the second, so this was the last one and the object is deleted here.
        first->release();
        EXPECT_EQ(alive, 1) << "the first action was released";
        // From here the body alone keeps the second action alive, which is why the pointer may
        // still be read below.
        second->release();
        body->update(0.1f);
        EXPECT_EQ(second->steps, 0) << "adopted at this update, stepped from the next";
        body->update(0.1f);
        EXPECT_EQ(second->steps, 1);
    }
    EXPECT_EQ(alive, 0);
}

TEST(GameBodyTest, UpdateMovesTheSpriteToThePhysicsBody) {
    PhysicsFixture f;
    CreatureDef def(0.5f, 0.5f, CreatureType::Creature, tableWithHealth(1));
    def.box2dDef->setBox2dPoint(b2Vec2(1.0f, 2.0f));
    auto body = f.make(def);
    // Moves the Box2D body directly, past the GameBody's own setter, as a physics step would; the
    // update has to pick the new place up by itself.
    body->getPhysicsBody()->SetTransform(b2Vec2(3.0f, -4.0f), 0.0f);
    body->update(0.016f);
    EXPECT_EQ(f.sprite.position, b2Vec2(3.0f, -4.0f));
}

TEST(GameBodyTest, DisableThenEnableRestoresVelocityAndMask) {
    PhysicsFixture f;
    HeroDef def(0.5f, 0.5f, tableWithHealth(1));
    auto body = f.make(def);
    body->applyLinearImpulse(b2Vec2(3.0f, 4.0f));
    body->disableBox2d();
    b2Fixture* fixture = body->getPhysicsBody()->GetFixtureList();
    // While disabled the fixture keeps its category and has its mask narrowed to 16; enabling puts
    // back 12.
    EXPECT_EQ(fixture->GetFilterData().maskBits, 16);
    EXPECT_EQ(fixture->GetFilterData().categoryBits, 2);
    // An impulse given while disabled leaves no trace: the velocity from before the disabling
    // comes back.
    body->applyLinearImpulse(b2Vec2(-1.0f, 0.0f));
    body->enableBox2d();
    EXPECT_EQ(body->getBox2DVelocity(), b2Vec2(3.0f, 4.0f));
    EXPECT_EQ(fixture->GetFilterData().maskBits, 12);
    EXPECT_TRUE(body->isPhysicsEnabled());
}

TEST(GameBodyTest, VelocityChangeCoversTheFrame) {
    PhysicsFixture f;
    HeroDef def(0.5f, 0.5f, tableWithHealth(1));
    auto body = f.make(def);
    body->applyLinearImpulse(b2Vec2(1.0f, 0.0f));
    body->startUpdate();
    body->applyLinearImpulse(b2Vec2(1.0f, 5.0f));
    body->finishUpdate();
    // An impulse here replaces the velocity rather than adding to it: it goes from (1, 0) to (1,
    // 5), a change of (0, 5). Adding would have given (1, 5).
    EXPECT_EQ(body->getVelocityChange(), b2Vec2(0.0f, 5.0f));
}

TEST(GameBodyTest, QueueEmptiesAtTheNextBroadcast) {
    PureDef def(1.0f, 1.0f);
    RecordingBody body(&def, nullptr);
    body.addExternalAction([](AExternal*) {});
    EXPECT_EQ(body.getExternalActions().size(), 1u);
    // Starting and finishing a turn both empty the queue. The queued functions do nothing, so this
    // covers the emptying and not whether they run.
    body.startTurn();
    EXPECT_TRUE(body.getExternalActions().empty());
    body.addExternalAction([](AExternal*) {});
    body.finishTurn();
    EXPECT_TRUE(body.getExternalActions().empty());
}

TEST(GameBodyTest, MoveByReachesItsEndExactly) {
    PhysicsFixture f;
    CreatureDef def(0.5f, 0.5f, CreatureType::Creature, tableWithHealth(1));
    def.box2dDef->setBox2dPoint(b2Vec2(1.0f, 5.0f));
    auto body = f.make(def);
    B2MoveBy* move = B2MoveBy::create(0.3f, b2Vec2(0.0f, -1.0f));
    // The test steps the action by hand, outside any body, so it holds its own reference until the
    // release at the end.
    move->retain();
    move->startWithTarget(body.get());
    move->step(0.2f);
    EXPECT_FALSE(move->isDone());
    // The steps total 0.4 s for a move of 0.3 s. The overshoot is cut off, so y ends at 5 - 1 = 4
    // and not at about 3.67.
    move->step(0.2f);
    EXPECT_TRUE(move->isDone());
    EXPECT_EQ(body->getBox2DPosition(), b2Vec2(1.0f, 4.0f));
    move->release();
}

TEST(GameBodyTest, DefinitionGivesHealthLevelAndKinds) {
    BaseUpdatableDef table;
    // The first map of a row is the damage, read back below through getDamage; the 7 serves as
    // both current and maximum health.
    table.addProps(3.0f, Props(values({{"k", {2, 1}}}), GameValuesMap(), 7, {}, {}, ResDef()));
    table.setCurrentLevel(3.0f);
    CreatureDef def(1.0f, 0.5f, CreatureType::Boss, table);
    FakeSprite sprite;
    RecordingBody body(&def, &sprite);
    EXPECT_FLOAT_EQ(body.getHealthPoints(), 7.0f);
    EXPECT_FLOAT_EQ(body.getMaxHealthPoints(), 7.0f);
    EXPECT_EQ(body.getLevel(), 3);
    EXPECT_EQ(body.getType(), SpriteType::Creature);
    EXPECT_EQ(body.getSubType(), static_cast<int32_t>(CreatureType::Boss));
    EXPECT_EQ(body.getBox2DSize(), b2Vec2(1.0f, 0.5f));
    EXPECT_EQ(body.getDamage().get("k"), GameValue(2, 1));
    // A new body is not Active, so tests that hit one have to set the state themselves.
    EXPECT_EQ(body.getState(), GameState::Initial);
}
