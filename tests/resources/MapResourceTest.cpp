/*
 * Checks how a map is read from JSON under the GameObjects folder and written back as text. Each
 * test puts small files in the shipped folder of the ResourceFolders fixture, loads one by its
 * bare name and compares fields or the toJson text. The colour, the start position and the
 * children are optional, so the tests look at their presence as well as their values. The later
 * tests feed in values of the wrong type, names that climb out of the folder, and a map changed
 * through the shared pool.
 */
#include "resources/MapResource.h"

#include "ResourceFolders.h"

namespace {

class MapResourceTest : public ResourceFolders {};

TEST_F(MapResourceTest, ReadsEveryPart) {
    shipped.write(
        "GameObjects/loc.json",
        R"({"uid":"m","templates":"location_template.json","background_color":{"R":300,"B":7},)"
        R"("start_position":{"x":2,"y":3.5},"childs":{"objects":[)"
        R"({"x":1,"y":2,"z":0.5,"id":"grass","description":"d","level_id":"l1"},{"y":4},"junk"]}})");
    MapResource map;
    map.load("loc.json");
    EXPECT_EQ(map.path, "GameObjects/loc.json");
    EXPECT_EQ(map.uid, "m");
    EXPECT_EQ(map.templates, "location_template.json");
    ASSERT_TRUE(map.backgroundColor);
    // A channel keeps the low eight bits of the number instead of clamping: 300 - 256 = 44. G is
    // missing from the file and reads as 0.
    EXPECT_EQ(map.backgroundColor->R, 44);
    EXPECT_EQ(map.backgroundColor->G, 0);
    EXPECT_EQ(map.backgroundColor->B, 7);
    ASSERT_TRUE(map.startPosition);
    EXPECT_EQ(map.startPosition->x, 2.0f);
    EXPECT_EQ(map.startPosition->y, 3.5f);
    EXPECT_EQ(map.startPosition->z, 0.0f);
    ASSERT_TRUE(map.children);
    // The string "junk" still takes a slot, so three array elements give three objects and the
    // positions match those in the file.
    ASSERT_EQ(map.children->objects.size(), 3u);
    const CommonObject& first = map.children->objects[0];
    EXPECT_EQ(first.point.x, 1.0f);
    EXPECT_EQ(first.point.z, 0.5f);
    EXPECT_EQ(first.id, "grass");
    EXPECT_EQ(first.description, "d");
    EXPECT_EQ(first.levelId, "l1");
    EXPECT_EQ(map.children->objects[1].point.x, 0.0f);
    EXPECT_EQ(map.children->objects[1].point.y, 4.0f);
    EXPECT_EQ(map.children->objects[2].id, "");
}

TEST_F(MapResourceTest, PathFollowsTheName) {
    expectPathsFollowNames<MapResource>("GameObjects/map.json");
}

TEST_F(MapResourceTest, WritesOnlyThePartsItHasInOrder) {
    shipped.write("GameObjects/a.json", R"({"childs":{"objects":[{"id":"g","x":1}]},"uid":"u"})");
    MapResource map;
    map.load("a.json");
    // The order is fixed: uid comes first although the file had it last. The missing colour and
    // start position are left out, but templates is written even when empty.
    EXPECT_EQ(map.toJson(), R"({"uid":"u","templates":"","childs":{"objects":[)"
                            R"({"x":1.0,"y":0.0,"z":0.0,"id":"g","description":"","level_id":""}]}})");

    MapResource empty;
    empty.load("none.json");
    // With no file to read, childs is still written as an empty object, without an objects list.
    EXPECT_EQ(empty.toJson(), R"({"uid":"","templates":"","childs":{}})");
}

TEST_F(MapResourceTest, SaveRoundTrip) {
    shipped.write("GameObjects/a.json",
                  R"({"uid":"u","templates":"t.json","background_color":{"R":1,"G":2,"B":255},)"
                  R"("start_position":{"x":1,"y":2,"z":3},"childs":{"objects":[)"
                  R"({"x":-1.5,"y":2,"z":0,"id":"a","description":"x","level_id":"y"},{"id":"b"}]}})");
    MapResource map;
    map.load("a.json");
    EXPECT_EQ(map.toJson(), R"({"uid":"u","templates":"t.json","background_color":{"R":1,"G":2,"B":255},)"
                            R"("start_position":{"x":1.0,"y":2.0,"z":3.0},"childs":{"objects":[)"
                            R"({"x":-1.5,"y":2.0,"z":0.0,"id":"a","description":"x","level_id":"y"},)"
                            R"({"x":0.0,"y":0.0,"z":0.0,"id":"b","description":"","level_id":""}]}})");
    // save takes the path with its folder, while load takes the bare name and adds the folder
    // itself.
    ASSERT_TRUE(map.save("GameObjects/copy.json"));
    MapResource back;
    back.load("copy.json");
    EXPECT_EQ(back.toJson(), map.toJson());
}

TEST_F(MapResourceTest, BadInputKeepsDefaults) {
    for (const char* text : {"", "nope", "[]", R"({"uid":1,"templates":{},"childs":{"objects":"x"}})"}) {
        shipped.write("GameObjects/a.json", text);
        MapResource map;
        map.load("a.json");
        EXPECT_EQ(map.uid, "") << text;
        EXPECT_FALSE(map.startPosition) << text;
        EXPECT_FALSE(map.backgroundColor) << text;
        // The children may be present or absent here, since the last text has a childs object
        // whose list is a string. Either is accepted as long as no object comes out of it.
        if (map.children) {
            EXPECT_TRUE(map.children->objects.empty()) << text;
        }
    }
    shipped.write(
        "GameObjects/a.json",
        R"({"background_color":"red","start_position":[1],"childs":{"objects":[{"x":"1","id":5}]}})");
    MapResource map;
    map.load("a.json");
    // The keys exist but hold the wrong type, so the parts are created with default values. The
    // texts above have no such keys and leave the parts unset.
    ASSERT_TRUE(map.backgroundColor);
    EXPECT_EQ(map.backgroundColor->R, 0);
    ASSERT_TRUE(map.startPosition);
    EXPECT_EQ(map.startPosition->x, 0.0f);
    ASSERT_EQ(map.children->objects.size(), 1u);
    EXPECT_EQ(map.children->objects[0].point.x, 0.0f);
    EXPECT_EQ(map.children->objects[0].id, "");
}

TEST_F(MapResourceTest, NamesLeavingTheContentFoldersAreRefused) {
    shipped.write("x.json", R"({"uid":"outside"})");
    shipped.write("GameObjects/a.json", R"({"uid":"a","templates":"../t.json"})");
    MapResource outside;
    // The file does exist one folder up, so an empty uid shows that the name was refused and not
    // that the file was missing.
    outside.load("../x.json");
    EXPECT_EQ(outside.uid, "");
    MapResource map;
    map.load("a.json");
    // The map's own name is fine here; the reference inside it leaves the folder, and that one
    // field is emptied.
    EXPECT_EQ(map.templates, "");
}

TEST_F(MapResourceTest, PoolNeverWritesTheMap) {
    shipped.write("GameObjects/a.json", R"({"uid":"a"})");
    // getResource returns a reference, so this changes the pooled map itself. The reload that
    // follows must not turn the change into a file in the saved folder.
    ResourcesPool::getInstance().getResource<MapResource>(ResourcesPool::kMap, "a.json").uid = "changed";
    session->reloadDataFiles();
    EXPECT_FALSE(savedExists("GameObjects/a.json"));
}

} // namespace
