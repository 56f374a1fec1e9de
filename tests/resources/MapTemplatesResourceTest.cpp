/*
 * Checks how unit templates are read from JSON and turned into placed units. A load fills a map
 * keyed by uid, create builds one unit from a template, and UnitsFactory walks a list of placed
 * objects and makes a unit for each one whose template can be built. Most tests share the file
 * from writeTemplates, which must be written before the load or the factory call that uses it. Bad
 * input is expected to give fewer templates or default fields, and an unusable template gives a
 * null unit.
 */
#include "resources/MapTemplatesResource.h"
#include "resources/UnitsFactory.h"

#include "ResourceFolders.h"

namespace {

class MapTemplatesResourceTest : public ResourceFolders {
protected:
    // The elements are picked to differ in one respect each: two uids that differ only in case, a
    // template whose map art has no "main", a second "grass" that carries just a title, an element
    // without a uid, and one that is not an object.
    void writeTemplates() {
        shipped.write("GameObjects/location_template.json", R"({"childs":{"ids":[
            {"uid":"grass","type":"property","size":{"width":2,"height":3},"title":"Grass",
             "artPacks":{"map":{"main":{"img":"map/grass.png","anchor":{"x":0.25,"y":0}}}}},
            {"uid":"lvl","type":"level","level_id":"from_template","description":"template text",
             "artPacks":{"map":{"main":{"frames":["a.png","b.png"]},"idle":{"img":"i.png"}}}},
            {"uid":"Lvl","type":"Level","artPacks":{"map":{"main":{"img":"c.png"}}}},
            {"uid":"nomain","type":"static","artPacks":{"map":{"other":{"img":"x.png"}}}},
            {"uid":"grass","title":"Meadow"},
            {"type":"static"},
            "junk"
        ]}})");
    }
};

TEST_F(MapTemplatesResourceTest, ReadsTemplatesByUidAndLaterElementsAmend) {
    writeTemplates();
    MapTemplatesResource templates;
    templates.load("location_template.json");
    EXPECT_EQ(templates.path, "GameObjects/location_template.json");
    // Seven elements give four templates: grass, lvl, Lvl and nomain. The second grass merges into
    // the first, and the last two elements have no uid to be stored under.
    ASSERT_EQ(templates.templates.size(), 4u);
    const auto& grass = templates.templates.at("grass");
    EXPECT_EQ(grass.type, eProperty);
    EXPECT_EQ(grass.size, engine::Size(2, 3));
    // The later element replaces the title alone; the type, size and art checked around this line
    // still come from the first grass.
    EXPECT_EQ(grass.title, "Meadow");
    EXPECT_EQ(grass.at("map").at("main").art.getImg(), "map/grass.png");
    // Type names are matched with their case, so "Level" is not the "level" type and falls back to
    // eUndef.
    EXPECT_EQ(templates.templates.at("Lvl").type, eUndef);
}

TEST_F(MapTemplatesResourceTest, CreateMakesAUnitWithItsOwnArt) {
    writeTemplates();
    MapTemplatesResource templates;
    templates.load("location_template.json");
    std::unique_ptr<Unit> grass = templates.create("grass");
    ASSERT_TRUE(grass);
    EXPECT_EQ(grass->type, eProperty);
    EXPECT_EQ(grass->templateId, "grass");
    EXPECT_EQ(grass->size, engine::Size(2, 3));
    // The anchor is not a member of the template itself but comes from the "main" art of its "map"
    // pack.
    EXPECT_EQ(grass->anchor, engine::Vec2(0.25f, 0.0f));
    EXPECT_EQ(grass->title, "Meadow");
    EXPECT_EQ(grass->x, 0.0f);
    ASSERT_TRUE(grass->spriteDef);
    EXPECT_EQ(grass->spriteDef->getImageFromArtPack("map", "main"), "map/grass.png");

    std::unique_ptr<Unit> level = templates.create("lvl");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->levelId, "from_template");
    EXPECT_EQ(level->description, "template text");
    // An art entry with a list of frames becomes an animation, while "idle" next to it, with a
    // single img, gives a plain image name.
    EXPECT_EQ(level->spriteDef->getArtPack("map").at("main").getType(), ArtObject::kAnimation);
    EXPECT_EQ(level->spriteDef->getImageFromArtPack("map", "idle"), "i.png");

    // This template is stored, yet without a "main" entry in its map art no unit can be made, so
    // the result is null just as for an unknown uid.
    EXPECT_FALSE(templates.create("nomain"));
    EXPECT_FALSE(templates.create("absent"));
}

