// The content checker on copies of the shipped content broken in one way each: every fault is
// reported once, with its file and member; the shipped content itself is clean.
#include "content/CheckProgram.h"
#include "content/ContentCheck.h"

#include "ContentCopy.h"

#include "base/Resolution.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>

#include <sys/stat.h>

namespace {

using tools_test::ContentCopy;
using tools_test::kShipped;

namespace fs = std::filesystem;

// Runs the content checker over the shipped content, which must come out clean, and over temporary
// copies of it that are damaged in one known way. The first half calls ContentCheck directly and
// compares its findings as printed lines; the second half goes through CheckProgram and also pins
// the exit status and what goes to each output stream. Content paths are relative to the content
// root, whose path ends in a slash, so the two are simply joined. Many expected findings hold
// array positions and texts taken from the shipped files, so reordering or rewording those files
// means updating the cases here.
const std::string kLevel01 = "GameObjects/Levels/loc1.level01.json";
const std::string kTemplates = "GameObjects/Templates.json";
const std::string kMap = "GameObjects/game.quorvantile.location1.json";

// Findings are compared as printed lines rather than as structs, so a failed comparison shows both
// lists in readable form.
std::vector<std::string> lines(const ContentCheck::Report& report) {
    std::vector<std::string> out;
    for (const Finding& finding : report.findings)
        out.push_back(finding.line());
    return out;
}

TEST(ContentCheck, TheShippedContentIsClean) {
    const ContentCheck::Report report = ContentCheck(kShipped).run();
    // A run that could not finish says so in error, so an empty list of findings proves nothing
    // until error is known to be empty.
    EXPECT_EQ(report.error, "");
    EXPECT_EQ(lines(report), std::vector<std::string>{});
    // The lower bound keeps the test from passing on a run that read few files or none and so
    // found nothing to report.
    EXPECT_GE(report.files, 17u);
}

// Holds exactly one expected finding. Tests that need several per case declare their own Case with
// a vector, and expectEachFound takes either because linesOf is overloaded for both.
struct Breakage {
    const char* name;
    // The copy comes in as const because its write and edit are const: they change files on disk,
    // not the object.
    std::function<void(const ContentCopy&)> breakIt;
    Finding expected;
};

// Wraps the single finding in a list of one, so that it compares directly with the whole report.
std::vector<std::string> linesOf(const Finding& finding) { return {finding.line()}; }
// Keeps the order given, which has to be the report's own order, since the lists are compared
// element by element.
std::vector<std::string> linesOf(const std::vector<Finding>& findings) {
    std::vector<std::string> result;
    for (const Finding& f : findings)
        result.push_back(f.line());
    return result;
}

// Each breakage, made in a copy of the shipped content of its own, gives the findings it
// expects (a case's `expected`: one finding, or a list of them in the report's order), and
// nothing else.
template <class Case, std::size_t N> void expectEachFound(const Case (&cases)[N]) {
    // The array is taken by reference, so its length N is deduced and a new case needs no count
    // changed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new copy for each case keeps the breakages apart; with a shared one, the second case
        // would also report the first one's fault.
        ContentCopy copy;
        c.breakIt(copy);
        // An ASSERT inside edit or editAfter returns only from that function, not from here.
        // Without this check a case whose text was not found would go on to check unbroken content
        // and fail a second time with a misleading message.
        if (testing::Test::HasFatalFailure())
            return;
        const ContentCheck::Report report = ContentCheck(copy.path()).run();
        EXPECT_EQ(report.error, "");
        // Whole lists are compared, so an extra finding, a repeated one or a different order fails
        // as surely as a missing one.
        EXPECT_EQ(lines(report), linesOf(c.expected));
    }
}

// One object of the shipped map, as the map file writes it.
std::string mapObject(int x, int y, const std::string& id) {
    // The result must match the map file byte for byte, without spaces, because edit searches for
    // it as plain text. For (10, 2, "water") it is
    // {"x":10,"y":2,"z":0,"id":"water","description":"","level_id":""}.
    return "{\"x\":" + std::to_string(x) + ",\"y\":" + std::to_string(y) + ",\"z\":0,\"id\":\"" + id +
           "\",\"description\":\"\",\"level_id\":\"\"}";
}

