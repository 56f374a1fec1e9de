// The game's data files as the game reads them: every file under the content folder has the
// shape its reader takes (no member skipped), and every name a file gives resolves.
#include "ShippedContent.h"

#include "content/ContentCheck.h"
#include "content/ContentFormats.h"
#include "content/MapCells.h"

#include "data/BaseUpdatableDef.h"
#include "data/SpriteType.h"
#include "fight/play/WorldPlayPresenter.h"
#include "resources/ContentName.h"
#include "resources/Localization.h"
#include "resources/UnitsFactory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace {

namespace fs = std::filesystem;

using ContentFiles = ShippedContent;

TEST_F(ContentFiles, EveryFileHasTheShapeItsReaderTakesAndEveryNameResolves) {
    // The content checker's walk: which reader reads which file, from the names the files
    // themselves give, each file against its reader's shape. It plays level starts in a game
    // session of its own.
    session.reset();
    // The findings carry the file problems one by one, while `error` is checked apart from them.
    ContentCheck check(kContent);
    const ContentCheck::Report report = check.run();
    EXPECT_EQ(report.error, "");
    // A failure is added for each finding without stopping, so one run lists them all.
    for (const Finding& finding : report.findings)
        ADD_FAILURE() << finding.line();
    // A walk that read no files would have no findings either. The lower bound keeps such an empty
    // run from passing.
    EXPECT_GE(report.files, 17u);
}

// Each text holds one mistake and must give exactly one problem, with the JSON pointer of the spot
// and the message. A last text shows that valid shapes are let through.
TEST_F(ContentFiles, TheShapeCheckCatchesWhatAReaderWouldSkip) {
    // The number 1.0 is parsed as a double, so it fails as a level where 1 would pass. A missing
    // member is reported at the pointer it would have had. A name written twice can be caught
    // because the parsed document keeps both members.
    const std::pair<const char*, content::Problem> cases[] = {
        {R"({"location": 5})", {"/location", "not a string"}},
        {R"({"elements": [{"template": "a", "type": "creature", "lvl": 1}]})", {"/elements/0/lvl", "not read"}},
        {R"({"elements": [{"template": "a", "type": "creature", "level": 1.0}]})",
         {"/elements/0/level", "not an integer"}},
        {R"({"elements": [{"type": "creature"}]})", {"/elements/0/template", "missing"}},
        {R"({"uid": "a", "uid": "b"})", {"/uid", "written twice (only one is read)"}},
        {R"({"elements": {}})", {"/elements", "not an array"}},
    };
    for (const auto& [text, problem] : cases) {
        rapidjson::Document json;
        json.Parse(text);
        content::Problems found = content::check(*content::levelFile(), json);
        // Stops the test when the count is off, because front() on an empty list is undefined. It
        // also shows that one mistake does not bring a second report with it.
        ASSERT_EQ(found.size(), 1u) << text;
        EXPECT_EQ(found.front().pointer, problem.pointer);
        EXPECT_EQ(found.front().message, problem.message);
    }
    // A damage value may be a bare number, as for "hit", or an object that gives just "mul", as
    // for "fire". Neither may be called a problem.
    rapidjson::Document value;
    value.Parse(R"({"heroes": [{"uid": "h", "levelProps": [{"damage": {"hit": 5, "fire": {"mul": 2}}}]}]})");
    EXPECT_TRUE(content::check(*content::templatesFile(), value).empty());
}

TEST_F(ContentFiles, GameStartsInALocationWithAMapAndWithTheStarterHero) {
    const std::string& start = gameConf().startLocation;
    ASSERT_TRUE(locations().count(start)) << start;
    EXPECT_EQ(locations().at(start).file, start + ".json") << "the map the location names is the one loaded";
    MapResource& startMap = map(start);
    ASSERT_NE(startMap.startPosition, nullptr);
    ASSERT_NE(startMap.children, nullptr);
    EXPECT_EQ(startMap.templates, "location_template.json");

    // The empty name stands for the main Templates.json, the one the hero and the shop's loot are
    // looked up in.
    TemplatesResource& main = templates("");
    EXPECT_NE(main.create(SpriteType::Hero, "hero1"), nullptr);
    for (const auto& loot : gameConf().lootsInShop)
        EXPECT_NE(main.create(SpriteType::Loot, loot->uid), nullptr) << loot->uid;
    EXPECT_TRUE(locations().at(start).levels.count("loc1.tutorial"));
}

