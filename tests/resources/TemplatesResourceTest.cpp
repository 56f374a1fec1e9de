/*
 * Checks how JSON templates become game definitions: text is loaded from a string or a file, and
 * create() then builds a new definition from a sprite kind and a uid. Most tests share one large
 * text that mixes good templates with malformed and unknown ones, so a single load covers both
 * what is built and what is skipped. The later tests cover broken text and the way a resource name
 * is turned into a path below GameObjects.
 */
#include "resources/TemplatesResource.h"

#include "data/CircleBox2dDef.h"
#include "data/CoinDef.h"
#include "data/CreatureType.h"
#include "data/HeroType.h"
#include "data/LootDef.h"
#include "data/SkillType.h"
#include "data/StaticType.h"
#include "resources/FileSystem.h"

#include "ResourceFolders.h"
#include "engine/files/FileUtils.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

// One template of every kind and subtype, plus the odd ones the rules single out.
const char* const kTemplates = R"({
  "heroes": [
    {"uid": "hero1", "type": "hero", "subtype": "basic", "name": "Barrel", "description": "d1", "layer": "game_layer",
     "width": 0.6, "height": 0.7,
     "artPacks": {"gameplay": {"main": {"img": "heroes/b/main.png"}}},
     "levelProps": [{"level": 0, "damage": {"hit": 10}, "price": {"coins": 0}},
                    {"level": 1, "damage": {"hit": 12}, "price": {"coins": 10}}],
     "skills": {"skill_x": 2, "skill_y": "no"}, "levels": {"1": 0.5, "x": 1, "2": "no", "3": 7}},
    {"uid": "hero0", "subtype": "comingsoon"},
    "not a template",
    {"name": "no uid"},
    {"uid": 12}
  ],
  "creatures": [
    {"uid": "blob_1x1", "subtype": "blob", "name": "ignored", "width": 0.5, "height": 0.5, "minHeroLevel": 2,
     "skills": ["skill_const", 4], "levelProps": [{"level": 0, "healthPoints": 10}]},
    {"uid": "creature_2x2", "subtype": "creature", "width": 1, "height": 1.5},
    {"uid": "boss_3x3", "subtype": "boss", "width": 1.5, "height": 1.5, "minHeroLevel": 1.5},
    {"uid": "splinter_1", "subtype": "splinter", "width": 0.5, "height": 3},
    {"uid": "coin_1", "subtype": "coin", "width": 0.8, "height": 0.8},
    {"uid": "ghost", "subtype": "ghost", "width": 1, "height": 1},
    {"uid": "twice", "subtype": "blob", "width": 1, "height": 1, "description": "first"},
    {"uid": "twice", "subtype": "coin", "width": 2}
  ],
  "loots": [
    {"uid": "hp_1", "subtype": "hp", "name": "Health", "width": 4, "height": 2, "minHeroLevel": 3,
     "skills": ["skill_hp"], "levelProps": [{"level": 0, "healthPoints": 1}]},
    {"uid": "odd_loot", "subtype": "potion", "width": 1, "height": 1}
  ],
  "skills": [
    {"uid": "skill_temp", "subtype": "temp", "name": "Stone", "layer": "front_layer", "width": 9,
     "levelProps": [{"level": 0, "additionalProps": {"turns": 2}}]},
    {"uid": "skill_bare", "subtype": "teleport"}
  ],
  "statics": [
    {"uid": "wall", "subtype": "wall", "width": 2, "height": 0.5, "artPacks": {"gameplay": {"main": {"img": "w.png"}}}},
    {"uid": "finish", "subtype": "finish", "width": 8, "height": 0.25},
    {"uid": "finish_creature", "subtype": "finish_creature", "width": 8, "height": 2},
    {"uid": "rock", "subtype": "rock", "width": 1, "height": 1}
  ],
  "pures": [{"uid": "tree"}]
})";

// Returned by value, so a test can change or reload its templates without touching those of
// another test.
TemplatesResource loaded(const std::string& text = kTemplates) {
    TemplatesResource t;
    t.loadFromString(text);
    return t;
}

// Definitions of every sprite kind hold their subtype as a plain number, so the kind's own enum
// value is converted before it is compared.
int32_t sub(auto e) {
    return static_cast<int32_t>(e);
}

