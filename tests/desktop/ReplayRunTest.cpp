// Replays recorded headless and played back: the same end; and every way a replay file can be
// wrong stops the playback with status 2 and a message naming the file, writing nothing.
#include "HeadlessDemo.h"
#include "ReplayRun.h"

#include "support/ScopedEnv.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Members are built in the order they are declared, and the order matters: folder must exist
// before file takes its path, and temporary before TMPDIR is pointed at it. With TMPDIR set,
// throwaway folders land in temporary, where the tests can check that none remain.
class ReplayRunTest : public ::testing::Test {
protected:
    // A fight of the demo, recorded into `file`.
    void record(const std::string& level) {
        CommandLine line;
        line.mode = CommandLine::Mode::Headless;
        line.level = level;
        line.recordFile = file;
        // Its progress in a folder of the test's, not a throwaway one in the temporary folder.
        line.dataFolder = folder.path() + "data/";
        std::ostringstream said, failed;
        // A failed ASSERT returns from this helper only, not from the test that called it.
        ASSERT_EQ(HeadlessDemo(line, said, failed).run(), HeadlessDemo::kExitOk) << failed.str();
        ASSERT_TRUE(fs::is_regular_file(file)) << said.str();
    }
    int replay(const std::string& replayFile, const std::string& content = "") {
        CommandLine line;
        line.mode = CommandLine::Mode::Headless;
        line.replayFile = replayFile;
        line.contentFolder = content;
        // Both streams are emptied first, so a test that replays several times sees the text of
        // the latest call only.
        out.str("");
        err.str("");
        return ReplayRun(line, out, err).run();
    }
    std::string text() const { return folder.read("fight.json"); }

    testkit::TempFolder folder;
    testkit::TempFolder temporary;
    testkit::ScopedEnv tmpdir{"TMPDIR", temporary.path()};
    const std::string file = folder.path() + "fight.json";
    std::ostringstream out, err;
};

TEST_F(ReplayRunTest, AFightRecordedHeadlessPlaysBackToTheSameEnd) {
    record("loc1.level03");
    EXPECT_EQ(replay(file), ReplayRun::kExitSame) << out.str() << err.str();
    EXPECT_NE(out.str().find("replay: the same end as the recording"), std::string::npos) << out.str();
    // The recording kept its data in the other folder, so anything found here would come from the
    // playback.
    EXPECT_TRUE(fs::is_empty(temporary.path())) << "the throwaway folders are gone";
}

TEST_F(ReplayRunTest, ATouchLeftOutPlaysAnotherFightAndSaysSo) {
    record("loc1.level03");
    std::string changed = text();
    // The last launch's release goes: that turn is never taken.
    const std::size_t last = changed.rfind("\"ended\"");
    ASSERT_NE(last, std::string::npos);
    // The cut runs from the comma before the touch to its closing bracket: [1, "moved"], [2,
    // "ended"] becomes [1, "moved"]. Taking the comma along keeps the file valid JSON, so the
    // playback runs and ends differently instead of being refused.
    const std::size_t open = changed.rfind(", [", last), close = changed.find(']', last);
    changed.erase(open, close + 1 - open);
    folder.write("fight.json", changed);
    EXPECT_EQ(replay(file), ReplayRun::kExitDiffers) << out.str() << err.str();
    EXPECT_NE(out.str().find("replay: NOT the end of the recording"), std::string::npos) << out.str();
}

TEST_F(ReplayRunTest, ABadReplayIsStatusTwoNamingTheFileAndWhatIsWrong) {
    record("loc1.level03");
    // Kept in memory because each case below overwrites the file on disk.
    const std::string good = text();
    const std::string endAt = "\"end\"";
    const std::string shipped = std::string(BOUNCE_CONTENT_DIR) + "/";
    const std::string changedContent = folder.path() + "content/";
    fs::create_directories(changedContent);
    for (const char* part : {"GameObjects", "Languages"})
        fs::copy(shipped + part, changedContent + part, fs::copy_options::recursive);
    // The level's first creature is a level stronger since the recording.
    const std::string level = "GameObjects/Levels/loc1.level03.json";
    std::string stronger = folder.read("content/" + level);
    const std::size_t at = stronger.find("\"level\": 0");
    ASSERT_NE(at, std::string::npos);
    // Ten is the length of "level": 0 with its quotes, colon and space. Only the first match is
    // changed, which is enough for the content to count as another version.
    stronger.replace(at, 10, "\"level\": 1");
    folder.write("content/" + level, stronger);

    struct Case {
        const char* name;
        std::string text;
        std::string content;
        std::string said;
    };
    // The first case breaks the JSON by halving it. The second cuts just before the end entry and
    // puts the closing brace back, so it parses and is refused for the missing entry instead. The
    // last keeps the recording whole and changes only the content it is played on.
    const Case cases[] = {
        {"cut short", good.substr(0, good.size() / 2), "", "fight.json: not JSON"},
        {"no end", good.substr(0, good.find(",\n    " + endAt)) + "\n}\n", "", "fight.json: no \"end\": the recording was cut short"},
        {"empty", "", "", "fight.json: empty"},
        {"no replay", "{\"level\": 3}", "", "fight.json: no \"replay\""},
        {"another content version", good, changedContent,
         "fight.json: recorded on another version of the content: the level loc1.level03 or its templates changed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.write("fight.json", c.text);
        EXPECT_EQ(replay(file, c.content), ReplayRun::kExitBadInput) << out.str();
        EXPECT_NE(err.str().find(c.said), std::string::npos) << err.str();
        // The reason goes to the error stream alone; no part of a fight is reported before the
        // refusal.
        EXPECT_EQ(out.str(), "");
        EXPECT_TRUE(fs::is_empty(temporary.path())) << "nothing is left behind";
    }
    // A file that does not exist gets the same status as a damaged one, with its full path in the
    // message.
    EXPECT_EQ(replay(folder.path() + "missing.json"), ReplayRun::kExitBadInput);
    EXPECT_NE(err.str().find(folder.path() + "missing.json: cannot be read"), std::string::npos) << err.str();
}

} // namespace
