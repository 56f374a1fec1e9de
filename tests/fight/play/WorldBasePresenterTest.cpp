/*
 * Tests the base of the fight world through a TestWorld that draws on a FakeView: how it builds
 * the frame, makes bodies from definitions and files them in a set for their kind, deletes them,
 * and cuts time into physics steps. Each test builds its view before its world, because the world
 * is given the view's address and must be destroyed first. The checks compare the world's sets
 * with what the view recorded, so a body and its picture have to come and go together.
 */
#include "fight/FakeView.h"
#include "fight/TestWorld.h"
#include "support/LogCapture.h"

#include "fight/bodies/GameBodyBoss.h"
#include "fight/bodies/GameBodyCoin.h"
#include "fight/bodies/GameBodyHp.h"
#include "fight/bodies/GameBodyPlayer.h"
#include "fight/bodies/GameBodySplinter.h"
#include "fight/bodies/PhysicsSpriteBlob.h"
#include "fight/bodies/PhysicsSpriteCreature.h"
#include "fight/bodies/skills/ComplexSkill.h"
#include "fight/bodies/skills/ConstantSkill.h"
#include "fight/bodies/skills/HpSkill.h"
#include "fight/bodies/skills/OnDestroyHpSkill.h"
#include "fight/bodies/skills/RandomSkill.h"
#include "fight/bodies/skills/SpawnBaseSkill.h"
#include "fight/bodies/skills/TempSkill.h"
#include "fight/core/GameBody.h"
#include "fight/core/PhysicsSpritePure.h"
#include "fight/core/PhysicsSpriteStatic.h"

#include "data/BlobDef.h"
#include "data/CoinDef.h"
#include "data/CreatureDef.h"
#include "data/HeroDef.h"
#include "data/LootDef.h"
#include "data/PureDef.h"
#include "data/SkillDef.h"
#include "data/SplinterDef.h"
#include "data/StaticDef.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {
// Corner and size in world units: x runs from -8 to 8 and y from -13.5 to 13.5, with the centre at
// the origin. The expected wall centres lie just outside it, at -8 - 0.25 = -8.25 and at -13.5 -
// 0.125 = -13.625.
const engine::Rect kArena(-8.0f, -13.5f, 16.0f, 27.0f);

// Uses a dynamic_cast, so a class derived from T also passes and a null body gives false.
template <typename T> bool isA(GameBody* body) {
    return dynamic_cast<T*>(body) != nullptr;
}
} // namespace

TEST(WorldBasePresenterTest, FrameIsFourWallsAndTwoFinishLines) {
    FakeView view;
    TestWorld world(&view);
    world.createFrame(kArena);
    EXPECT_EQ(world.getStatics().size(), 6u);
    ASSERT_NE(world.getPlayerFinish(), nullptr);
    ASSERT_NE(world.getCreatureFinish(), nullptr);
    EXPECT_EQ(world.getStatics().count(world.getPlayerFinish()), 1u);
    EXPECT_EQ(world.getPlayerFinish()->getBox2DPosition(), b2Vec2(0.0f, -13.25f));
    EXPECT_EQ(world.getCreatureFinish()->getBox2DPosition(), b2Vec2(0.0f, -11.75f));
    GameBody* finish = world.getCreatureFinish();
    // The whole size is added to the position, so the height must come out as 2: -11.75 + 2 =
    // -9.75.
    EXPECT_FLOAT_EQ(finish->getBox2DPosition().y + finish->getBox2DSize().y, -9.75f);

    std::vector<b2Vec2> walls;
    for (GameBody* body : world.getStatics())
        if (body->getSubType() == 1)
            walls.push_back(body->getBox2DPosition());
    // Vectors compare in order, so the set has to hand the walls out as left, right, bottom, top;
    // subtype 1 keeps the two finish lines out of the list.
    EXPECT_EQ(walls, (std::vector<b2Vec2>{{-8.25f, 0.0f}, {8.25f, 0.0f}, {0.0f, -13.625f}, {0.0f, 13.625f}}));
    EXPECT_EQ(view.layers, (std::vector<std::string>{"game_layer", "game_layer", "game_layer", "game_layer",
                                                     "back_layer", "back_layer"}));
}