TEST(TemplatesResource, HeroFromTemplate) {
    auto def = loaded().create(SpriteType::Hero, "hero1");
    ASSERT_NE(def, nullptr);
    // create() returns a pointer to the common base; skillNumbers and levels are reached through
    // HeroDef.
    auto* hero = dynamic_cast<HeroDef*>(def.get());
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->spriteType, SpriteType::Hero);
    EXPECT_EQ(hero->subtype, sub(HeroType::Basic));
    EXPECT_EQ(hero->uid, "hero1");
    EXPECT_EQ(hero->name, "Barrel");
    EXPECT_EQ(hero->description, "d1");
    EXPECT_EQ(hero->layer, "game_layer");
    EXPECT_EQ(hero->box2dDef->getBox2dSize(), b2Vec2(0.6f, 0.7f));
    EXPECT_EQ(hero->box2dDef->getBodyDef().type, b2_dynamicBody);
    EXPECT_EQ(hero->updatableDef->getPropsForLevel(1).price.coins, 10.0f);
    // A bare number in "damage" is the sum with a multiplier of 1, so 10 becomes GameValue(10, 1).
    EXPECT_EQ(hero->updatableDef->getPropsForLevel(0).damage.get("hit"), GameValue(10, 1));
    ASSERT_NE(hero->spriteDef, nullptr);
    EXPECT_EQ(hero->spriteDef->getImageFromArtPack("gameplay", "main"), "heroes/b/main.png");
    // "skill_y" is dropped because its value is text and not a number.
    EXPECT_EQ(hero->skillNumbers, (std::map<std::string, int32_t>{{"skill_x", 2}}));
    // An entry needs an integer as its key and a number as its value. "1": 0.5 and "3": 7 pass,
    // "x" fails on the key and "2": "no" on the value.
    EXPECT_EQ(hero->levels, (std::map<int32_t, float>{{1, 0.5f}, {3, 7.0f}}));
}

// hero0 has nothing but a uid and a subtype. A hero without art packs has a null spriteDef, which
// code that draws heroes has to expect.
TEST(TemplatesResource, HeroWithoutLevelsOrArt) {
    auto def = loaded().create(SpriteType::Hero, "hero0");
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->subtype, sub(HeroType::Comingsoon));
    EXPECT_EQ(def->spriteDef, nullptr);
    // Always a table to ask, even an empty one.
    ASSERT_NE(def->updatableDef, nullptr);
    // isStub marks the props handed out for a level that the table does not hold.
    EXPECT_TRUE(def->updatableDef->getPropsForLevel(0).isStub);
}

// The subtype alone picks the shape and whether the body is a sensor; the templates say nothing
// about either.
TEST(TemplatesResource, CreaturesOfEverySubtype) {
    struct Case {
        const char* uid;
        CreatureType subtype;
        b2Shape::Type shape;
        // Width and height for a polygon, but the radius twice for a circle: coin_1 is 0.8 wide
        // and gives 0.4, 0.4.
        b2Vec2 size;
        bool sensor;
    };
    const Case cases[] = {
        {"blob_1x1", CreatureType::Blob, b2Shape::e_polygon, {0.5f, 0.5f}, false},
        {"creature_2x2", CreatureType::Creature, b2Shape::e_polygon, {1.0f, 1.5f}, false},
        {"boss_3x3", CreatureType::Boss, b2Shape::e_polygon, {1.5f, 1.5f}, false},
        {"splinter_1",
         CreatureType::Splinter,
         b2Shape::e_circle,
         {0.25f, 0.25f},
         false}, // width is the diameter
        {"coin_1", CreatureType::Coin, b2Shape::e_circle, {0.4f, 0.4f}, true},
    };
    TemplatesResource t = loaded();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uid);
        auto def = t.create(SpriteType::Creature, c.uid);
        ASSERT_NE(def, nullptr);
        EXPECT_EQ(def->spriteType, SpriteType::Creature);
        EXPECT_EQ(def->subtype, sub(c.subtype));
        EXPECT_EQ(def->box2dDef->getFixtureDef().shape->GetType(), c.shape);
        EXPECT_EQ(def->box2dDef->getBox2dSize(), c.size);
        EXPECT_EQ(def->box2dDef->getFixtureDef().isSensor, c.sensor);
        // The blob's template does carry a "name", with the text "ignored", and it has no effect.
        EXPECT_EQ(def->name, c.uid); // a creature's name is its uid
        ASSERT_NE(def->updatableDef, nullptr);
        // None of these templates has art packs, yet a creature still gets a sprite definition,
        // unlike a hero.
        ASSERT_NE(def->spriteDef, nullptr);
    }
    EXPECT_NE(dynamic_cast<CoinDef*>(t.create(SpriteType::Creature, "coin_1").get()), nullptr);
}

