// The game's own templates file: every template makes a definition, and every name the fight
// asks for or a template refers to is there.
#include "ShippedContent.h"

#include "resources/TemplatesResource.h"

#include "data/HeroType.h"
#include "data/SkillType.h"
#include "resources/ContentName.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using TemplatesContent = ShippedContent;

// Goes kind by kind through the main templates file, makes each definition and follows it down to
// its single images and animation frames. The assertions on pointers stop the test, because the
// following lines dereference them; the other expectations let it go on and report further faulty
// templates in the same run.
TEST_F(TemplatesContent, EveryTemplateMakesADefinition) {
    const TemplatesResource& t = templates("");
    for (const auto& [type, names] : uidsByKind(t)) {
        // Without this a kind with no templates would pass, as the inner loop would check nothing.
        EXPECT_FALSE(names.empty());
        for (const std::string& uid : names) {
            auto def = t.create(type, uid);
            ASSERT_NE(def, nullptr) << uid;
            EXPECT_NE(def->subtype, 0) << uid;
            EXPECT_FALSE(def->layer.empty()) << uid;
            ASSERT_NE(def->spriteDef, nullptr) << uid;
            EXPECT_FALSE(def->spriteDef->getArtPack("gameplay").empty()) << uid;
            for (const auto& [pack, arts] : def->spriteDef->getArtPacks()) {
                for (const auto& [name, art] : arts) {
                    // An animation has no single image and is let through here; its frame names
                    // are checked just below.
                    EXPECT_TRUE(art.getType() == ArtObject::kAnimation || !art.getImg().empty())
                        << uid << " " << name;
                    for (const std::string& frame : art.getFrames())
                        EXPECT_TRUE(isSafeContentName(frame));
                }
            }
        }
    }
}

TEST_F(TemplatesContent, NamesTheFightAsksFor) {
    const TemplatesResource& t = templates("");
    // These uids must exist among the creatures, so coin_1 is looked up as a creature here and not
    // as loot.
    for (const char* uid : {"blob_1x1", "blob_05x05", "creature_2x2", "coin_1"}) {
        auto def = t.create(SpriteType::Creature, uid);
        ASSERT_NE(def, nullptr) << uid;
        // Leftovers are made at level 0.
        EXPECT_GT(def->updatableDef->getPropsForLevel(0).healthPoints, 0) << uid;
    }
    ASSERT_NE(t.create(SpriteType::Loot, "hp_1"), nullptr);
    EXPECT_EQ(t.create(SpriteType::Loot, "hp_1")->subtype, static_cast<int32_t>(LootType::Hp));
    ASSERT_NE(t.create(SpriteType::Hero, "hero1"), nullptr);
}

// The comparison is exact: it fails when a subtype is no longer used by any template and also when
// a template brings in a new one, so adding a subtype means extending the expected set.
TEST_F(TemplatesContent, CreaturesOfEverySubtypeAndSkillsOfEveryKind) {
    const TemplatesResource& t = templates("");
    std::set<int32_t> creatureKinds, skillKinds;
    for (const auto& uid : uids(t.getCreatureTemplates()))
        creatureKinds.insert(t.create(SpriteType::Creature, uid)->subtype);
    for (const auto& uid : uids(t.getSkillTemplates()))
        skillKinds.insert(t.create(SpriteType::Skill, uid)->subtype);
    EXPECT_EQ(creatureKinds, (std::set<int32_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(skillKinds, (std::set<int32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(TemplatesContent, EverySkillIsUsedAndEveryUsedSkillExists) {
    const TemplatesResource& t = templates("");
    std::set<std::string> used;
    auto collect = [&](SpriteType type, const std::vector<std::string>& names) {
        for (const std::string& uid : names) {
            auto def = t.create(type, uid);
            // Walks every level and not just the first, since a skill may appear only in a later
            // level's props.
            for (const auto& [level, props] : def->updatableDef->getTable())
                for (const SkillProgress& skill : props.skills)
                    used.insert(skill.uid);
        }
    };
    collect(SpriteType::Hero, uids(t.getHeroTemplates()));
    collect(SpriteType::Creature, uids(t.getCreatureTemplates()));
    std::vector<std::string> skills = uids(t.getSkillTemplates());
    // A skill template that no hero or creature lists is missing from the left side, and a
    // reference to an unknown skill is missing from the right; either one fails the test.
    EXPECT_EQ(used, std::set<std::string>(skills.begin(), skills.end()));
}

TEST_F(TemplatesContent, HeroesHaveFourToSixLevelsFromZero) {
    const TemplatesResource& t = templates("");
    int basic = 0, comingSoon = 0;
    for (const auto& hero : t.getHeroes()) {
        SCOPED_TRACE(hero->uid);
        const auto& table = hero->updatableDef->getTable();
        EXPECT_GE(table.size(), 4u);
        EXPECT_LE(table.size(), 6u);
        // Counts up by one for each table entry, so levels must come as 0, 1, 2 without gaps. A
        // table of 0, 1, 3, 4 fails at its third entry, where 2 is expected and 3 is found.
        float expected = 0;
        for (const auto& [level, props] : table) {
            EXPECT_EQ(level, expected++);
            EXPECT_GT(props.damage.sumPositive(), 0.0f);
            EXPECT_LE(props.price.coins, 100.0f); // earned in a few fights
        }
        // The comparison adds 1 when it is true and 0 otherwise.
        basic += hero->subtype == static_cast<int32_t>(HeroType::Basic);
        comingSoon += hero->subtype == static_cast<int32_t>(HeroType::Comingsoon);
        ASSERT_NE(hero->spriteDef, nullptr);
        EXPECT_FALSE(hero->spriteDef->getImageFromArtPack("inventory", "main").empty());
        EXPECT_FALSE(hero->spriteDef->getImageFromArtPack("inventory", "list").empty());
    }
    EXPECT_GE(basic, 3);
    EXPECT_GE(comingSoon, 1);
    EXPECT_EQ(t.create(SpriteType::Hero, "hero1")->updatableDef->getPropsForLevel(0).price.coins, 0.0f);
}

TEST_F(TemplatesContent, TheStarterHeroBeatsALeftoverBlobInOneHit) {
    const TemplatesResource& t = templates("");
    Props hero = t.create(SpriteType::Hero, "hero1")->updatableDef->getPropsForLevel(0);
    Props blob = t.create(SpriteType::Creature, "blob_1x1")->updatableDef->getPropsForLevel(0);
    GameValuesMap hit = hero.damage;
    // Subtracts in place, so hit then holds the damage left after armor. For a blob with 3 health,
    // 3 left passes and 2.5 fails.
    hit.substract(blob.armor);
    EXPECT_GE(hit.sumPositive(), static_cast<float>(blob.healthPoints));
}

} // namespace