// Goes from each location to its level files and from each level to its elements, checking that
// names resolve, that an element has properties at its level and that it lies inside the arena.
TEST_F(ContentFiles, EveryLevelFileAndEveryElementResolves) {
    const engine::Rect& arena = WorldPlayPresenter::kFrame;
    for (const auto& [locationId, location] : locations()) {
        EXPECT_TRUE(shipped("GameObjects/" + location.file)) << location.file;
        EXPECT_GE(location.levels.size(), 12u);
        for (const auto& [levelId, file] : location.levels) {
            SCOPED_TRACE(levelId);
            const LevelResource& l = level(file);
            ASSERT_TRUE(shipped(l.path)) << l.path;
            // The id is written in the location's list and twice in the level file, and the three
            // have to agree.
            EXPECT_EQ(l.level, levelId);
            EXPECT_EQ(l.uid, levelId);
            EXPECT_EQ(l.location, locationId);
            EXPECT_FALSE(l.backgroundImage.empty());
            EXPECT_TRUE(isSafeContentName(l.backgroundImage));
            EXPECT_TRUE(shipped(templates(l.templates).getPath())) << l.templates;
            int enemies = 0;
            for (const LevelObject& element : l) {
                SCOPED_TRACE(element.templateUid);
                // An ASSERT, since a kind outside these three makes the template lookup that
                // follows pointless. It ends the whole test, so later levels go unchecked until it
                // is mended.
                ASSERT_TRUE(element.spriteType == SpriteType::Creature ||
                            element.spriteType == SpriteType::Static ||
                            element.spriteType == SpriteType::Loot)
                    << element.type;
                std::unique_ptr<BaseDef> def =
                    templates(l.templates).create(element.spriteType, element.templateUid);
                ASSERT_NE(def, nullptr) << "no template of kind " << element.type;
                // A template without a level table, or with an empty one, has nothing to look up,
                // so its level is not checked.
                if (def->updatableDef && !def->updatableDef->getTable().empty()) {
                    EXPECT_FALSE(
                        def->updatableDef->getPropsForLevel(static_cast<float>(element.level)).isStub)
                        << "no properties at level " << element.level;
                }
                // Used as half the width and height around the element's centre: at x 2 with a
                // half width of 0.5 it spans 1.5 to 2.5. The lower edge must stay 3.75 + 4 = 7.75
                // above the bottom of the arena.
                b2Vec2 half = def->box2dDef->getBox2dSize();
                EXPECT_GE(element.x - half.x, arena.getMinX());
                EXPECT_LE(element.x + half.x, arena.getMaxX());
                EXPECT_LE(element.y + half.y, arena.getMaxY());
                // Above the creatures' finish line, with room for a few turns.
                EXPECT_GE(element.y - half.y, arena.getMinY() + 3.75f + 4.0f);
                // The condition adds 1 for a creature of subtype 1, 2 or 5 and 0 for the rest, so
                // a level made up of other subtypes still counts as having no enemies.
                enemies += element.spriteType == SpriteType::Creature &&
                           (def->subtype == 1 || def->subtype == 2 || def->subtype == 5);
            }
            EXPECT_GT(enemies, 0) << "a level with nothing to beat is won at once";
        }
    }
}