TEST_F(MapTemplatesResourceTest, BadInputGivesNoTemplates) {
    // Each text fails at a different depth: nothing to parse, broken syntax, childs as an array,
    // ids as an object, and elements without a uid.
    for (const char* text :
         {"", "{{", R"({"childs":[]})", R"({"childs":{"ids":{}}})", R"({"childs":{"ids":[1,{}]}})"}) {
        shipped.write("GameObjects/location_template.json", text);
        MapTemplatesResource templates;
        templates.load("location_template.json");
        EXPECT_TRUE(templates.templates.empty()) << text;
    }
    shipped.write(
        "GameObjects/location_template.json",
        R"({"childs":{"ids":[{"uid":"a","type":3,"size":{"width":"2"},"title":[],"artPacks":5}]}})");
    MapTemplatesResource templates;
    templates.load("location_template.json");
    const auto& a = templates.templates.at("a");
    EXPECT_EQ(a.type, eUndef);
    EXPECT_EQ(a.size, engine::Size());
    EXPECT_EQ(a.title, "");
    // The uid alone is enough for an entry. Its other members have the wrong type and keep their
    // defaults, so it ends up with no art packs.
    EXPECT_TRUE(a.empty());
}

TEST_F(MapTemplatesResourceTest, EmptyNameReadsTheTemplatesFile) {
    MapTemplatesResource templates;
    templates.load("");
    EXPECT_EQ(templates.path, "GameObjects/Templates.json");
}

TEST_F(MapTemplatesResourceTest, UnitsFactoryPlacesObjectsAndSkipsUnknownOnes) {
    writeTemplates();
    ChildrenListObjects children;
    // Every object gets z = 9, a value the units are later expected not to take over.
    auto place = [&](float x, float y, const char* id, const char* description, const char* levelId) {
        CommonObject object;
        object.point.x = x;
        object.point.y = y;
        object.point.z = 9;
        object.id = id;
        object.description = description;
        object.levelId = levelId;
        children.objects.push_back(object);
    };
    place(1, 2, "lvl", "", "");
    place(3, 3, "absent", "", "");
    place(4, 5, "nomain", "", "");
    place(6, 7, "grass", "placed", "l9");

    std::vector<std::unique_ptr<Unit>> units = Factory::getInstance().create(&children);
    // Four objects give two units: "absent" has no template and "nomain" has no main art. Both are
    // skipped without leaving a null in the result, and the order of the rest is kept.
    ASSERT_EQ(units.size(), 2u);
    EXPECT_EQ(units[0]->templateId, "lvl");
    // The placed object's texts win even when empty: the template says "from_template" and
    // "template text", but the object had neither.
    EXPECT_EQ(units[0]->levelId, "");
    EXPECT_EQ(units[0]->description, "");
    EXPECT_EQ(units[0]->x, 1.0f);
    EXPECT_EQ(units[0]->y, 2.0f);
    EXPECT_EQ(units[0]->z, 0.0f);
    EXPECT_EQ(units[1]->templateId, "grass");
    EXPECT_EQ(units[1]->levelId, "l9");
    EXPECT_EQ(units[1]->description, "placed");
    EXPECT_EQ(units[1]->x, 6.0f);
}

TEST_F(MapTemplatesResourceTest, NoChildrenGiveNoUnits) {
    writeTemplates();
    // A null list is valid input and gives the same empty result as a list without objects.
    EXPECT_TRUE(UnitsFactory::create(nullptr).empty());
    ChildrenListObjects none;
    EXPECT_TRUE(UnitsFactory::create(&none).empty());
}

} // namespace