TEST(ContentCheck, EachFaultIsReportedOnceWithItsFileAndMember) {
    // The start of a JSON pointer into the map; the cases append the object's position counted
    // from 0, and a member name where one member is at fault.
    const std::string objects = "/childs/objects/";
    // An empty member means that the finding is about the file as a whole. In the first case the
    // byte offset counts from 0: in {"elements": [} the opening bracket is byte 13, and the brace
    // standing where a value should be is byte 14.
    const Breakage cases[] = {
        {"does not parse", [](const ContentCopy& c) { c.write(kLevel01, "{\"elements\": [}"); },
         {kLevel01, "", "not JSON (Invalid value. at byte 14)"}},
        {"unknown member",
         [](const ContentCopy& c) { c.edit(kLevel01, "\"x\": -4.5,", "\"x\": -4.5, \"colour\": 1,"); },
         {kLevel01, "/elements/0/colour", "not read"}},
        {"wrong type", [](const ContentCopy& c) { c.edit(kLevel01, "\"x\": -4.5,", "\"x\": \"-4.5\","); },
         {kLevel01, "/elements/0/x", "not a number"}},
        {"template", [](const ContentCopy& c) { c.edit(kLevel01, "\"blob_1x1\"", "\"blob_9x9\""); },
         {kLevel01, "/elements/0/template", "no creature template 'blob_9x9' in " + kTemplates}},
        {"level",
         [](const ContentCopy& c) {
             // The level file leaves its folder while Locations.json still lists it, so the
             // finding falls on the list entry. In its new place, at the root of the copy, the
             // file must not draw a finding of its own.
             fs::rename(c.path() + "GameObjects/Levels/loc1.level03.json", c.path() + "loc1.level03.json.old");
         },
         {"GameObjects/Locations.json", "/locations/game.quorvantile.location1/levels/loc1.level03",
          "no level file GameObjects/Levels/loc1.level03.json"}},
        {"location",
         [](const ContentCopy& c) {
             // The quotes are part of the searched text, so only a whole string value matches, not
             // a longer name that contains it.
             c.edit("GameObjects/GameConf.json", "\"game.quorvantile.location1\"", "\"nowhere\"");
         },
         {"GameObjects/GameConf.json", "/startLocation", "no location 'nowhere' in GameObjects/Locations.json"}},
        {"map template", [](const ContentCopy& c) { c.edit(kMap, "\"id\":\"tree\"", "\"id\":\"oak\""); },
         {kMap, objects + "1/id", "no map template 'oak' in GameObjects/location_template.json"}},
        {"skill",
         [](const ContentCopy& c) { c.edit(kTemplates, "\"uid\": \"skill_lucky_strike\"", "\"uid\": \"skill_luck\""); },
         {kTemplates, "/heroes/2/levelProps/0/skills/0/uid", "no skill template 'skill_luck'"}},
        {"leftover",
         [](const ContentCopy& c) {
             // A level of its own templates, where the jelly drop a blob splits into is missing.
             c.write("GameObjects/Small.json", c.read(kTemplates));
             // Small.json has to be written first, since edit reads the file it changes. Renaming
             // the template takes away the name blob_05x05 while the rest of the file stays valid.
             c.edit("GameObjects/Small.json", "\"uid\": \"blob_05x05\"", "\"uid\": \"drop\"");
             // Only this level moves to Small.json; Templates.json itself stays whole, so the
             // missing name is reported against Small.json alone.
             c.edit(kLevel01, "\"templates\": \"Templates.json\"", "\"templates\": \"Small.json\"");
         },
         {"GameObjects/Small.json", "/creatures",
          "no template 'blob_05x05', which the fight leaves behind by that name"}},
        {"translation",
         [](const ContentCopy& c) { c.edit("Languages/en/translation.json", "\"hero1\"", "\"hero9\""); },
         {"Languages/en/translation.json", "/Templates/hero9", "translates 'hero9', which is no template"}},
        {"language without translation",
         [](const ContentCopy& c) { fs::create_directory(c.path() + "Languages/fr"); },
         {"Languages/fr", "", "a language folder with no translation.json"}},
        {"file nothing reads", [](const ContentCopy& c) { c.write("GameObjects/Old.json", "{}"); },
         {"GameObjects/Old.json", "", "no reader of the game reads this file"}},
        {"unreachable level",
         [](const ContentCopy& c) {
             // The keep moves into the far corner, behind trees and rocks.
             c.edit(kMap, "{\"x\":11,\"y\":13,\"z\":0,\"id\":\"level_castle\"",
                    "{\"x\":14,\"y\":15,\"z\":0,\"id\":\"level_castle\"");
         },
         {kMap, objects + "246", "level 'loc1.level12' cannot be reached once the levels before it are won"}},
        {"tree in a pond",
         [](const ContentCopy& c) {
             // The comma belongs to the searched text, so the pine goes in after it with a comma
             // of its own and the list stays valid JSON. Here the ground comes before the tree in
             // the list.
             const std::string pond = mapObject(10, 2, "water") + ",";
             c.edit(kMap, pond, pond + mapObject(10, 2, "pine") + ",");
         },
         {kMap, objects + "41", "tree on a road or water cell: 'pine' at (10, 2) stands on 'water'"}},
        {"tree on a road, made before the road",
         [](const ContentCopy& c) {
             // The opposite order to the pond case: the tree is listed before the road on the same
             // cell. No comma is searched for here, because the inserted text brings the one that
             // separates the two objects.
             const std::string road = mapObject(5, 1, "road");
             c.edit(kMap, road, mapObject(5, 1, "tree") + ",\n" + road);
         },
         {kMap, objects + "20", "tree on a road or water cell: 'tree' at (5, 1) stands on 'road'"}},
    };
    expectEachFound(cases);
}