// Gathers the skill names of a templates file first and then asks the same file to create each
// one. Leftovers are not named in the data, so they are listed by hand.
TEST_F(ContentFiles, EverySkillAndLeftoverTheFightAsksForResolves) {
    for (const std::string& name : templatesInUse()) {
        SCOPED_TRACE(name.empty() ? "Templates.json" : name);
        TemplatesResource& t = templates(name);
        // A set, so a skill shared by many levels or creatures is looked up and reported once.
        std::set<std::string> named;
        // The table pointer may be null for a template without levels, which then adds no names.
        auto fromLevels = [&](const std::shared_ptr<const BaseUpdatableDef::Table>& levels) {
            if (!levels)
                return;
            for (const auto& [level, props] : *levels)
                for (const auto& skill : props.skills)
                    named.insert(skill.uid);
        };
        for (const auto& [uid, hero] : t.getHeroTemplates())
            fromLevels(hero.levelTable);
        // Creatures and loot name skills in two places, per level and in a list of their own.
        // Heroes are asked for the level table alone.
        for (const auto& [uid, creature] : t.getCreatureTemplates()) {
            fromLevels(creature.levelTable);
            named.insert(creature.skills.begin(), creature.skills.end());
        }
        for (const auto& [uid, loot] : t.getLootTemplates()) {
            fromLevels(loot.levelTable);
            named.insert(loot.skills.begin(), loot.skills.end());
        }
        for (const std::string& skill : named)
            EXPECT_NE(t.create(SpriteType::Skill, skill), nullptr) << skill;

        // Leftovers are made at level 0 by name, and the health skills drop "hp_1".
        for (const char* uid : {"blob_1x1", "blob_05x05", "creature_2x2", "coin_1"}) {
            std::unique_ptr<BaseDef> def = t.create(SpriteType::Creature, uid);
            // Has to stop the test, as the next line reads through the pointer.
            ASSERT_NE(def, nullptr) << uid;
            EXPECT_FALSE(def->updatableDef->getPropsForLevel(0).isStub) << uid;
        }
        EXPECT_NE(t.create(SpriteType::Loot, "hp_1"), nullptr);
    }
}

using content::MapCells;

TEST_F(ContentFiles, EveryMapObjectResolvesAndEveryLevelHasOneMarkerOnWalkableGround) {
    for (const auto& [locationId, location] : locations()) {
        SCOPED_TRACE(locationId);
        const MapResource& m = map(locationId);
        ASSERT_NE(m.children, nullptr);
        MapCells grid(m);
        // Compares the units built with the objects placed, so an object that yields no unit shows
        // up as a smaller count.
        EXPECT_EQ(grid.units.size(), m.children->objects.size()) << "a placed object without template or art";
        std::map<std::string, int> markers;
        std::set<UnitType> kinds;
        for (const auto& unit : grid.units) {
            kinds.insert(unit->type);
            // A level id belongs on markers alone. The other kinds are checked for having none and
            // then passed over.
            if (unit->type != eLevel) {
                EXPECT_TRUE(unit->levelId.empty()) << unit->templateId;
                continue;
            }
            ++markers[unit->levelId];
            EXPECT_TRUE(location.levels.count(unit->levelId)) << unit->levelId;
            EXPECT_FALSE(unit->description.empty()) << unit->levelId;
            // A marker may cover several cells, and each needs ground of its own beneath it.
            for (auto cell : grid.cellsOf(*unit))
                EXPECT_TRUE(grid.cells[cell].count(eProperty))
                    << unit->levelId << " at " << cell.first << "," << cell.second
                    << ": a won level leaves no ground";
        }
        // The loop above shows that each marker names a known level; this one shows the reverse. A
        // level without a marker reads as 0 here, because the map's operator[] creates the missing
        // entry, and a doubled marker reads as 2.
        for (const auto& [levelId, file] : location.levels)
            EXPECT_EQ(markers[levelId], 1) << levelId;
        // An exact match: each of the four kinds must occur on the map, and a fifth kind fails as
        // well.
        EXPECT_EQ(kinds, (std::set<UnitType>{eLevel, eStatic, eLoot, eProperty}));
        ASSERT_NE(m.startPosition, nullptr);
        // The casts cut off the fraction, so a start at 3.7 falls in cell 3.
        std::pair<int, int> start{static_cast<int>(m.startPosition->x), static_cast<int>(m.startPosition->y)};
        EXPECT_EQ(grid.active[start], eProperty) << "the hero starts on walkable ground";
    }
}

TEST_F(ContentFiles, WinningTheLevelsInOrderOpensTheWayToEachNext) {
    for (const auto& [locationId, location] : locations()) {
        SCOPED_TRACE(locationId);
        const std::vector<std::string> order = levelOrder(locationId);
        // An empty order would have no unreachable levels and pass without checking anything.
        ASSERT_FALSE(order.empty());
        for (const std::string& levelId : content::unreachableLevels(map(locationId), order))
            ADD_FAILURE() << levelId << " cannot be reached once the levels before it are won";
    }
}

} // namespace
