// Broken templates of a shipped level: a body of a size the physics world cannot take, or an
// enemy that is defeated before the first turn, makes the level unplayable (a bare arena,
// nothing recorded, the file named), never an abort and never a free win.
#include "app/GameSession.h"
#include "fight/headless/FightDriver.h"
#include "fight/headless/LowestEnemyAim.h"

#include "resources/PlayerProgressResource.h"
#include "resources/ResourcesPool.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;
using Json = rapidjson::Document;
using Allocator = Json::AllocatorType;

const char* const kLocation = "game.quorvantile.location1";
// The level started by this name and the file edited below must be the same level, or the edits
// would not touch what is played.
const char* const kLevel = "loc1.level01";
const char* const kLevelFile = "GameObjects/Levels/loc1.level01.json";
const char* const kTemplatesFile = "GameObjects/Templates.json";
constexpr int kFrameLimit = 60 * 60 * 10;

std::string toText(const Json& json) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    json.Accept(writer);
    return {buffer.GetString(), buffer.GetSize()};
}

// The template of that uid in a list of the templates file.
rapidjson::Value& templateOf(Json& json, const char* list, const char* uid) {
    // Walks the list by reference, so the result points into `json` itself and an edit through it
    // changes the document. An unknown uid throws, because an edit that changed nothing would
    // leave the shipped content intact and test nothing.
    for (auto& t : json[list].GetArray())
        if (t["uid"] == uid)
            return t;
    throw std::runtime_error(std::string("no template ") + uid);
}

// A copy of the shipped data files with one file changed by an edit of its JSON.
class EditedContent {
public:
    using Edit = std::function<void(Json&, Allocator&)>;
    EditedContent(const char* file, const Edit& edit) {
        // The recursive option brings the subfolders along, among them Levels, whose files are
        // edited too. The shipped files are only read.
        fs::copy(std::string(BOUNCE_CONTENT_DIR) + "/GameObjects", folder_.path() + "GameObjects",
                 fs::copy_options::recursive);
        also(file, edit);
    }
    // Reads the file as it now stands in the copy, so a second edit of the same file builds on the
    // first.
    void also(const char* file, const Edit& edit) {
        Json json;
        json.Parse(folder_.read(file).c_str());
        edit(json, json.GetAllocator());
        folder_.write(file, toText(json));
    }
    const std::string& path() const { return folder_.path(); }

private:
    testkit::TempFolder folder_;
};

// Sets a member of a template to a number, a text, or removes it (`remove`).
EditedContent::Edit setMember(const char* list, const char* uid, const char* member, double value,
                              bool remove = false) {
    // The old member is removed before the new one is added, since AddMember does not look for an
    // existing name and would leave two. With `remove` the work stops after the first step. The
    // name is stored by pointer, not copied, so it must outlive the document; the callers pass
    // literals.
    return [=](Json& json, Allocator& a) {
        rapidjson::Value& t = templateOf(json, list, uid);
        t.RemoveMember(member);
        if (!remove)
            t.AddMember(rapidjson::StringRef(member), rapidjson::Value(value), a);
    };
}

// Puts a text where the reader wants a number. Both the name and the value are stored by pointer,
// so both must live until the edited document has been written.
EditedContent::Edit setText(const char* list, const char* uid, const char* member, const char* value) {
    return [=](Json& json, Allocator& a) {
        rapidjson::Value& t = templateOf(json, list, uid);
        t.RemoveMember(member);
        t.AddMember(rapidjson::StringRef(member), rapidjson::StringRef(value), a);
    };
}

// Saves go to a folder apart from the edited content. The session is optional because a test must
// build its content before a session can start on it.
class BrokenTemplateTest : public testing::Test {
protected:
    void TearDown() override { session.reset(); }
    testkit::TempFolder saved;
    std::optional<GameSession> session;
};