// Replaces the first `from` after `after` in the file by `to`.
void editAfter(const ContentCopy& c, const std::string& file, const std::string& after, const std::string& from,
               const std::string& to) {
    // Differs from ContentCopy::edit in its anchor. A text such as "width": 0.5 may stand in
    // several templates, and a plain edit would change the first of them, whichever template that
    // is.
    std::string text = c.read(file);
    const std::size_t start = text.find(after);
    // A missing anchor is a fatal failure, which ends this function before anything is written;
    // expectEachFound then stops the test.
    ASSERT_NE(start, std::string::npos) << after;
    // The search runs from the anchor to the end of the file and does not stop at the end of the
    // template. The wanted member must therefore follow the uid within its own template, or a
    // later template is changed instead.
    const std::size_t at = text.find(from, start);
    ASSERT_NE(at, std::string::npos) << from;
    // replace changes text in place and returns it, so the whole file is written back with just
    // this one stretch different.
    c.write(file, text.replace(at, from.size(), to));
}

// What the fight would refuse to play, or play as a free win, is a finding on the member at fault.
TEST(ContentCheck, ABodyThePhysicsCannotTakeOrAnEnemyWithoutHealthIsAFinding) {
    const std::string blob = "\"uid\": \"blob_1x1\"";
    const std::string hero = "\"uid\": \"hero1\"";
    // The shared tail of the size messages; each case puts the member and the value as printed in
    // front of it.
    const std::string unplayable = " is not a size from 0.01 to 1000; a level with this body cannot be played";
    // The list is needed because one breakage can give two findings: a width of "abc" is reported
    // as not a number, and then again as width 0, the value it counts as.
    struct Case {
        const char* name;
        std::function<void(const ContentCopy&)> breakIt;
        std::vector<Finding> expected;
    };
    // The sizes lie on both sides of the allowed range of 0.01 to 1000. 1e-30 is above zero and
    // still refused, so a plain test for positive numbers would not do, and a height left out
    // counts as 0. The lambdas capture blob and hero by reference, which holds because the cases
    // are run before this test returns.
    const Case cases[] = {
        {"a creature of width 0", [&](const ContentCopy& c) { editAfter(c, kTemplates, blob, "\"width\": 0.5", "\"width\": 0"); },
         {{kTemplates, "/creatures/1/width", "width 0" + unplayable}}},
        {"a creature of width 1e-30",
         [&](const ContentCopy& c) { editAfter(c, kTemplates, blob, "\"width\": 0.5", "\"width\": 1e-30"); },
         {{kTemplates, "/creatures/1/width", "width 1e-30" + unplayable}}},
        {"a creature of negative height",
         [&](const ContentCopy& c) { editAfter(c, kTemplates, blob, "\"height\": 0.5", "\"height\": -2"); },
         {{kTemplates, "/creatures/1/height", "height -2" + unplayable}}},
        {"a creature without a height",
         [&](const ContentCopy& c) { editAfter(c, kTemplates, blob, "\"height\": 0.5,", ""); },
         {{kTemplates, "/creatures/1/height", "height 0" + unplayable}}},
        {"a creature of width \"abc\"",
         [&](const ContentCopy& c) { editAfter(c, kTemplates, blob, "\"width\": 0.5", "\"width\": \"abc\""); },
         {{kTemplates, "/creatures/1/width", "not a number"}, {kTemplates, "/creatures/1/width", "width 0" + unplayable}}},
        {"a hero of height 1e30",
         [&](const ContentCopy& c) { editAfter(c, kTemplates, hero, "\"height\": 0.6", "\"height\": 1e30"); },
         {{kTemplates, "/heroes/0/height", "height 1e+30" + unplayable}}},
        {"a creature of 0 health points",
         [&](const ContentCopy& c) { editAfter(c, kTemplates, blob, "\"healthPoints\": 10", "\"healthPoints\": 0"); },
         {{kTemplates, "/creatures/1/levelProps/0/healthPoints",
           "0 health points: defeated before the first turn; a level that places it at this level cannot be "
           "played"}}},
        {"an element at a level its template lacks",
         [](const ContentCopy& c) { c.edit(kLevel01, "\"level\": 0", "\"level\": 99"); },
         {{kLevel01, "/elements/0/level",
           "level 99 is none of the levels of 'blob_1x1' in " + kTemplates + "; the level cannot be played"}}},
        {"a level that lists nothing",
         [](const ContentCopy& c) {
             // Keeps what stands before "elements" and closes the object after an empty list, so
             // the level still parses and still has the members written ahead of it. Whatever
             // followed the elements is dropped.
             const std::string text = c.read(kLevel01);
             c.write(kLevel01, text.substr(0, text.find("\"elements\"")) + "\"elements\": []}");
         },
         {{kLevel01, "/elements", "lists nothing: the level is won at once, without a fight"}}},
    };
    expectEachFound(cases);
}

