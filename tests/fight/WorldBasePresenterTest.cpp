/*
 * Checks the body registry and the stepping of the physics world, then the angle and coordinate
 * helpers. The registry tests build a TestWorld on a FakeView, create bodies from definitions, and
 * read the result from the world's containers and from the sprites and layers the view kept. The
 * view is declared before the world because the world holds a pointer to it and must be destroyed
 * first.
 */
#include "FakeView.h"
#include "TestWorld.h"

#include "fight/AngleUtils.h"
#include "fight/CoorsUtils.h"
#include "fight/GameBody.h"

#include "data/PureDef.h"
#include "data/SkillDef.h"
#include "data/StaticDef.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <numbers>

namespace {
// Left, bottom, width and height: the arena spans x from -8 to 8 and y from -13.5 to 13.5, centred
// on the origin.
const engine::Rect kArena(-8.0f, -13.5f, 16.0f, 27.0f);
}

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
    // Sizes in physics units are half extents, so centre plus size is the upper edge: -11.75 + 2 =
    // -9.75.
    EXPECT_FLOAT_EQ(finish->getBox2DPosition().y + finish->getBox2DSize().y, -9.75f);

    std::vector<b2Vec2> walls;
    for (GameBody* body : world.getStatics())
        if (body->getSubType() == 1)
            walls.push_back(body->getBox2DPosition());
    // The walls lie outside the arena, the side ones centred 0.25 beyond x = ±8 and the others
    // 0.125 beyond y = ±13.5. Comparing whole vectors also fixes the order in which getStatics
    // yields them.
    EXPECT_EQ(walls, (std::vector<b2Vec2>{{-8.25f, 0.0f}, {8.25f, 0.0f}, {0.0f, -13.625f}, {0.0f, 13.625f}}));
    EXPECT_EQ(view.layers, (std::vector<std::string>{"game_layer", "game_layer", "game_layer", "game_layer",
                                                     "back_layer", "back_layer"}));
}

TEST(WorldBasePresenterTest, UnknownKindGivesNoBody) {
    FakeView view;
    TestWorld world(&view);
    SkillDef skill("not a skill");
    skill.subtype = 9;
    // A refused definition must leave no trace, so besides the null result all six containers have
    // to stay empty.
    EXPECT_EQ(world.createGameBody(&skill), nullptr);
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

    // The child outlives its owner here, so its link must be cleared or it would point at a
    // deleted body.
    world.deleteGameBody(owner, SpriteType::Static);
    EXPECT_EQ(child->getSuperGameBody(), nullptr);
    world.cleanLevel();
    EXPECT_TRUE(world.getStatics().empty());
    EXPECT_EQ(world.getPlayerFinish(), nullptr);
    // The decoration and the former child, which is filed on its own although it was added to an
    // owner.
    EXPECT_EQ(world.getPures().size(), 2u);
    EXPECT_EQ(world.getPures().count(decoration), 1u);
    EXPECT_EQ(world.getWorld()->GetBodyCount(), 0) << "pure bodies have no physics";
    int removed = 0;
    for (auto& sprite : view.sprites)
        removed += sprite->removeCalls;
    // Six sprites of the frame and one of the deleted wall; the two remaining pure bodies keep
    // theirs.
    EXPECT_EQ(removed, 7);
}

TEST(WorldBasePresenterTest, StepIsCutIntoFixedSubSteps) {
    FakeView view;
    TestWorld world(&view);
    b2World reference(b2Vec2(0.0f, 0.0f));
    auto addBody = [](b2World& w) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        // Damping makes the result depend on how the time is cut. Box2D divides the velocity by 1
        // + h * damping at each step: one step of 0.035 would leave about 4.525, while three of
        // 0.01 and one of 0.005 leave about 4.508.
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
    // The remainder is found by repeated subtraction and not written as 0.005f, because the
    // results are compared exactly and the rounding has to match.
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
    // Subtracting sub-steps from infinity would never bring it to zero, so such a time must be
    // turned away before any loop. The body moves at 1 unit per second, so a single step taken
    // would show in its position.
    world.worldStep(std::numeric_limits<float>::infinity(), 0.01f);
    world.worldStep(std::numeric_limits<float>::quiet_NaN(), 0.01f);
    world.worldStep(-1.0f, 0.01f);
    EXPECT_EQ(body->GetPosition(), b2Vec2(0.0f, 0.0f));
}

TEST(AngleUtilsTest, WrapsIntoZeroToTwoPi) {
    const float pi = std::numbers::pi_v<float>;
    EXPECT_NEAR(AngleUtils::rad0to2Pi(-pi / 2), 3 * pi / 2, 1e-5);
    // Zero comes out as a full turn, so the range excludes 0 and includes 2π.
    EXPECT_NEAR(AngleUtils::rad0to2Pi(0.0f), 2 * pi, 1e-5);
    EXPECT_NEAR(AngleUtils::rad0to2Pi(1.0f), 1.0f, 1e-6);
}

TEST(AngleUtilsTest, SnapsDownToOneOfHundredAndOneSteps) {
    struct Case {
        float angle, low, high, expected;
    } cases[] = {{1.0f, 0.0f, 2.0f, 1.0f},
                 {3.5f, 0.0f, 3.0f, 3.0f},
                 {7.0f, 0.0f, 2.0f, 0.7f},
                 {0.0f, 0.3f, 2.8415926f, 2.8415926f},
                 {1.0f, 0.3f, 2.8415926f, 0.3f + 0.025415926f * 27}};
    // A step is a hundredth of the range. 7.0 first wraps to about 0.717 and snaps down to 35
    // steps of 0.02, which is 0.7. Zero wraps to 2π, lies above the range and gives its upper end.
    // In the last case 0.7 / 0.025415926 is about 27.5, hence 27 steps.
    for (const Case& c : cases)
        EXPECT_NEAR(AngleUtils::angleToRange(c.angle, c.low, c.high), c.expected, 1e-5) << c.angle;
}

TEST(CoorsUtilsTest, ConvertsBetweenPhysicsAndScreen) {
    // The physics size is a half extent, so it is doubled as well as scaled: 1 * 2 * 100 = 200.
    EXPECT_EQ(CoorsUtils::getScreenSizeFromBox2D(b2Vec2(1.0f, 0.5f), 100.0f), engine::Size(200.0f, 100.0f));
    EXPECT_EQ(CoorsUtils::getBox2DSizeFromScreen(engine::Size(200.0f, 100.0f), 100.0f), b2Vec2(1.0f, 0.5f));
    // Here the scale is 10 and the offset (100, 200): 100 + 1 * 10 = 110 and 200 - 2 * 10 = 180.
    EXPECT_EQ(CoorsUtils::getScreenCoorsFromBox2D(b2Vec2(1.0f, -2.0f), 0.0f, 10.0f, 100.0f, 200.0f,
                                                  engine::Vec2::ZERO, true),
              engine::Vec2(110.0f, 180.0f));
    EXPECT_EQ(CoorsUtils::getBox2DCoorsFromScreen(engine::Vec2(110.0f, 180.0f), 10.0f, 100.0f, 200.0f),
              b2Vec2(1.0f, -2.0f));
    // An anchor added and then taken off unrotated leaves the point where it was.
    EXPECT_EQ(CoorsUtils::getScreenCoorsFromBox2D(b2Vec2(1.0f, 1.0f), 0.0f, 10.0f, 0.0f, 0.0f,
                                                  engine::Vec2(5.0f, 5.0f), true),
              engine::Vec2(10.0f, 10.0f));
}
