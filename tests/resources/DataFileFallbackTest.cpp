// Every data file that is missing or refused says so in one line of the log, with its module and
// its path, and the resource falls back to its defaults as before.
#include "ResourceFolders.h"

#include "engine/files/FileUtils.h"
#include "resources/GameConfResource.h"
#include "resources/JsonText.h"
#include "resources/LevelResource.h"
#include "resources/LocationsResource.h"
#include "resources/Localization.h"
#include "resources/MapResource.h"
#include "resources/MapTemplatesResource.h"
#include "resources/TemplatesResource.h"
#include "support/LogCapture.h"

#include <filesystem>
#include <functional>

namespace {

// Adds nothing to its base but a suite name. The tests put content into shipped and look in saved
// for what is written back.
class DataFileFallbackTest : public ResourceFolders {};

TEST_F(DataFileFallbackTest, AMissingOrRefusedFileIsSaidOnceWithItsPath) {
    // The module is the prefix of the log line, and path is where the file goes under shipped.
    // Each load builds a fresh resource, so nothing read in one case is kept for the next.
    struct Reader {
        const char* module;
        const char* path;
        std::function<void()> load;
    } readers[] = {
        {"templates", "GameObjects/Templates.json", [] { TemplatesResource().load(""); }},
        {"locations", "GameObjects/Locations.json", [] { LocationsResource().load(""); }},
        {"configuration", "GameObjects/GameConf.json", [] { GameConfResource().load(""); }},
        {"map", "GameObjects/loc.json", [] { MapResource().load("loc.json"); }},
        {"map", "GameObjects/location_template.json", [] { MapTemplatesResource().load("location_template.json"); }},
        {"translation", "Languages/default/translation.json", [] { Localization(""); }},
    };
    // A missing file and an empty one give the same reason. The cut-off object is five bytes long,
    // so the parser fails at byte 5, just past its end. The byte-order mark has two of its three
    // bytes, and "[1]" is valid JSON whose root is an array.
    struct Case {
        const char* name;
        const char* text; // null: no file
        const char* why;
    } cases[] = {
        {"missing", nullptr, "missing or empty"},
        {"empty", "", "missing or empty"},
        {"not JSON", "{\"a\":", "not JSON (Invalid value. at byte 5)"},
        {"a partial byte-order mark", "\xEF\xBB{}", "not JSON (a byte-order mark cut short)"},
        {"not an object", "[1]", "not a JSON object"},
    };
    for (const Reader& reader : readers) {
        for (const Case& c : cases) {
            // Both folders go before each case, so a file written for an earlier case or reader
            // cannot be found by this one.
            std::filesystem::remove_all(shipped.path() + "GameObjects");
            std::filesystem::remove_all(shipped.path() + "Languages");
            if (c.text)
                shipped.write(reader.path, c.text);
            // The content changes under the file look-ups, which remember names otherwise.
            engine::FileUtils::getInstance().forgetResolvedNames();
            // Made after the files are in place and renewed for each case, so it holds what this
            // one load logs.
            testkit::LogCapture log;
            reader.load();
            const std::string line = std::string(reader.module) + ": could not read " + reader.path + ": " + c.why;
            // The first check is for the exact wording, the second that nothing else was logged
            // beside it.
            EXPECT_EQ(log.count(line), 1) << c.name << "\n" << log.text();
            EXPECT_EQ(log.lines().size(), 1u) << c.name << "\n" << log.text();
        }
        // An empty object is a valid root, so this load must be silent: the line above comes from
        // a failure, not from every load.
        shipped.write(reader.path, "{}");
        engine::FileUtils::getInstance().forgetResolvedNames();
        testkit::LogCapture log;
        reader.load();
        EXPECT_EQ(log.lines().size(), 0u) << reader.path << ": a file read is not reported\n" << log.text();
    }
}

TEST_F(DataFileFallbackTest, ANameThatLeavesTheContentFoldersIsSaid) {
    testkit::LogCapture log;
    // Neither file is put into the content folders, so the log must speak of a refused name and
    // not of a missing file.
    TemplatesResource().load("../secret.json");
    LocationsResource().load("/etc/passwd");
    EXPECT_EQ(log.count("templates: refused the file name \"../secret.json\": it leaves the content folders"), 1)
        << log.text();
    EXPECT_EQ(log.count("locations: refused the file name \"/etc/passwd\""), 1) << log.text();
}

TEST_F(DataFileFallbackTest, AMissingLanguageFallsBackToTheDefaultAndSaysSo) {
    // With the default in place, the one line allowed is about "xx"; reading the default must add
    // none.
    shipped.write("Languages/default/translation.json", R"({"Screens":{}})");
    testkit::LogCapture log;
    Localization translations("xx");
    EXPECT_EQ(log.count("translation: could not read Languages/xx/translation.json: missing or empty; the default "
                        "translation is used"),
              1)
        << log.text();
    EXPECT_EQ(log.lines().size(), 1u) << log.text();
}

TEST_F(DataFileFallbackTest, AContentFileThatCannotBeWrittenBackIsSaidOnce) {
    shipped.write("GameObjects/Locations.json", R"({"locations":{"a":{"levels":{}}}})");
    LocationsResource locations;
    locations.load("");
    locations.begin()->second.levels["x"] = "x.json"; // changed in memory: written at the next save
    // A plain file with the folder's name makes the write fail without relying on permissions,
    // which would not stop a privileged user.
    saved.write("GameObjects", "a file where the folder goes");
    testkit::LogCapture log;
    // Two failed saves must leave one line: the second failure is not reported again.
    locations.save();
    locations.save();
    EXPECT_EQ(log.count("content: could not write " + saved.path() + "GameObjects/Locations.json: "), 1)
        << log.text();
    // Nothing is changed between the failed saves and this one, so the file can appear only if the
    // change was still waiting to be written.
    std::filesystem::remove(saved.path() + "GameObjects");
    locations.save();
    EXPECT_TRUE(savedExists("GameObjects/Locations.json"));
}

} // namespace