// Markup in any text, and picture names, that would leave the content folders: reported on the
// text's member; a picture name is never looked for outside (no "missing" finding for it).
TEST(ContentCheck, MarkupAndPictureNamesThatLeaveTheContentAreFindings) {
    const std::string translation = "Languages/en/translation.json";
    // The shared tail of the markup messages, the same for pictures and fonts. The two cases with
    // a plain picture name spell out their own, shorter message.
    const std::string refused = ", which leaves the content folders; the game refuses it and draws nothing";
    const Breakage cases[] = {
        {"a hero's name", [](const ContentCopy& c) {
             // Single quotes around the attribute need no escaping inside a JSON string, so the
             // file stays valid.
             c.edit(kTemplates, "\"name\": \"Barrel\"", "\"name\": \"Barrel<img src='/etc/shadow'/>\"");
         },
         {kTemplates, "/heroes/0/name", "markup names the picture '/etc/shadow'" + refused}},
        {"a hero's description", [](const ContentCopy& c) {
             // Only the first words of the description are replaced, so the markup stands in the
             // middle of ordinary text, and the tag is a font face rather than a picture.
             c.edit(kTemplates, "Cheap, honest", "<font face='/etc/hostname'>Cheap</font>, honest");
         },
         {kTemplates, "/heroes/0/description", "markup names the font '/etc/hostname'" + refused}},
        {"a map marker's description", [](const ContentCopy& c) {
             // The first empty description in the map belongs to object 0, which is why the
             // finding points there.
             c.edit(kMap, "\"description\":\"\"", "\"description\":\"<img src='../../../../etc/passwd'/>\"");
         },
         {kMap, "/childs/objects/0/description", "markup names the picture '../../../../etc/passwd'" + refused}},
        {"a translation", [&](const ContentCopy& c) {
             // The attribute has double quotes this time. The C++ literal writes a backslash and a
             // quote into the file, and the JSON parser turns them back into a bare quote, so the
             // markup has to be looked at after parsing, not in the raw file text.
             c.edit(translation, "\"name\": \"Barrel\"", "\"name\": \"<img src=\\\"/etc/shadow\\\"/>\"");
         },
         {translation, "/Templates/hero1/name", "markup names the picture '/etc/shadow'" + refused}},
        {"a picture that climbs out", [](const ContentCopy& c) {
             // Covers a name that climbs out through parent folders; the next case covers one that
             // starts at the root. Both must be refused by the name alone.
             c.edit(kTemplates, "\"creatures/blob/main.png\"", "\"../../../../etc/x.png\"");
         },
         {kTemplates, "/creatures/1/artPacks/gameplay/main/img",
          "picture '../../../../etc/x.png' leaves the content folders; the game refuses it"}},
        {"an absolute picture", [](const ContentCopy& c) {
             c.edit(kTemplates, "\"creatures/blob/main.png\"", "\"/etc/x.png\"");
         },
         {kTemplates, "/creatures/1/artPacks/gameplay/main/img",
          "picture '/etc/x.png' leaves the content folders; the game refuses it"}},
    };
    expectEachFound(cases);
}