TEST(TemplatesResource, CreatureExtras) {
    TemplatesResource t = loaded();
    auto blob = t.create(SpriteType::Creature, "blob_1x1");
    EXPECT_EQ(blob->minHeroLevel, 2);
    // The 4 in the template's list is not a string and is left out.
    EXPECT_EQ(blob->skills, std::vector<std::string>{"skill_const"});
    EXPECT_EQ(blob->updatableDef->getPropsForLevel(0).healthPoints, 10);
    EXPECT_EQ(t.create(SpriteType::Creature, "boss_3x3")->minHeroLevel, 0); // 1.5 is not an integer
}

TEST(TemplatesResource, CoinWithoutLevelsHasAnEmptyTable) {
    auto coin = loaded().create(SpriteType::Creature, "coin_1");
    ASSERT_NE(coin->updatableDef, nullptr);
    // getProps() answers for the current level, so the level is set first. The template has no
    // "levelProps", hence the stub.
    coin->updatableDef->setCurrentLevel(0);
    EXPECT_TRUE(coin->updatableDef->getProps().isStub);
}

// The template itself is well formed and has a uid; only its subtype is unknown. Callers must
// therefore be ready for null even when the uid exists.
TEST(TemplatesResource, UnknownCreatureSubtypeGivesNothing) {
    EXPECT_EQ(loaded().create(SpriteType::Creature, "ghost"), nullptr);
}

// The first "twice" is a blob with a description, the second a coin without one. An empty
// description shows that the two are not merged field by field.
TEST(TemplatesResource, LaterTemplateReplacesEarlierCompletely) {
    auto def = loaded().create(SpriteType::Creature, "twice");
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->subtype, sub(CreatureType::Coin));
    EXPECT_EQ(def->description, "");
}

TEST(TemplatesResource, LootFromTemplate) {
    TemplatesResource t = loaded();
    auto def = t.create(SpriteType::Loot, "hp_1");
    auto* loot = dynamic_cast<LootDef*>(def.get());
    ASSERT_NE(loot, nullptr);
    EXPECT_EQ(loot->subtype, sub(LootType::Hp));
    EXPECT_EQ(loot->name, "Health");
    EXPECT_EQ(loot->lootMinHeroLevel, 3);
    EXPECT_EQ(loot->lootSkills, std::vector<std::string>{"skill_hp"});
    // The template is 4 wide and 2 high. The smaller side is the diameter, so the radius is 2 / 2
    // = 1.
    EXPECT_FLOAT_EQ(static_cast<CircleBox2dDef*>(loot->box2dDef.get())->getRadius(),
                    1.0f); // diameter min(4, 2)
    EXPECT_TRUE(loot->box2dDef->getFixtureDef().isSensor);
    ASSERT_NE(loot->updatableDef, nullptr);
    ASSERT_NE(loot->spriteDef, nullptr);

    // An unknown loot subtype is handled differently from an unknown creature one: a definition is
    // still made, with subtype 0. Its updatableDef is null here, so it must be checked before use.
    auto odd = t.create(SpriteType::Loot, "odd_loot");
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->subtype, 0);
    EXPECT_EQ(odd->updatableDef, nullptr);
}

TEST(TemplatesResource, SkillFromTemplate) {
    TemplatesResource t = loaded();
    auto def = t.create(SpriteType::Skill, "skill_temp");
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->spriteType, SpriteType::Skill);
    EXPECT_EQ(def->subtype, sub(SkillType::Temp));
    EXPECT_EQ(def->layer, "front_layer");
    EXPECT_EQ(def->box2dDef->getBox2dSize(), b2Vec2(0, 0)); // "width" is not read for skills
    // The current level has to be chosen before getProps() can return the props of level 0 with
    // their "turns".
    def->updatableDef->setCurrentLevel(0);
    EXPECT_EQ(def->updatableDef->getProps().getAdditionalProps().at("turns"), 2.0f);
    ASSERT_NE(def->spriteDef, nullptr); // always, even without packs

    // "teleport" is not a known subtype, yet the skill is made with subtype 0, as with loot. It
    // has a null table but still has a sprite definition, one with no packs in it.
    auto bare = t.create(SpriteType::Skill, "skill_bare");
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->subtype, 0);
    EXPECT_EQ(bare->updatableDef, nullptr);
    ASSERT_NE(bare->spriteDef, nullptr);
    EXPECT_TRUE(bare->spriteDef->getArtPacks().empty());
}

