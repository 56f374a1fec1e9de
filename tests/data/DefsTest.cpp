/*
 * Builds definitions of game objects and checks the Box2D body and fixture settings they carry,
 * their sprite type and subtype, and the tables and maps they keep. A table of factories and
 * expected values drives the check of kinds one by one. The collision test then compares filters
 * in pairs, with no physics world involved. The remaining tests cover an unknown skill name, a
 * definition with no body, copying of the level table, and what happens when a key is added twice.
 * One helper supplies the level table that the rows and the copy test use.
 */
#include "data/BlobDef.h"
#include "data/CoinDef.h"
#include "data/CreatureDef.h"
#include "data/FinishCreatureDef.h"
#include "data/FinishDef.h"
#include "data/HeroDef.h"
#include "data/LootDef.h"
#include "data/PureDef.h"
#include "data/SkillDef.h"
#include "data/SplinterDef.h"
#include "data/StaticDef.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// One row of the table below. The rows are filled by position, so a field moved or inserted here
// shifts the values in the rows. category and mask are Box2D filter bits, and hasTable says
// whether updatableDef must be set or null.
struct Expected {
    const char* what;
    std::function<std::unique_ptr<BaseDef>()> make;
    SpriteType spriteType;
    int32_t subtype;
    b2Shape::Type shape;
    b2BodyType bodyType;
    uint16_t category;
    uint16_t mask;
    bool sensor;
    bool hasTable;
};

// The value 12 is what the table test reads back for level 1, which shows that the table given to
// a constructor reached the definition. Change it here and the check in that test has to follow.
BaseUpdatableDef tableWithLevel1() {
    BaseUpdatableDef t;
    Props p(false);
    p.healthPoints = 12;
    t.addProps(1, p);
    return t;
}

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. Each row holds a factory instead of an object because a definition is handed out as
// a unique_ptr, and every call of make gives a new one. Masks are sums of category bits: 12 is 8 +
// 4, and 10 is 8 + 2.
const std::vector<Expected>& kinds() {
    static const std::vector<Expected> table = {
        {"blob", [] { return std::make_unique<BlobDef>(1, 1, tableWithLevel1()); }, SpriteType::Creature, 1,
         b2Shape::e_polygon, b2_staticBody, 4, 2, false, true},
        {"creature",
         [] { return std::make_unique<CreatureDef>(1, 1, CreatureType::Boss, tableWithLevel1()); },
         SpriteType::Creature, 5, b2Shape::e_polygon, b2_staticBody, 4, 2, false, true},
        {"splinter", [] { return std::make_unique<SplinterDef>(1, tableWithLevel1()); }, SpriteType::Creature,
         3, b2Shape::e_circle, b2_dynamicBody, 2, 12, false, true},
        {"coin", [] { return std::make_unique<CoinDef>(1, CreatureType::Coin); }, SpriteType::Creature, 4,
         b2Shape::e_circle, b2_dynamicBody, 4, 2, true, false},
        {"hero", [] { return std::make_unique<HeroDef>(1, 1, tableWithLevel1()); }, SpriteType::Hero, 0,
         b2Shape::e_polygon, b2_dynamicBody, 2, 12, false, true},
        {"loot", [] { return std::make_unique<LootDef>(1, LootType::Hp); }, SpriteType::Loot, 1,
         b2Shape::e_circle, b2_dynamicBody, 4, 2, true, false},
        {"skill", [] { return std::make_unique<SkillDef>("spawn"); }, SpriteType::Skill, 5, b2Shape::e_circle,
         b2_staticBody, 16, 16, false, false},
        {"wall", [] { return std::make_unique<StaticDef>(1, 1); }, SpriteType::Static, 1, b2Shape::e_polygon,
         b2_staticBody, 8, 10, false, false},
        {"finish", [] { return std::make_unique<FinishDef>(1, 1); }, SpriteType::Static, 2,
         b2Shape::e_polygon, b2_staticBody, 8, 2, true, false},
        {"finish_creature", [] { return std::make_unique<FinishCreatureDef>(1, 1); }, SpriteType::Static, 3,
         b2Shape::e_polygon, b2_staticBody, 8, 16, true, false},
    };
    return table;
}

TEST(Defs, EachKindHasItsShapeAndFilter) {
    for (const Expected& e : kinds()) {
        std::unique_ptr<BaseDef> def = e.make();
        SCOPED_TRACE(e.what);
        EXPECT_EQ(def->spriteType, e.spriteType);
        EXPECT_EQ(def->subtype, e.subtype);
        // A fatal check, since the lines below go through this pointer. A failure ends the test,
        // so later rows are not looked at, and the trace set above names the kind that failed.
        ASSERT_NE(def->box2dDef, nullptr);
        const b2FixtureDef& f = def->box2dDef->getFixtureDef();
        ASSERT_NE(f.shape, nullptr);
        EXPECT_EQ(f.shape->GetType(), e.shape);
        EXPECT_EQ(def->box2dDef->getBodyDef().type, e.bodyType);
        EXPECT_EQ(f.filter.categoryBits, e.category);
        EXPECT_EQ(f.filter.maskBits, e.mask);
        EXPECT_EQ(f.isSensor, e.sensor);
        if (e.hasTable) {
            ASSERT_NE(def->updatableDef, nullptr);
            EXPECT_EQ(def->updatableDef->getPropsForLevel(1).healthPoints, 12);
        } else {
            EXPECT_EQ(def->updatableDef, nullptr);
        }
    }
}