// A data file's place taken by something that is no file: said by what it is, never waited on.
TEST(ContentCheck, AFolderAFifoOrALinkLoopInAFilesPlaceIsSaidByWhatItIs) {
    // Here put gets the full path of the level file instead of the copy, since it has to create
    // something at exactly that place.
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> put;
        const char* said;
    };
    // Opening a FIFO for reading normally blocks until a writer comes, and none does here, so a
    // checker that simply opened the file would hang the test instead of failing it.
    const Case cases[] = {
        {"a folder", [](const std::string& p) { fs::create_directory(p); }, "a folder"},
        {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "a FIFO"},
        {"a loop of links",
         [](const std::string& p) {
             // Each of the two links names the other. The first can be made before its target
             // exists, because creating a symbolic link does not look at the target.
             fs::create_symlink(p + ".other", p);
             fs::create_symlink(p, p + ".other");
         },
         "a loop of symbolic links"},
        {"a link to nothing", [](const std::string& p) { fs::create_symlink(p + ".gone", p); },
         "a symbolic link that leads nowhere"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ContentCopy copy;
        // The real file has to go first: a folder, FIFO or link cannot be created where something
        // already stands.
        fs::remove(copy.path() + kLevel01);
        c.put(copy.path() + kLevel01);
        const ContentCheck::Report report = ContentCheck(copy.path()).run();
        // A file that cannot be read ends up in error, not among the findings, and is named by its
        // full path in the copy instead of the relative path that findings use.
        EXPECT_EQ(report.error, copy.path() + kLevel01 + ": cannot be read (" + c.said + ")");
    }
}