// Statics follow the stricter rule: the unknown subtype "rock" gives null.
TEST(TemplatesResource, StaticsFromTemplates) {
    TemplatesResource t = loaded();
    const std::pair<const char*, StaticType> cases[] = {{"wall", StaticType::Wall},
                                                        {"finish", StaticType::Finish},
                                                        {"finish_creature", StaticType::FinishCreature}};
    for (auto [uid, type] : cases) {
        auto def = t.create(SpriteType::Static, uid);
        ASSERT_NE(def, nullptr) << uid;
        EXPECT_EQ(def->subtype, sub(type));
        EXPECT_EQ(def->box2dDef->getBodyDef().type, b2_staticBody);
    }
    // Only "wall" has art packs in its template. As with heroes, a static without them has a null
    // spriteDef.
    EXPECT_NE(t.create(SpriteType::Static, "wall")->spriteDef, nullptr);
    EXPECT_EQ(t.create(SpriteType::Static, "finish")->spriteDef, nullptr);
    EXPECT_EQ(t.create(SpriteType::Static, "rock"), nullptr);
}

TEST(TemplatesResource, WhatGivesNoDefinition) {
    TemplatesResource t = loaded();
    // The text does contain a "pures" array with this uid, but that kind has no definition to
    // build.
    EXPECT_EQ(t.create(SpriteType::Pure, "tree"), nullptr);
    EXPECT_EQ(t.create(SpriteType::Undef, "hero1"), nullptr);
    // A number outside the enum, as a bad cast or bad data could produce, must give null too.
    EXPECT_EQ(t.create(static_cast<SpriteType>(42), "hero1"), nullptr);
    // hero1 exists, but a uid is looked up only among the templates of the kind asked for.
    EXPECT_EQ(t.create(SpriteType::Creature, "hero1"), nullptr); // the kind is the array's
    EXPECT_EQ(t.create(SpriteType::Hero, "missing"), nullptr);
    EXPECT_EQ(t.getHeroTemplates().size(), 2u); // the string, the uid-less and the numeric uid are skipped
}

TEST(TemplatesResource, ATemplateOfAnUnknownKindIsReportedOnceAndGivesNoDefinition) {
    TemplatesResource t = loaded();
    // Capture starts after loading, so the expected lines can only come from create().
    testkit::LogCapture log;
    // Three rounds make six failing calls, but each bad template is logged just once, at its first
    // use. The good blob in every round adds no line.
    for (int restart = 0; restart < 3; ++restart) {
        EXPECT_EQ(t.create(SpriteType::Creature, "ghost"), nullptr);
        EXPECT_EQ(t.create(SpriteType::Static, "rock"), nullptr);
        EXPECT_NE(t.create(SpriteType::Creature, "blob_1x1"), nullptr);
    }
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{
                  "templates: creature \"ghost\" is of the unknown kind \"ghost\"; no creature is made of it",
                  "templates: static \"rock\" is of the unknown kind \"rock\"; no static is made of it"}));
}

// The text lists hero1 before hero0, so the result follows the uids and not the order of the file.
TEST(TemplatesResource, HeroesInUidOrder) {
    auto heroes = loaded().getHeroes();
    ASSERT_EQ(heroes.size(), 2u);
    EXPECT_EQ(heroes[0]->uid, "hero0");
    EXPECT_EQ(heroes[1]->uid, "hero1");
}

TEST(TemplatesResource, EveryCreateIsFresh) {
    TemplatesResource t = loaded();
    auto a = t.create(SpriteType::Hero, "hero1");
    auto b = t.create(SpriteType::Hero, "hero1");
    // The edits go through one definition, both directly and through its table pointer. If the
    // table were shared with the other definition or with the templates, the checks below would
    // see the change.
    a->name = "changed";
    a->updatableDef->addProps(0, Props());
    EXPECT_EQ(b->name, "Barrel");
    EXPECT_FALSE(b->updatableDef->getPropsForLevel(0).isStub);
    EXPECT_EQ(t.create(SpriteType::Hero, "hero1")->name, "Barrel");
}

TEST(TemplatesResource, CopiesAreIndependent) {
    TemplatesResource original = loaded();
    TemplatesResource copy = original;
    // Loading replaces all earlier templates instead of adding to them, so "{}" empties the
    // original. The copy must hold its own data to still find hero1.
    original.loadFromString("{}");
    EXPECT_EQ(original.create(SpriteType::Hero, "hero1"), nullptr);
    EXPECT_NE(copy.create(SpriteType::Hero, "hero1"), nullptr);
}

