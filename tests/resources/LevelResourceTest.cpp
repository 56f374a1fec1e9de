/*
 * Checks that level files are loaded, written as JSON and saved without loss. A level is a list of
 * elements with a few text members; loading turns a name into a path, fills what it can and keeps
 * a message when the file is unusable. Saving writes a copy to the saved folder when the level
 * differs from what was loaded. Several tests therefore load, change, save and load again through
 * a second object, which reads the saved copy in preference to the shipped one.
 */
#include "resources/LevelResource.h"

#include "ResourceFolders.h"

#include <rapidjson/document.h>

#include <iterator>
#include <limits>

namespace {

class LevelResourceTest : public ResourceFolders {};

// Serves both as input and as the exact text expected back, so its member order, its lack of
// spaces and forms such as 0.0 must match what toJson writes. The adjacent literals join into one
// line.
const char* kLevel =
    R"({"location":"game.quorvantile.location1","templates":"Templates.json","level":"loc1.l1",)"
    R"("uid":"l1","background_image":"bg/arena.png","elements":[)"
    R"({"template":"blob_green","type":"creature","x":-3.5,"y":10.25,"level":2},)"
    R"({"template":"wall","type":"static","x":0.75,"y":0.0,"level":0}]})";

TEST_F(LevelResourceTest, ReadsEveryMemberInOrder) {
    shipped.write("GameObjects/l1.json", kLevel);
    LevelResource level;
    level.load("l1.json");
    // The bare name has gained its folder. Other tests pass the name with the folder already in
    // front and reach the same file.
    EXPECT_EQ(level.path, "GameObjects/l1.json");
    EXPECT_EQ(level.location, "game.quorvantile.location1");
    EXPECT_EQ(level.templates, "Templates.json");
    EXPECT_EQ(level.level, "loc1.l1");
    EXPECT_EQ(level.uid, "l1");
    EXPECT_EQ(level.backgroundImage, "bg/arena.png");
    ASSERT_EQ(level.size(), 2u);
    EXPECT_EQ(level[0].templateUid, "blob_green");
    EXPECT_EQ(level[0].type, "creature");
    // The sprite type has no member in the file; it is derived from the text of "type".
    EXPECT_EQ(level[0].spriteType, SpriteType::Creature);
    EXPECT_FLOAT_EQ(level[0].x, -3.5f);
    EXPECT_FLOAT_EQ(level[0].y, 10.25f);
    EXPECT_EQ(level[0].level, 2);
    EXPECT_EQ(level[1].spriteType, SpriteType::Static);
}

TEST_F(LevelResourceTest, WritesCompactJsonInFixedMemberOrder) {
    shipped.write("GameObjects/l1.json", kLevel);
    LevelResource level;
    level.load("l1.json");
    EXPECT_EQ(level.toJson(), kLevel);
}

TEST_F(LevelResourceTest, FloatsAreWrittenAsTheirExactDoubleValue) {
    shipped.write("GameObjects/f.json", R"({"elements":[{"x":0.1,"y":100}]})");
    LevelResource level;
    level.load("f.json");
    // The float nearest to 0.1, widened to double, is 0.10000000149011612 when printed. A whole
    // number keeps a decimal part, so 100 becomes 100.0.
    EXPECT_EQ(level.toJson(),
              R"({"location":"","templates":"","level":"","uid":"","background_image":"",)"
              R"("elements":[{"template":"","type":"","x":0.10000000149011612,"y":100.0,"level":0}]})");
}

TEST_F(LevelResourceTest, WrittenFileReadsBackToTheSameValues) {
    LevelResource level;
    // There is nothing to read yet; the load gives the level the path it is later saved under.
    level.load("GameObjects/made.json");
    level.location = "loc";
    level.uid = "u";
    LevelObject element;
    element.templateUid = "boss";
    element.type = "creature";
    element.x = 1.1f;
    element.y = -7.3f;
    element.level = -4;
    level.push_back(element);
    // The list holds copies, so the first element keeps "creature" and only the second gets the
    // unknown kind. That text survives the round trip, while the sprite type read from it is
    // Undef.
    element.type = "no such kind";
    level.push_back(element);
    level.save();
    ASSERT_TRUE(savedExists("GameObjects/made.json"));

    LevelResource back;
    back.load("made.json");
    EXPECT_EQ(back.toJson(), level.toJson());
    ASSERT_EQ(back.size(), 2u);
    // Compared exactly, not with a tolerance: the value must come back as the very same float.
    EXPECT_EQ(back[0].x, 1.1f);
    EXPECT_EQ(back[0].y, -7.3f);
    EXPECT_EQ(back[0].level, -4);
    EXPECT_EQ(back[0].spriteType, SpriteType::Creature);
    EXPECT_EQ(back[1].spriteType, SpriteType::Undef);
}

// The written text is the shortest that reads back to the same double when read exactly; the
// reader is not exact to the last bit, and the largest float came back a hair above itself and
// was refused.
TEST_F(LevelResourceTest, ExtremeFloatsReadBackAfterASave) {
    // Both ends of the range, the smallest subnormal and normal values, and numbers that need
    // rounding. 16777217 is 2^24 + 1, which no float can hold, so the literal is already 16777216.
    // -1.0e-38 lies below the smallest normal value, about 1.18e-38, and is subnormal too.
    const float values[] = {std::numeric_limits<float>::max(),
                            -std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::min(),
                            0.1f,
                            16777217.0f,
                            -1.0e-38f,
                            3.0e38f};
    LevelResource level;
    level.load("GameObjects/extreme.json");
    for (float v : values) {
        LevelObject element;
        element.x = v;
        // The opposite sign goes into y, so each magnitude is tried both ways.
        element.y = -v;
        level.push_back(element);
    }
    level.save();

    LevelResource back;
    back.load("extreme.json");
    ASSERT_EQ(back.size(), std::size(values));
    for (std::size_t i = 0; i < back.size(); ++i) {
        EXPECT_EQ(back[i].x, values[i]) << i;
        EXPECT_EQ(back[i].y, -values[i]) << i;
    }
}

TEST_F(LevelResourceTest, PathFollowsTheName) {
    expectPathsFollowNames<LevelResource>("GameObjects/BaseLevels.json");
}

TEST_F(LevelResourceTest, BadInputKeepsDefaults) {
    // A file that could not be read says why; members and elements of the wrong type are
    // skipped quietly, and a level without "elements" lists nothing.
    struct Case {
        const char* text;
        // The number of elements expected in the list after the load.
        size_t elements;
        // The exact message expected, or empty when the file itself was usable.
        const char* failure;
    };
    // Byte positions count from 0: in "not json at all" the parser takes the n and stops at byte
    // 1, and the text cut off after {"x":1} is 20 bytes long, so its error is at byte 20, the end.
    // Of the elements 3, "x" and {} only the object is kept, giving 1. A level of 1.5 is not cut
    // to 1 here but skipped like the other members of the wrong type.
    for (const Case& c : {
             Case{"", 0, "GameObjects/bad.json: missing or empty"},
             Case{"not json at all", 0, "GameObjects/bad.json: not JSON (Invalid value. at byte 1)"},
             Case{R"({"elements":[{"x":1})", 0,
                  "GameObjects/bad.json: not JSON (Missing a comma or ']' after an array element. at byte "
                  "20)"},
             Case{"\xEF\xBB{}", 0, "GameObjects/bad.json: not JSON (a byte-order mark cut short)"},
             Case{"[1,2]", 0, "GameObjects/bad.json: not a JSON object"},
             Case{R"({"elements":{}})", 0, "GameObjects/bad.json: \"elements\" is not an array"},
             Case{R"({"elements":null})", 0, "GameObjects/bad.json: \"elements\" is not an array"},
             Case{R"({"uid":7})", 0, ""},
             Case{R"({"location":5,"templates":[],"uid":null,"elements":[3,"x",{}]})", 1, ""},
             Case{R"({"elements":[{"template":1,"type":2,"x":"1","y":{},"level":1.5}]})", 1, ""},
         }) {
        shipped.write("GameObjects/bad.json", c.text);
        LevelResource level;
        level.load("bad.json");
        EXPECT_EQ(level.getLoadFailure(), c.failure) << c.text;
        EXPECT_EQ(level.location, "") << c.text;
        EXPECT_EQ(level.templates, "") << c.text;
        EXPECT_EQ(level.uid, "") << c.text;
        ASSERT_EQ(level.size(), c.elements) << c.text;
        // An element that is kept has the default in place of each member that was skipped or
        // absent.
        for (const LevelObject& element : level) {
            EXPECT_EQ(element.templateUid, "");
            EXPECT_EQ(element.spriteType, SpriteType::Undef);
            EXPECT_EQ(element.x, 0.0f);
            EXPECT_EQ(element.y, 0.0f);
            EXPECT_EQ(element.level, 0);
        }
    }
}

TEST_F(LevelResourceTest, MissingFileGivesAnEmptyLevelWithEveryMemberWritten) {
    LevelResource level;
    level.load("none.json");
    EXPECT_TRUE(level.empty());
    EXPECT_EQ(level.getLoadFailure(), "GameObjects/none.json: missing or empty");
    // Members are written even when empty, so the output has the same shape whether or not a file
    // was found.
    EXPECT_EQ(level.toJson(),
              R"({"location":"","templates":"","level":"","uid":"","background_image":"","elements":[]})");
}

TEST_F(LevelResourceTest, WritesBackOnlyWhenChanged) {
    shipped.write("GameObjects/l1.json", kLevel);
    LevelResource level;
    level.load("l1.json");
    // Nothing differs from the loaded file, so no copy appears that would later be read instead of
    // the shipped one.
    level.save();
    EXPECT_FALSE(savedExists("GameObjects/l1.json"));

    level[0].level = 9;
    level.save();
    ASSERT_TRUE(savedExists("GameObjects/l1.json"));
    // Both folders now hold l1.json; getting 9 rather than the shipped 2 shows that the saved copy
    // is read first.
    LevelResource back;
    back.load("l1.json");
    EXPECT_EQ(back[0].level, 9);
}

TEST_F(LevelResourceTest, PoolSavesAnUnchangedLevelNowhere) {
    shipped.write("GameObjects/l1.json", kLevel);
    ResourcesPool::getInstance().getResource<LevelResource>(ResourcesPool::kLevel, "l1.json");
    // The reload passes over the pooled level, which is as it was read, so the saved folder must
    // stay without a copy.
    session->reloadDataFiles();
    EXPECT_FALSE(savedExists("GameObjects/l1.json"));
}

TEST_F(LevelResourceTest, NamesLeavingTheContentFoldersAreRefused) {
    // Placed just above GameObjects, where "../secret.json" would lead, so the load fails because
    // the name is refused and not because the file is absent.
    shipped.write("secret.json", kLevel);
    shipped.write("GameObjects/l1.json",
                  R"({"uid":"l1","templates":"../../etc/passwd","background_image":"/etc/shadow"})");
    LevelResource outside;
    outside.load("../secret.json");
    EXPECT_EQ(outside.path, "");
    EXPECT_TRUE(outside.empty());
    EXPECT_EQ(outside.getLoadFailure(), "'../secret.json': not a file name inside the content folders");
    outside.uid = "changed";
    outside.save();

    LevelResource level;
    level.load("l1.json");
    // A bad name inside a good file costs only that member: uid is read, while the two names that
    // leave the folders stay empty.
    EXPECT_EQ(level.uid, "l1");
    EXPECT_EQ(level.templates, "");
    EXPECT_EQ(level.backgroundImage, "");
}

} // namespace