TEST(ContentCheck, APictureMissingFromOneProfileIsReportedOnceWhereItIsNamed) {
    // The pictures must really be copied here. By default pngs is a link to the shipped folder,
    // and the removals below would delete shipped pictures through it.
    ContentCopy copy(true);
    // The last row of the resolution table. Just this one folder loses pictures, so the other
    // profiles still have them.
    const std::string smallest = Resolution::table().back().folder;
    fs::remove(copy.path() + "pngs/" + smallest + "/creatures/boss_king/idle_0001.png");
    fs::remove(copy.path() + "pngs/" + smallest + "/ui/2_fight_arrow.png");
    const ContentCheck::Report report = ContentCheck(copy.path()).run();
    // Fatal on purpose, because the lines below index both findings.
    ASSERT_EQ(report.findings.size(), 2u) << testing::PrintToString(lines(report));
    EXPECT_EQ(report.findings[0].file, kTemplates);
    // Only this part of the message is pinned, so the wording around it can change; the picture is
    // named together with the profile folder that lacks it.
    EXPECT_NE(report.findings[0].message.find("'creatures/boss_king/idle_0001.png' is missing from pngs/" + smallest),
              std::string::npos)
        << report.findings[0].line();
    // This picture is reported against its own file, because the screens show it and no template
    // is blamed. A finding without a member prints (file) in the member's place.
    EXPECT_EQ(report.findings[1].line(), "pngs/" + smallest + "/ui/2_fight_arrow.png: (file): missing; the screens show it");
}

// Both streams are joined in the result, so callers can look for a text without caring which
// stream carried it. A wrong status is recorded but does not stop the caller.
std::string runCheck(const std::vector<std::string>& args, int expectedStatus) {
    std::ostringstream out, err;
    EXPECT_EQ(CheckProgram::run(args, out, err), expectedStatus) << out.str() << err.str();
    return out.str() + err.str();
}

TEST(CheckProgram, PrintsSortedFindingsAndFailsWithStatusOne) {
    ContentCopy copy;
    copy.edit(kLevel01, "\"blob_1x1\"", "\"blob_9x9\"");
    copy.write("GameObjects/Old.json", "{}");
    std::ostringstream out, err;
    // The two switches leave out the picture check and the played fights, so what is printed comes
    // from the data files alone.
    ASSERT_EQ(CheckProgram::run({"--content", copy.path(), "--no-pictures", "--no-fights"}, out, err),
              CheckProgram::kExitFindings);
    // The lines are sorted: GameObjects/Levels comes before GameObjects/Old.json because L sorts
    // before O. Standard output carries the findings and nothing else.
    EXPECT_EQ(out.str(), "GameObjects/Levels/loc1.level01.json: /elements/0/template: no creature template "
                         "'blob_9x9' in GameObjects/Templates.json\n"
                         "GameObjects/Old.json: (file): no reader of the game reads this file\n");
    // The count goes to the error stream, so that it does not mix with the list of findings.
    EXPECT_NE(err.str().find("2 findings"), std::string::npos) << err.str();
}

// The fight plays a creature outside the walls as it walks: one beyond a side wall is never
// reached and crosses the finish line (a finding); one above the arena walks in (a note).
TEST(CheckProgram, ACreatureBeyondASideWallIsAFindingAndOneAboveTheArenaANote) {
    ContentCopy copy;
    // The pattern spans the line break to tie x to its y, so it fails loudly if the shipped
    // element changes. x becomes 12, beyond the side wall at 8, while y stays inside the arena.
    copy.edit(kLevel01, "\"x\": -4.5,\n      \"y\": 8,", "\"x\": 12,\n      \"y\": 8,");
    // The second element keeps its x and moves up to 16.5, above the arena's upper edge at 13.5.
    copy.edit(kLevel01, "\"x\": -1.5,\n      \"y\": 8,", "\"x\": -1.5,\n      \"y\": 16.5,");
    std::ostringstream out, err;
    ASSERT_EQ(CheckProgram::run({"--content", copy.path(), "--no-pictures", "--no-fights"}, out, err),
              CheckProgram::kExitFindings);
    EXPECT_EQ(out.str(), kLevel01 + ": /elements/0/x: the creature at (12, 8) stands beyond a side wall (x from -8 "
                                    "to 8): the hero never reaches it, and it crosses the finish line\n");
    // The note goes to the error stream and is left out of the count: two creatures were moved,
    // yet the last line says 1 finding.
    EXPECT_EQ(err.str(), "bounce-check: note: " + kLevel01 +
                             ": /elements/1/y: the creature at (-1.5, 16.5) starts above the arena (y from -13.5 to "
                             "13.5) and walks in over the turns\n"
                             "bounce-check: 1 finding in " + copy.path() + "\n");
}

