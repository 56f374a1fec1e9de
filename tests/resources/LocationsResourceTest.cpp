/*
 * Checks the table of locations, each with a file name and a map from level ids to level files.
 * Tests load it from a shipped file, look levels up by location and level id, and compare the JSON
 * written back. Entries of the wrong type, and file names that leave the content folders, are left
 * out one by one without losing the rest. The pool writes the table to the saved folder only after
 * a change.
 */
#include "resources/LocationsResource.h"

#include "ResourceFolders.h"

namespace {

class LocationsResourceTest : public ResourceFolders {};

TEST_F(LocationsResourceTest, ReadsLocationsAndFindsLevelFiles) {
    shipped.write(
        "GameObjects/Locations.json",
        R"({"locations":{"loc1":{"file":"loc1.json","some_info":[1],"levels":{"t":"t.json","a":"a.json"}},)"
        R"("broken":7}})");
    LocationsResource locations;
    // An empty name selects GameObjects/Locations.json.
    locations.load("");
    EXPECT_EQ(locations.path, "GameObjects/Locations.json");
    // "broken" is a number, not an object, so it does not become a location.
    ASSERT_EQ(locations.size(), 1u);
    EXPECT_EQ(locations["loc1"].file, "loc1.json");
    // The lookup returns a pointer, null when either the location or the level is unknown, so it
    // is checked before it is followed.
    ASSERT_NE(locations.getLevelFile("loc1", "t"), nullptr);
    EXPECT_EQ(*locations.getLevelFile("loc1", "t"), "t.json");
    EXPECT_EQ(locations.getLevelFile("loc1", "none"), nullptr);
    EXPECT_EQ(locations.getLevelFile("none", "t"), nullptr);
}

TEST_F(LocationsResourceTest, WritesIdsAscendingWithoutInfo) {
    // The ids are given in descending order, b before a and z before y, to show that the output is
    // sorted. "some_info" is dropped, and the bare "a" gains both of its members, empty.
    shipped.write(
        "GameObjects/L.json",
        R"({"locations":{"b":{"levels":{"z":"z.json","y":"y.json"},"some_info":1,"file":"b"},"a":{}}})");
    LocationsResource locations;
    locations.load("L.json");
    EXPECT_EQ(
        locations.toJson(),
        R"({"locations":{"a":{"file":"","levels":{}},"b":{"file":"b","levels":{"y":"y.json","z":"z.json"}}}})");
}

TEST_F(LocationsResourceTest, RoundTripThroughTheSavedCopy) {
    LocationsResource locations;
    locations.load("");
    // Subscripting an unknown id adds the location, so the table can be filled without a file.
    locations["loc"].levels["l1"] = "GameObjects/l1.json";
    locations["loc"].file = "f";
    locations.save();
    ASSERT_TRUE(savedExists("GameObjects/Locations.json"));
    LocationsResource back;
    back.load("");
    EXPECT_EQ(back.toJson(), locations.toJson());
    EXPECT_EQ(*back.getLevelFile("loc", "l1"), "GameObjects/l1.json");
}

TEST_F(LocationsResourceTest, FirstOfTwoEqualIdsCounts) {
    shipped.write(
        "GameObjects/Locations.json",
        R"({"locations":{"a":{"levels":{"x":"first.json","x":"second.json"}},"a":{"file":"later"}}})");
    LocationsResource locations;
    locations.load("");
    EXPECT_EQ(*locations.getLevelFile("a", "x"), "first.json");
    // The second "a" is ignored as a whole: its "file" does not fill the gap left by the first.
    EXPECT_EQ(locations["a"].file, "");
}

TEST_F(LocationsResourceTest, BadInputGivesNoLocations) {
    for (const char* text : {"", "{", "[]", R"({"locations":[]})", R"({"locations":{"a":"b"}})"}) {
        shipped.write("GameObjects/Locations.json", text);
        LocationsResource locations;
        locations.load("");
        EXPECT_TRUE(locations.empty()) << text;
    }
    // Inside a valid location only the wrong members go: the number given as "file" leaves it
    // empty, and "x" is dropped while "y" stays.
    shipped.write("GameObjects/Locations.json",
                  R"({"locations":{"a":{"file":3,"levels":{"x":4,"y":"y.json"}}}})");
    LocationsResource locations;
    locations.load("");
    EXPECT_EQ(locations["a"].file, "");
    EXPECT_EQ(locations["a"].levels, (std::map<std::string, std::string>{{"y", "y.json"}}));
}

TEST_F(LocationsResourceTest, UnchangedLocationsAreNotWrittenAtExit) {
    shipped.write("GameObjects/Locations.json", R"({"locations":{}})");
    ResourcesPool::getInstance().getResource<LocationsResource>(ResourcesPool::kLocations, "");
    session->reloadDataFiles();
    EXPECT_FALSE(savedExists("GameObjects/Locations.json"));

    // The subscript alone is the change: it adds an empty location "new", so the table differs
    // from its file and the reload saves it.
    ResourcesPool::getInstance().getResource<LocationsResource>(ResourcesPool::kLocations, "")["new"];
    session->reloadDataFiles();
    EXPECT_TRUE(savedExists("GameObjects/Locations.json"));
}

TEST_F(LocationsResourceTest, LevelFilesLeavingTheContentFoldersAreLeftOut) {
    shipped.write("GameObjects/Locations.json",
                  R"({"locations":{"a":{"file":"/abs","levels":{"x":"../../x.json","y":"ok/y.json"}}}})");
    LocationsResource locations;
    locations.load("");
    // A refused level file is not stored at all, so the level looks unknown, whereas a refused
    // "file" leaves an empty string.
    EXPECT_EQ(locations.getLevelFile("a", "x"), nullptr);
    EXPECT_EQ(*locations.getLevelFile("a", "y"), "ok/y.json");
    EXPECT_EQ(locations["a"].file, "");
}

} // namespace