TEST(WorldBasePresenterTest, UnknownKindGivesNoBody) {
    FakeView view;
    TestWorld world(&view);
    SkillDef skill("not a skill");
    skill.subtype = 9;
    EXPECT_EQ(world.createGameBody(&skill), nullptr);
    // A sprite is made even though the kind turns out to be unknown, so the refusal has to take it
    // down again, once.
    ASSERT_EQ(view.sprites.size(), 1u);
    EXPECT_EQ(view.sprites.back()->removeCalls, 1) << "the picture made for it leaves the screen";
    for (SpriteType type : {SpriteType::Pure, SpriteType::Hero, SpriteType::Creature, SpriteType::Static,
                            SpriteType::Loot, SpriteType::Skill})
        EXPECT_TRUE(world.getConainer(type).empty());
}

TEST(WorldBasePresenterTest, CleanLevelKeepsThePuresAndDeletingUnlinksSkills) {
    FakeView view;
    TestWorld world(&view);
    world.createFrame(kArena);
    PureDef pure(1.0f, 1.0f);
    GameBody* decoration = world.createGameBody(&pure);
    StaticDef wall(1.0f, 1.0f);
    wall.spriteType = SpriteType::Static;
    GameBody* owner = world.createGameBody(&wall);
    PureDef childDef(1.0f, 1.0f);
    GameBody* child = world.addGameBody(owner, &childDef);
    EXPECT_EQ(child->getSuperGameBody(), owner);

    // The child outlives its owner here. Its link must be cleared when the owner goes, or it would
    // point at a body that no longer exists.
    world.deleteGameBody(owner, SpriteType::Static);
    EXPECT_EQ(child->getSuperGameBody(), nullptr);
    world.cleanLevel();
    EXPECT_TRUE(world.getStatics().empty());
    EXPECT_EQ(world.getPlayerFinish(), nullptr);
    // The two left are the decoration and the child, which was filed as a pure body of its own
    // although it had an owner.
    EXPECT_EQ(world.getPures().size(), 2u);
    EXPECT_EQ(world.getPures().count(decoration), 1u);
    EXPECT_EQ(world.getWorld()->GetBodyCount(), 0) << "pure bodies have no physics";
    int removed = 0;
    for (auto& sprite : view.sprites)
        removed += sprite->removeCalls;
    // Seven pictures go: the six of the frame and the owner's. The two pure bodies keep theirs.
    EXPECT_EQ(removed, 7);
}

TEST(WorldBasePresenterTest, StepIsCutIntoFixedSubSteps) {
    FakeView view;
    TestWorld world(&view);
    b2World reference(b2Vec2(0.0f, 0.0f));
    // Box2D applies damping once per step, so one step of 0.035 s would end at another speed than
    // several short ones. Without damping the two bodies could agree however the time was cut.
    auto addBody = [](b2World& w) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.linearDamping = 3.0f;
        def.linearVelocity.Set(5.0f, 0.0f);
        b2Body* body = w.CreateBody(&def);
        b2CircleShape circle;
        circle.m_radius = 0.5f;
        body->CreateFixture(&circle, 1.0f);
        return body;
    };
    b2Body* stepped = addBody(*world.getWorld());
    b2Body* expected = addBody(reference);
    world.worldStep(0.035f, 0.01f);
    // 0.035 s in slices of 0.01 s is three whole slices and a rest of about 0.005 s. The rest is
    // written as repeated subtraction to get the same float rounding as taking slices off one by
    // one, since the results are compared exactly. The iteration counts, 8 and 1, must match as
    // well.
    for (float h : {0.01f, 0.01f, 0.01f, 0.035f - 0.01f - 0.01f - 0.01f})
        reference.Step(h, 8, 1);
    EXPECT_EQ(stepped->GetPosition(), expected->GetPosition());
    EXPECT_EQ(stepped->GetLinearVelocity(), expected->GetLinearVelocity());
}

TEST(WorldBasePresenterTest, FrameTimeThatIsNotFiniteStepsNothing) {
    FakeView view;
    TestWorld world(&view);
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.linearVelocity.Set(1.0f, 0.0f);
    b2Body* body = world.getWorld()->CreateBody(&def);
    // Taking slices off an infinite time would never use it up. The body moves at 1 unit per
    // second, so a step of any length would show as a shift from the origin.
    world.worldStep(std::numeric_limits<float>::infinity(), 0.01f);
    world.worldStep(std::numeric_limits<float>::quiet_NaN(), 0.01f);
    world.worldStep(-1.0f, 0.01f);
    EXPECT_EQ(body->GetPosition(), b2Vec2(0.0f, 0.0f));
}