TEST(CheckProgram, CleanContentSaysSoInOneLine) {
    std::ostringstream out, err;
    ASSERT_EQ(CheckProgram::run({"--content", kShipped, "--no-pictures", "--no-fights"}, out, err),
              CheckProgram::kExitClean);
    EXPECT_EQ(out.str(), "");
    // Even the good news goes to the error stream; standard output stays empty when there are no
    // findings.
    EXPECT_EQ(err.str(), "bounce-check: no findings in " + kShipped + "\n");
}

TEST(CheckProgram, AFolderThatCannotBeCheckedIsStatusTwoNamingIt) {
    EXPECT_NE(runCheck({"--content", "/nonexistent/content"}, CheckProgram::kExitBadInput).find("/nonexistent/content"),
              std::string::npos);
    ContentCopy copy;
    // A file that is there but cannot be read as one.
    fs::remove(copy.path() + kLevel01);
    // With a folder where the level file was, the path exists but cannot be read as a file. The
    // program must then give the bad-input status instead of listing a finding.
    fs::create_directory(copy.path() + kLevel01);
    const std::string said = runCheck({"--content", copy.path()}, CheckProgram::kExitBadInput);
    EXPECT_NE(said.find(kLevel01 + ": cannot be read"), std::string::npos) << said;
    // An unknown option is quoted back to the user; the next call gives a known option without its
    // value and gets the usage text.
    EXPECT_NE(runCheck({"--colour"}, CheckProgram::kExitBadInput).find("'--colour'"), std::string::npos);
    EXPECT_NE(runCheck({"--content"}, CheckProgram::kExitBadInput).find("usage"), std::string::npos);
}