// Each case edits a fresh copy of the content, starts the same level on it and checks three
// things: the arena is bare, the reason names the file, and the progress read back is empty.
TEST_F(BrokenTemplateTest, ALevelWithABrokenTemplateIsNeitherPlayedNorRecorded) {
    const double kHuge = 1e30;
    struct Case {
        const char* name;
        const char* file;
        EditedContent::Edit edit;
        std::string reason; // the start of why the level cannot be played
    };
    // Begins the reason of the cases that fail on the level's element, so they rely on element 0
    // being a blob_1x1. The hero cases begin with the templates file, since no element of the
    // level names the hero.
    const std::string level = std::string(kLevelFile) + ": element 0 (creature blob_1x1)";
    // A missing height and a height of "abc" are both expected to be reported as 0, the same as a
    // size written as 0. The numbers appear in short form, so 1e30 shows up as 1e+30.
    const Case cases[] = {
        {"a creature of width 0", kTemplatesFile, setMember("creatures", "blob_1x1", "width", 0.0),
         level + ": width 0 is not a size from 0.01 to 1000 in GameObjects/Templates.json"},
        {"a creature of width 1e-30", kTemplatesFile, setMember("creatures", "blob_1x1", "width", 1e-30),
         level + ": width 1e-30 is not a size"},
        {"a creature of negative height", kTemplatesFile, setMember("creatures", "blob_1x1", "height", -0.5),
         level + ": height -0.5 is not a size"},
        {"a creature without a height", kTemplatesFile, setMember("creatures", "blob_1x1", "height", 0, true),
         level + ": height 0 is not a size"},
        {"a creature of height \"abc\"", kTemplatesFile, setText("creatures", "blob_1x1", "height", "abc"),
         level + ": height 0 is not a size"},
        {"a creature of width 1e30", kTemplatesFile, setMember("creatures", "blob_1x1", "width", kHuge),
         level + ": width 1e+30 is not a size"},
        {"a hero of width 0", kTemplatesFile, setMember("heroes", "hero1", "width", 0.0),
         "GameObjects/Templates.json: hero hero1: width 0 is not a size from 0.01 to 1000"},
        {"a hero of height 1e30", kTemplatesFile, setMember("heroes", "hero1", "height", kHuge),
         "GameObjects/Templates.json: hero hero1: height 1e+30 is not a size"},
        {"a hero without a width", kTemplatesFile, setMember("heroes", "hero1", "width", 0, true),
         "GameObjects/Templates.json: hero hero1: width 0 is not a size"},
        {"a creature of 0 health points", kTemplatesFile,
         [](Json& json, Allocator&) {
             // The first entry of levelProps is the one changed, and the reason speaks of level 0,
             // so element 0 has to stand at level 0 in the shipped level.
             templateOf(json, "creatures", "blob_1x1")["levelProps"][0]["healthPoints"] = 0;
         },
         level + ": 0 health points at level 0 in GameObjects/Templates.json"},
        {"a creature of negative health points", kTemplatesFile,
         [](Json& json, Allocator&) {
             templateOf(json, "creatures", "blob_1x1")["levelProps"][0]["healthPoints"] = -7;
         },
         level + ": -7 health points at level 0"},
        {"a creature with an empty levelProps", kTemplatesFile,
         [](Json& json, Allocator&) { templateOf(json, "creatures", "blob_1x1")["levelProps"].Clear(); },
         level + ": its template in GameObjects/Templates.json has no levels"},
        {"a creature without levelProps", kTemplatesFile,
         [](Json& json, Allocator&) { templateOf(json, "creatures", "blob_1x1").RemoveMember("levelProps"); },
         level + ": its template in GameObjects/Templates.json has no levels"},
        {"an element at level 99", kLevelFile,
         [](Json& json, Allocator&) { json["elements"][0]["level"] = 99; },
         level + ": level 99 is none of its levels 0 to 4 in GameObjects/Templates.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew in each pass, so edits do not add up. It lives to the end of the pass, which
        // is after the session reading from it has been closed.
        EditedContent content(c.file, c.edit);
        session.reset();
        session.emplace(GameSession::onContent(content.path(), saved.path()));
        // Starts after the session is up, so the count further down covers the run of the level.
        testkit::LogCapture log;
        FightDriver::Result result;
        {
            // The driver ends with this block, before the data is reloaded and the session closed.
            // The result is declared outside to outlive it.
            FightDriver driver;
            driver.start(kLocation, kLevel);
            // Asked before play, so it shows the arena as the start left it and not one emptied by
            // a fight.
            EXPECT_EQ(LowestEnemyAim::countStandingEnemies(driver.presenter()), 0) << "a bare arena";
            result = driver.play(LowestEnemyAim(driver.presenter()), kFrameLimit);
            EXPECT_TRUE(driver.view().wins.empty());
            EXPECT_TRUE(driver.presenter().getPlayers().empty()) << "no hero waits for a launch";
        }
        EXPECT_EQ(result.outcome, FightDriver::Outcome::NotPlayed);
        // Searching backwards from position 0 can match at the very start or not at all, so this
        // is a "starts with" test. The rest of the reason is left open, which is why most cases
        // give just its beginning.
        EXPECT_EQ(result.notPlayedReason.rfind(c.reason, 0), 0u) << result.notPlayedReason;
        EXPECT_EQ(result.recordedState, LevelState::Undef);
        EXPECT_EQ(result.attempts, 0);
        EXPECT_EQ(log.count("level: cannot play loc1.level01"), 1);
        // The progress is fetched after the reload, so a record that had been saved would show up
        // here.
        session->reloadDataFiles();
        const auto& reread = ResourcesPool::getInstance().getResource<PlayerProgressResource>(
            ResourcesPool::kPlayerProgress, "");
        EXPECT_TRUE(reread.mapProgress.empty()) << "nothing recorded";
        // The session is closed first, so that whatever it may still write goes away with the
        // folder and the next case starts without progress.
        session.reset();
        fs::remove_all(saved.path() + "GameObjects");
    }
}

} // namespace

namespace {

// What a defeated creature leaves behind is made during the fight, after the level's check: a
// leftover of a size the physics world cannot take is left out, said once, and the fight goes on.
TEST_F(BrokenTemplateTest, ALeftoverOfABrokenSizeIsLeftOutAndTheFightGoesOn) {
    // The broken template is not the one the level places. It comes into play when a blob_1x1 is
    // defeated.
    EditedContent content(kTemplatesFile, setMember("creatures", "blob_05x05", "width", 0.0));
    // From its level 3 on a blob splits into the small ones when defeated.
    content.also(kLevelFile, [](Json& json, Allocator&) { json["elements"][0]["level"] = 3; });
    session.emplace(GameSession::onContent(content.path(), saved.path()));
    testkit::LogCapture log;
    FightDriver driver;
    driver.start(kLocation, kLevel);
    // The level itself must load, as the element it places is intact. Without that the fight would
    // not run and the leftover would not be reached.
    ASSERT_EQ(driver.presenter().getLoadFailure(), "");
    const FightDriver::Result result = driver.play(LowestEnemyAim(driver.presenter()), kFrameLimit);
    EXPECT_EQ(result.outcome, FightDriver::Outcome::Won);
    // One message is expected although a blob leaves several small ones, so the report is made
    // once and not for each leftover.
    EXPECT_EQ(log.count("bodies: \"blob_05x05\" has a size the physics world cannot take; it is left out"), 1)
        << log.text();
}

} // namespace