TEST(WorldBasePresenterTest, FactoryPicksTheBodyClassByKindAndFilesItInItsKindsSet) {
    FakeView view;
    TestWorld world(&view);
    struct Case {
        const char* name;
        std::unique_ptr<BaseDef> def;
        std::function<bool(GameBody*)> isExpectedClass; // none: no body is made
    };
    // The cases share one world and one view, so the sets grow from case to case and each check is
    // made against the size before its own call.
    std::vector<Case> cases;
    cases.push_back({"pure", std::make_unique<PureDef>(1.0f, 1.0f), isA<PhysicsSpritePure>});
    cases.push_back({"hero", std::make_unique<HeroDef>(0.5f, 0.5f), isA<GameBodyPlayer>});
    cases.push_back({"blob", std::make_unique<BlobDef>(0.5f, 0.5f), isA<PhysicsSpriteBlob>});
    cases.push_back({"creature", std::make_unique<CreatureDef>(0.5f, 0.5f, CreatureType::Creature),
                     isA<PhysicsSpriteCreature>});
    cases.push_back({"splinter", std::make_unique<SplinterDef>(0.2f), isA<GameBodySplinter>});
    cases.push_back({"coin", std::make_unique<CoinDef>(0.5f, CreatureType::Coin), isA<GameBodyCoin>});
    cases.push_back(
        {"boss", std::make_unique<CreatureDef>(1.0f, 1.0f, CreatureType::Boss), isA<GameBodyBoss>});
    // An empty function marks a definition that must be refused: here the creature type is
    // undefined, further down the definition has no kind, or the loot type has no body class.
    cases.push_back({"unknown creature", std::make_unique<CreatureDef>(0.5f, 0.5f, CreatureType::Undef), {}});
    cases.push_back({"wall", std::make_unique<StaticDef>(1.0f, 1.0f), isA<PhysicsSpriteStatic>});
    cases.push_back({"no kind", std::make_unique<BaseDef>(), {}});
    cases.push_back({"hp loot", std::make_unique<LootDef>(0.5f, LootType::Hp), isA<GameBodyHp>});
    cases.push_back({"helmet loot", std::make_unique<LootDef>(0.5f, LootType::Helmet), {}});
    cases.push_back({"const", std::make_unique<SkillDef>("const"), isA<ConstantSkill>});
    cases.push_back({"rand", std::make_unique<SkillDef>("rand"), isA<RandomSkill>});
    cases.push_back({"temp", std::make_unique<SkillDef>("temp"), isA<TempPropsSkill>});
    cases.push_back({"complex", std::make_unique<SkillDef>("complex"), isA<ComplexSkill>});
    cases.push_back({"spawn", std::make_unique<SkillDef>("spawn"), isA<SpawnDropsSkill>});
    cases.push_back({"small_spawn", std::make_unique<SkillDef>("small_spawn"), isA<SpawnSmallDropsSkill>});
    cases.push_back({"hp_spawn", std::make_unique<SkillDef>("hp_spawn"), isA<HpSkill>});
    cases.push_back(
        {"ondestroy_hp_spawn", std::make_unique<SkillDef>("ondestroy_hp_spawn"), isA<OnDestroyHpSkill>});

    for (const Case& c : cases) {
        const SpriteType type = c.def->spriteType;
        const size_t before = world.getConainer(type).size();
        // Made anew for each case, so the lines counted below belong to this definition alone.
        testkit::LogCapture log;
        GameBody* body = world.createGameBody(c.def.get());
        if (!c.isExpectedClass) {
            EXPECT_EQ(body, nullptr) << c.name;
            EXPECT_EQ(view.sprites.back()->removeCalls, 1) << c.name;
            EXPECT_EQ(world.getConainer(type).size(), before) << c.name;
            ASSERT_EQ(log.lines().size(), 1u) << c.name;
            // rfind from position 0 can match only at the start, so this is a test for the prefix.
            EXPECT_EQ(log.lines()[0].rfind("bodies: ", 0), 0u) << log.text();
            EXPECT_NE(log.lines()[0].find("; it is left out"), std::string::npos) << log.text();
            continue;
        }
        EXPECT_TRUE(log.lines().empty()) << log.text();
        ASSERT_NE(body, nullptr) << c.name;
        EXPECT_TRUE(c.isExpectedClass(body)) << c.name;
        EXPECT_EQ(world.getConainer(type).count(body), 1u) << c.name << " is filed in its kind's set";
        EXPECT_EQ(world.getConainer(type).size(), before + 1) << c.name;
    }
    // Blob, creature, splinter, coin and boss make five; the refused creature is not among them.
    EXPECT_EQ(world.getCreatures().size(), 5u) << "splinters and coins are creatures";
}