// A player's data folder holding one progress file, checked against the shipped content: the
// lines the game's reader would log become findings on that file, and the file is left as it
// was (no copy kept aside, nothing saved over it).
TEST(CheckProgram, AProgressFileIsCheckedAsTheGameReadsItAndLeftAlone) {
    // The messages leave out the file path and the (file) mark, which are the same for each case
    // and are added when the expected output is built.
    struct Case {
        const char* name;
        const char* progress;
        int status;
        std::vector<std::string> messages;
    };
    // Where a value is set back, two findings are expected: one for the value itself and one for
    // its consequence, that the file is kept aside. Level 57 lies outside 0 to 4, for example, so
    // the hero plays at 4. A file not read in whole, or not at all, gives one line that says both.
    const Case cases[] = {
        {"a whole file", R"({"coins":3.0,"currentHeroUid":"hero1","heroes":[{"uid":"hero1","level":2.0}]})",
         CheckProgram::kExitClean, {}},
        {"a hero above its levels", R"({"coins":3.0,"heroes":[{"uid":"hero1","level":57.0}]})",
         CheckProgram::kExitFindings,
         {"hero \"hero1\" is at level 57, outside its levels 0 to 4; it plays at level 4",
          "the file had values set back; it is kept aside before the first save"}},
        {"an unknown current hero", R"({"currentHeroUid":"hero99"})", CheckProgram::kExitFindings,
         {"the current hero \"hero99\" is no hero of the templates; the default hero plays",
          "the file had values set back; it is kept aside before the first save"}},
        {"a member of the wrong type", R"({"coins":"lots"})", CheckProgram::kExitFindings,
         {"the file is not read in whole (coins is not a number a float can hold); it is kept aside before the "
          "first save"}},
        {"no JSON", "{coins", CheckProgram::kExitFindings,
         {"the file is not a progress file; the game starts as a new player, and it is kept aside before the "
          "first save"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::TempFolder data;
        data.write("GameObjects/PlayerProgress.json", c.progress);
        std::ostringstream out, err;
        ASSERT_EQ(CheckProgram::run({"--data", data.path(), "--no-pictures", "--no-fights"}, out, err), c.status)
            << out.str() << err.str();
        // For the whole file the list of messages is empty, so the expected output is empty as
        // well.
        std::string expected;
        for (const std::string& message : c.messages)
            expected += data.path() + "GameObjects/PlayerProgress.json: (file): " + message + "\n";
        EXPECT_EQ(out.str(), expected);
        EXPECT_EQ(data.read("GameObjects/PlayerProgress.json"), c.progress);
        // Counts the entries of the folder. Exactly one means that no copy was put beside the
        // progress file, which the comparison of its text above would not show.
        EXPECT_EQ(std::distance(fs::directory_iterator(data.path() + "GameObjects"), fs::directory_iterator()), 1);
    }
}

// A member given twice in the progress file is reported by its pointer as well as by the
// reader's line; a FIFO in the file's place is said, never waited on.
TEST(CheckProgram, AProgressFileWithAMemberTwiceOrAFifoInItsPlaceIsAFinding) {
    // Gets the whole folder rather than a path, because one case has to create the GameObjects
    // folder itself.
    struct Case {
        const char* name;
        std::function<void(const testkit::TempFolder&)> put;
        std::vector<std::string> lines; // after the file's path, sorted
    };
    // The (file) line comes before the member's line because an opening parenthesis sorts before a
    // slash.
    const Case cases[] = {
        {"coins twice", [](const testkit::TempFolder& d) { d.write("GameObjects/PlayerProgress.json", R"({"coins":12,"coins":1000000})"); },
         {"(file): the file is not read in whole (\"coins\" is given twice); it is kept aside before the first save",
          "/coins: written twice (only the first is read)"}},
        {"heroes twice",
         [](const testkit::TempFolder& d) {
             d.write("GameObjects/PlayerProgress.json", R"({"heroes":[],"heroes":[{"uid":"hero1"}]})");
         },
         {"(file): the file is not read in whole (\"heroes\" is given twice); it is kept aside before the first save",
          "/heroes: written twice (only the first is read)"}},
        {"a FIFO",
         [](const testkit::TempFolder& d) {
             // mkfifo makes only the last part of a path, so the folder has to be there first.
             fs::create_directories(d.path() + "GameObjects");
             ASSERT_EQ(::mkfifo((d.path() + "GameObjects/PlayerProgress.json").c_str(), 0644), 0);
         },
         {"(file): cannot be read (a FIFO); the game goes on without it"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::TempFolder data;
        c.put(data);
        std::ostringstream out, err;
        // An unreadable progress file is a finding with status 1, unlike an unreadable content
        // file, which is bad input with status 2: the game can go on without progress.
        EXPECT_EQ(CheckProgram::run({"--data", data.path(), "--no-pictures", "--no-fights"}, out, err),
                  CheckProgram::kExitFindings)
            << err.str();
        std::string expected;
        for (const std::string& line : c.lines)
            expected += data.path() + "GameObjects/PlayerProgress.json: " + line + "\n";
        EXPECT_EQ(out.str(), expected);
    }
}

TEST(CheckProgram, ADataFolderWithoutProgressIsANewPlayerAndNoFolderIsStatusTwo) {
    testkit::TempFolder data;
    std::ostringstream out, err;
    // An empty data folder is what a new player has, so it counts as clean, and the missing file
    // is mentioned on the error stream only.
    EXPECT_EQ(CheckProgram::run({"--data", data.path(), "--no-pictures", "--no-fights"}, out, err),
              CheckProgram::kExitClean);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find("no progress file " + data.path() + "GameObjects/PlayerProgress.json"),
              std::string::npos)
        << err.str();
    // Checking must not create the folder that the progress would be saved in.
    EXPECT_FALSE(fs::exists(data.path() + "GameObjects"));
    // A data folder that does not exist at all is treated differently from an empty one: it is bad
    // input.
    EXPECT_NE(runCheck({"--data", data.path() + "missing"}, CheckProgram::kExitBadInput).find("no data folder"),
              std::string::npos);
}

} // namespace