namespace {

// A member given twice is read as the first and the other dropped, as an unknown member is:
// each content reader says so, naming the file and the member's pointer.
TEST_F(DataFileFallbackTest, AMemberGivenTwiceIsSaidWithItsPointer) {
    struct Reader {
        const char* module;
        const char* path;
        const char* text;
        // A JSON Pointer counts array places from 0, so the second object is /childs/objects/1.
        // Inside a name "~" is written "~0" and "/" is written "~1", which turns "b~/c" into
        // "b~0~1c".
        const char* pointer;
        std::function<void()> load;
    } readers[] = {
        {"templates", "GameObjects/Templates.json", R"({"heroes":[{"uid":"a","width":1,"width":2}]})",
         "/heroes/0/width", [] { TemplatesResource().load(""); }},
        {"locations", "GameObjects/Locations.json", R"({"locations":{},"locations":{"x":{}}})", "/locations",
         [] { LocationsResource().load(""); }},
        {"configuration", "GameObjects/GameConf.json", R"({"a":{"b~/c":1,"b~/c":2}})", "/a/b~0~1c",
         [] { GameConfResource().load(""); }},
        {"map", "GameObjects/loc.json", R"({"childs":{"objects":[{},{"id":1,"id":2}]}})", "/childs/objects/1/id",
         [] { MapResource().load("loc.json"); }},
        {"level", "GameObjects/Levels/l.json", R"({"elements":[],"elements":[{"type":"creature"}]})", "/elements",
         [] { LevelResource().load("Levels/l.json"); }},
        {"translation", "Languages/default/translation.json", R"({"Templates":{"h":{},"h":{}}})", "/Templates/h",
         [] { Localization(""); }},
    };
    for (const Reader& reader : readers) {
        SCOPED_TRACE(reader.path);
        shipped.write(reader.path, reader.text);
        testkit::LogCapture log;
        reader.load();
        // Unlike the first test, this one does not limit the number of lines: a reader may also
        // log something else about these small files.
        EXPECT_EQ(log.count(std::string(reader.module) + ": " + reader.path + ": " + reader.pointer +
                            " is given twice; the first is read"),
                  1)
            << log.text();
    }
    // Many members, looked up by hash, and none twice.
    std::string wide = "{";
    // Writes m0 to m39, each followed by a comma, so the text stays open for one last member: a
    // new name for the clean document, a repeated one for the other.
    for (int i = 0; i < 40; ++i)
        wide += "\"m" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    rapidjson::Document clean;
    clean.Parse((wide + "\"last\":1}").c_str());
    EXPECT_EQ(JsonText::firstDuplicate(clean), "");
    rapidjson::Document twice;
    // The second m7 comes after m39, with 32 other members between the two, so comparing
    // neighbours would not find it. The pointer names the repeated member at the root.
    twice.Parse((wide + "\"m7\":1}").c_str());
    EXPECT_EQ(JsonText::firstDuplicate(twice), "/m7");
}

} // namespace