TEST(TemplatesResource, BadTextGivesNoTemplates) {
    // Covers empty text, text that is not JSON, a cut-off document, roots that are not objects, a
    // complete object with text after it, and valid JSON whose "heroes" and "creatures" are not
    // arrays. None of them may throw.
    for (const char* text : {"", "not json", "{\"heroes\": [", "[]", "42", "{\"heroes\": {}} trailing",
                             "{\"heroes\": {\"uid\": \"hero1\"}, \"creatures\": \"x\"}"}) {
        TemplatesResource t = loaded(text);
        EXPECT_TRUE(t.getHeroTemplates().empty()) << text;
        EXPECT_TRUE(t.getCreatureTemplates().empty()) << text;
        EXPECT_TRUE(t.getHeroes().empty());
    }
}

TEST(TemplatesResource, DeepNestingDoesNotExhaustTheStack) {
    // The brackets balance, so this is valid JSON. A parser that calls itself once per level would
    // need 200000 nested calls and could overflow the stack.
    std::string deep = "{\"heroes\": " + std::string(200000, '[') + std::string(200000, ']') + "}";
    EXPECT_TRUE(loaded(deep).getHeroTemplates().empty());
}

TEST(TemplatesResource, WrongTypesKeepDefaults) {
    // Only the uid has the right type. Each wrong member falls back on its own, so the hero is
    // still made.
    TemplatesResource t = loaded(R"({"heroes": [{"uid": "h", "subtype": 1, "name": ["x"], "width": "2",
        "height": null, "layer": 5, "description": {}, "levelProps": {"level": 0}, "artPacks": []}]})");
    auto def = t.create(SpriteType::Hero, "h");
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->subtype, 0);
    EXPECT_EQ(def->name, "");
    EXPECT_EQ(def->layer, "");
    EXPECT_EQ(def->description, "");
    // The text "2" is not converted to a number, and null counts as absent, so both sides stay 0.
    EXPECT_EQ(def->box2dDef->getBox2dSize(), b2Vec2(0, 0));
    // "levelProps" must be an array. Given an object, the hero still gets a table, but an empty
    // one.
    EXPECT_TRUE(def->updatableDef->getTable().empty());
    EXPECT_EQ(def->spriteDef, nullptr);
}

// Reading through the file system: the shipped folder on the search paths, nothing saved.
class TemplatesFileTest : public ResourceFolders {};

// An empty name stands for the default file, and getPath() reports the path that was really used.
TEST_F(TemplatesFileTest, EmptyNameReadsTheMainFile) {
    shipped.write("GameObjects/Templates.json", kTemplates);
    TemplatesResource t;
    t.load("");
    EXPECT_EQ(t.getPath(), "GameObjects/Templates.json");
    EXPECT_NE(t.create(SpriteType::Hero, "hero1"), nullptr);
}

TEST_F(TemplatesFileTest, NamedFileUnderGameObjects) {
    shipped.write("GameObjects/Level1Templates.json", R"({"heroes": [{"uid": "h"}]})");
    TemplatesResource t;
    // A bare file name is looked up below GameObjects, so callers leave the folder out.
    t.load("Level1Templates.json");
    EXPECT_EQ(t.getPath(), "GameObjects/Level1Templates.json");
    EXPECT_NE(t.create(SpriteType::Hero, "h"), nullptr);
}

// A missing file is no error for the caller: load() returns normally and leaves the resource
// without templates.
TEST_F(TemplatesFileTest, MissingFileGivesNoTemplates) {
    TemplatesResource t;
    t.load("Nope.json");
    EXPECT_TRUE(t.getHeroes().empty());
}

TEST_F(TemplatesFileTest, NamesLeavingTheContentAreRefused) {
    // Both files exist and hold a hero, so an empty result below means that the name was refused
    // and not that the file was missing.
    shipped.write("Outside.json", R"({"heroes": [{"uid": "h"}]})");
    shipped.write("GameObjects/Inside.json", R"({"heroes": [{"uid": "h"}]})");
    // Any ".." segment is refused, even one that would come back inside.
    for (const char* name :
         {"../Outside.json", "/etc/hostname", "x/../../Outside.json", "x/../Inside.json"}) {
        TemplatesResource t;
        t.load(name);
        EXPECT_TRUE(t.getHeroes().empty()) << name;
        // The path stays empty as well, so a refused name leaves nothing behind that could be read
        // later.
        EXPECT_EQ(t.getPath(), "") << name;
    }
    TemplatesResource t;
    // Asked for by its plain name, the same file loads, which shows that its content was not the
    // reason for the refusal above.
    t.load("Inside.json");
    EXPECT_FALSE(t.getHeroes().empty());
}

} // namespace