// Box2D's rule: each fixture's mask holds the other's category.
bool meet(const BaseDef& a, const BaseDef& b) {
    const b2Filter& fa = a.box2dDef->getFixtureDef().filter;
    const b2Filter& fb = b.box2dDef->getFixtureDef().filter;
    // Both directions must hold. Hero (2, mask 12) and coin (4, mask 2) meet: 12 & 4 is 4 and 2 &
    // 2 is 2. Creature (4, mask 2) and wall (8, mask 10) do not, as 2 & 8 is 0.
    return (fa.maskBits & fb.categoryBits) != 0 && (fb.maskBits & fa.categoryBits) != 0;
}

TEST(Defs, WhoMeetsWhom) {
    HeroDef hero(1, 1);
    SplinterDef splinter(1);
    CreatureDef creature(1, 1, CreatureType::Creature);
    CoinDef coin(1, CreatureType::Coin);
    StaticDef wall(1, 1);
    FinishDef finish(1, 1);
    FinishCreatureDef finishCreature(1, 1);
    SkillDef skillA("const"), skillB("rand");
    EXPECT_TRUE(meet(hero, creature));
    EXPECT_TRUE(meet(hero, coin));
    EXPECT_TRUE(meet(hero, wall));
    EXPECT_TRUE(meet(hero, finish));
    EXPECT_TRUE(meet(splinter, creature));
    EXPECT_FALSE(meet(hero, splinter));
    EXPECT_FALSE(meet(creature, coin));
    EXPECT_FALSE(meet(creature, wall));
    EXPECT_TRUE(meet(skillA, skillB));
    EXPECT_FALSE(meet(skillA, hero));
    // The skill is the one-sided case: the finish's mask 16 holds the skill's category 16, but the
    // skill's mask 16 does not hold the finish's 8. The list type is spelled out because the
    // pointers have different types and none could be deduced from the braces.
    for (const BaseDef* d : std::initializer_list<const BaseDef*>{&hero, &creature, &wall, &skillA})
        EXPECT_FALSE(meet(finishCreature, *d));
}

TEST(Defs, SkillOfUnknownTypeStillHasShapeAndBits) {
    // A name that is no skill type gives subtype 0, yet the body definition is still made, with
    // size 0 by 0 and category 16.
    SkillDef s("teleport");
    EXPECT_EQ(s.subtype, 0);
    ASSERT_NE(s.box2dDef, nullptr);
    EXPECT_EQ(s.box2dDef->getBox2dSize(), b2Vec2(0, 0));
    EXPECT_EQ(s.box2dDef->getFixtureDef().filter.categoryBits, 16);
}

TEST(Defs, PureHasNoShape) {
    PureDef p(3, 4);
    EXPECT_EQ(p.spriteType, SpriteType::Pure);
    EXPECT_EQ(p.subtype, 0);
    EXPECT_EQ(p.box2dDef, nullptr);
    EXPECT_EQ(p.updatableDef, nullptr);
    EXPECT_EQ(p.spriteDef, nullptr);
}

TEST(Defs, TableIsCopied) {
    BaseUpdatableDef t = tableWithLevel1();
    BlobDef blob(1, 1, t);
    t.addProps(2, Props(false));
    // Level 2 was added to t after blob was built, so blob must still answer with the stub that
    // stands for a level it lacks.
    EXPECT_TRUE(blob.updatableDef->getPropsForLevel(2).isStub);
}

TEST(Defs, SubDefsReplaceOneByOneAndKeepOnMerge) {
    BaseDef d;
    d.addSubDef("a", std::make_unique<StaticDef>(1, 1));
    // Adding a single definition under a used key replaces the old one: the wall's subtype 1 gives
    // way to the finish's 2.
    d.addSubDef("a", std::make_unique<FinishDef>(1, 1));
    EXPECT_EQ(d.subDefs.at("a")->subtype, 2);
    std::map<std::string, std::unique_ptr<BaseDef>> more;
    more["a"] = std::make_unique<StaticDef>(1, 1);
    more["b"] = std::make_unique<StaticDef>(1, 1);
    // Merging a whole map goes the other way: the key "a" already there keeps its finish, and only
    // the new key "b" comes in.
    d.addSubDefs(std::move(more));
    EXPECT_EQ(d.subDefs.at("a")->subtype, 2);
    EXPECT_EQ(d.subDefs.at("b")->subtype, 1);
}

TEST(Defs, HeroAndLootExtras) {
    HeroDef hero(1, 1);
    hero.addSkill("shield", 2);
    // For skill numbers and levels the first value stays: 2 is not replaced by 5, nor 0.5 by 0.9.
    hero.addSkill("shield", 5);
    hero.addLevel(1, 0.5f);
    hero.addLevel(1, 0.9f);
    // Without a number the id goes into the skills list, not into skillNumbers.
    hero.addSkill("skill_uid");
    EXPECT_EQ(hero.skillNumbers.at("shield"), 2);
    EXPECT_EQ(hero.levels.at(1), 0.5f);
    EXPECT_EQ(hero.skills, std::vector<std::string>{"skill_uid"});

    LootDef loot(1, LootType::Hp);
    // A loot keeps its skill ids in lootSkills, and the skills list stays empty.
    loot.addSkill("heal");
    EXPECT_EQ(loot.lootSkills, std::vector<std::string>{"heal"});
    EXPECT_TRUE(loot.skills.empty());
}

} // namespace
