// The fight simulator: the same seeds give the same numbers on any number of workers; a level
// no one can win is reported with no wins; bad input stops it with status 2 and nothing printed.
#include "ContentCopy.h"

#include "content/CheckProgram.h"
#include "sim/SimBatch.h"
#include "sim/SimProgram.h"
#include "sim/SimSummary.h"

#include "support/ScopedEnv.h"
#include "support/TempFolder.h"

#include <rapidjson/document.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using tools_test::ContentCopy;
using tools_test::kShipped;

// Plays simulated fights and checks what is reported about them. The tests enter at three levels:
// SimBatch runs a list of jobs and returns one record for each, SimSummary turns records into a
// row of figures, and SimProgram and CheckProgram do the whole job from command-line arguments.
// Records are compared in their encoded text form, so equality covers what the encoding carries.
// Most tests play shipped levels; those that need a level that cannot be won put the walled-in
// fixture in the place of loc1.level12 in a copy of the content.
const std::string kLocation = "game.quorvantile.location1";
// Five blobs above a wall of stones that spans the arena just over the hero: no launch gets
// past it, and the blobs walk down to the finish line.
const std::string kWalledIn = std::string(BOUNCE_FIXTURES_DIR) + "/sim/walled_in.json";

// Returns the fixture's whole text, ready to be written over a level file of a ContentCopy. A
// fixture that cannot be opened gives an empty string, which is no level at all.
std::string walledIn() {
    std::ifstream in(kWalledIn);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Two levels, three aims and two seeds make 12 jobs, with the seed changing fastest. Job 5 is
// therefore loc1.level01 with the best-of-2 aim and seed 8.
std::vector<SimBatch::Job> someJobs() {
    std::vector<SimBatch::Job> jobs;
    const AimChoice aims[] = {{AimChoice::Kind::LowestEnemy}, {AimChoice::Kind::RandomAngle},
                              {AimChoice::Kind::BestOfSampled, 2}};
    for (const char* level : {"loc1.level01", "loc1.level04"})
        for (const AimChoice& aim : aims)
            for (std::uint32_t seed : {7u, 8u})
                jobs.push_back({SimSetup{kLocation, level, "hero1", 1, aim, 20000, "", ""}, seed});
    return jobs;
}

// The position goes into each text along with the record, so two lists match only if the same
// fight stands in the same place in both.
std::vector<std::string> encoded(const std::vector<SimRecord>& records) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < records.size(); ++i)
        out.push_back(SimBatch::encode(i, records[i]));
    return out;
}

TEST(SimBatch, TheSameSeedsGiveTheSameRecordsOnAnyNumberOfWorkers) {
    const std::vector<SimBatch::Job> jobs = someJobs();
    SimBatch one(kShipped, 1), three(kShipped, 3);
    int progressCalls = 0;
    const std::vector<SimRecord> here = one.run(jobs);
    // Progress must come once per job and count up without gaps, from 1 to 12, even though three
    // workers may finish their fights in a different order.
    const std::vector<SimRecord> forked = three.run(jobs, [&](int done, int total) {
        ++progressCalls;
        EXPECT_EQ(total, static_cast<int>(jobs.size()));
        EXPECT_EQ(done, progressCalls);
    });
    // The errors are checked before the records, since a batch that failed would make the
    // comparison meaningless.
    ASSERT_EQ(one.getError(), "");
    ASSERT_EQ(three.getError(), "");
    // Fatal, because here[5] is read further down.
    ASSERT_EQ(here.size(), jobs.size());
    EXPECT_EQ(encoded(here), encoded(forked));
    EXPECT_EQ(progressCalls, static_cast<int>(jobs.size()));
    int won = 0;
    for (const SimRecord& r : here) {
        // The comparison adds 1 for a won fight and 0 otherwise.
        won += r.outcome == FightDriver::Outcome::Won;
        // A record holds exactly one aim for each turn played.
        EXPECT_EQ(r.aims.size(), static_cast<std::size_t>(r.turns));
    }
    // Without a single win, the equal records might only show fights that all failed in the same
    // way.
    EXPECT_GT(won, 0);
    // A record read back is the record, every aim to the bit.
    std::size_t index = 0;
    SimRecord back;
    // The index starts at 0 and comes back as 5, so the decoder must have set it from the text.
    ASSERT_TRUE(SimBatch::decode(SimBatch::encode(5, here[5]), index, back));
    EXPECT_EQ(index, 5u);
    EXPECT_EQ(SimBatch::encode(5, back), SimBatch::encode(5, here[5]));
}

TEST(SimBatch, TheBestOfSampledAnglesDoesNoWorseThanItsFirstCandidate) {
    // Its first candidate each turn is the lowest-enemy aim, kept unless another does better.
    SimBatch batch(kShipped, 1);
    // The two jobs share level, hero and seed 11 and differ only in the aim, so a difference in
    // the result comes from the aim.
    const std::vector<SimRecord> r = batch.run({
        {SimSetup{kLocation, "loc1.level05", "hero1", 3, {AimChoice::Kind::LowestEnemy}, 20000, "", ""}, 11u},
        {SimSetup{kLocation, "loc1.level05", "hero1", 3, {AimChoice::Kind::BestOfSampled, 3}, 20000, "", ""}, 11u},
    });
    ASSERT_EQ(r.size(), 2u);
    // Turn counts are only worth comparing between won fights, so the plain aim has to win before
    // the sampled one is measured against it.
    ASSERT_EQ(r[0].outcome, FightDriver::Outcome::Won);
    EXPECT_EQ(r[1].outcome, FightDriver::Outcome::Won);
    EXPECT_LE(r[1].turns, r[0].turns);
}

// Both strings are replaced on each call, so a test can use the same pair for several runs.
int runSim(const std::vector<std::string>& args, std::string& out, std::string& err) {
    std::ostringstream o, e;
    const int status = SimProgram::run(args, o, e, false);
    out = o.str();
    err = e.str();
    return status;
}

TEST(SimProgram, AnUnwinnableLevelIsReportedWithNoWins) {
    ContentCopy copy;
    copy.write("GameObjects/Levels/loc1.level12.json", walledIn());
    std::string out, err;
    // Two levels with two aims give four rows of two runs each. The frame limit is set well below
    // the 20000 used in the batch tests.
    ASSERT_EQ(runSim({"--content", copy.path(), "--level", "loc1.level01", "--level", "loc1.level12", "--runs",
                      "2", "--frames", "3000", "--aim", "lowest", "--aim", "best:2", "--format", "csv",
                      "--threads", "2"},
                     out, err),
              SimProgram::kExitOk)
        << err;
    std::istringstream lines(out);
    std::string header, row;
    // Takes the header off the stream, so the loop below sees only rows.
    std::getline(lines, header);
    EXPECT_EQ(header, "level,aim,runs,wins,losses,unfinished,turns_median,turns_p90,coins_mean,hp_lost_mean,"
                      "frames_mean");
    std::vector<std::string> rows;
    // Each find starts just past the comma found before it, so the outermost one gives the fourth
    // comma. The text up to there is level, aim, runs and wins, as in loc1.level01,lowest,2,2; the
    // later columns are left unpinned.
    while (std::getline(lines, row))
        rows.push_back(row.substr(0, row.find(',', row.find(',', row.find(',', row.find(',') + 1) + 1) + 1)));
    // Rows follow the order of the arguments: levels first, then the aims within each level.
    EXPECT_EQ(rows, (std::vector<std::string>{"loc1.level01,lowest,2,2", "loc1.level01,best:2,2,2",
                                              "loc1.level12,lowest,2,0", "loc1.level12,best:2,2,0"}));
}

TEST(SimProgram, TheTableIsAlignedAndJsonLinesAreObjects) {
    std::string out, err;
    ASSERT_EQ(runSim({"--level", "loc1.tutorial", "--runs", "1", "--threads", "1"}, out, err), 0) << err;
    // Column widths follow the longest cell plus two spaces: loc1.tutorial has 13 characters, so
    // aim starts at column 15, and lowest has 6, so runs starts 8 further on.
    EXPECT_EQ(out.substr(0, out.find('\n')),
              "level          aim     runs  wins  losses  unfinished  turns_median  turns_p90  coins_mean  "
              "hp_lost_mean  frames_mean");
    ASSERT_EQ(runSim({"--level", "loc1.tutorial", "--runs", "1", "--format", "json"}, out, err), 0) << err;
    // rfind with position 0 can only match at the very start, so this tests for a prefix and
    // leaves the later figures open.
    EXPECT_EQ(out.rfind("{\"level\":\"loc1.tutorial\",\"aim\":\"lowest\",\"runs\":1,\"wins\":1,", 0), 0u) << out;
}

TEST(SimSummary, APolicyThatRecallsReportsTheFightsThatNeededIt) {
    // The three fights have 0, 2 and 1 recalls: two fights needed one, and there were three in
    // all.
    std::vector<SimRecord> records(3);
    records[1].recalls = 2;
    records[2].recalls = 1;
    const SimSummary recalling = SimSummary::of("a", "lowest", records, 12.0f);
    EXPECT_EQ(recalling.recalled, 2);
    EXPECT_EQ(recalling.recalls, 3);
    std::ostringstream csv;
    SimSummary::print({recalling}, SimSummary::Format::Csv, csv);
    // The three recall columns are added at the end, after the usual ones. The records are
    // otherwise untouched, and they count as runs but not as wins, losses or unfinished fights.
    EXPECT_EQ(csv.str(), "level,aim,runs,wins,losses,unfinished,turns_median,turns_p90,coins_mean,hp_lost_mean,"
                         "frames_mean,recall_after,recalled,recalls\n"
                         "a,lowest,3,0,0,0,0,0,0.0,0.0,0.0,12.0,2,3\n");
    // Without the policy the report is as it always was.
    std::ostringstream plain;
    SimSummary::print({SimSummary::of("a", "lowest", records)}, SimSummary::Format::Csv, plain);
    EXPECT_EQ(plain.str().find("recall"), std::string::npos);

    // The recall count must also survive encoding, or a record passed on as text would lose it.
    std::size_t index = 0;
    SimRecord back;
    ASSERT_TRUE(SimBatch::decode(SimBatch::encode(1, records[1]), index, back));
    EXPECT_EQ(back.recalls, 2);
}

TEST(SimProgram, ARecallPolicyAddsItsColumnsPerLevel) {
    std::string out, err;
    ASSERT_EQ(runSim({"--level", "loc1.tutorial", "--runs", "1", "--threads", "1", "--recall", "10", "--format",
                      "json"},
                     out, err),
              0)
        << err;
    // The recall members are printed even when no fight needed a recall, so the shape of the
    // output depends on the option and not on the results.
    EXPECT_NE(out.find("\"recall_after\":10.0,\"recalled\":0,\"recalls\":0}"), std::string::npos) << out;
}

// The events of one kind an analytics record holds: sendView of screen_fight, say.
int eventsIn(const std::string& file, const std::string& method, const std::string& first) {
    std::ifstream in(file);
    int count = 0;
    // The record has one JSON document per line. A line that does not parse is skipped, and a file
    // that cannot be opened counts as 0 events.
    for (std::string line; std::getline(in, line);) {
        rapidjson::Document event;
        event.Parse(line.c_str());
        // Each parsed object is expected to have a method string and an args array that begins
        // with a string; rapidjson treats access to a missing member as a programming error, not
        // as an empty value.
        if (!event.HasParseError() && event.IsObject() && event["method"].GetString() == method &&
            event["args"][0].GetString() == first)
            ++count;
    }
    return count;
}

// With --data each fight keeps the game's own files under DIR/LEVEL-AIM-SEED/: the progress
// the fight saved and the analytics record of that fight alone (a best-of search's trial
// copies are not in it, and a second run on the folder starts it afresh); the numbers printed
// are those of a run without it.
TEST(SimProgram, WithADataFolderEachFightKeepsItsProgressAndAnalytics) {
    testkit::TempFolder data;
    const std::vector<std::string> args = {"--level", "loc1.level01", "--runs", "2", "--aim", "lowest",
                                           "--aim", "best:2", "--threads", "2", "--format", "csv"};
    std::string plain, out, err;
    // The run without --data comes first and gives the figures that both later runs must repeat
    // exactly.
    ASSERT_EQ(runSim(args, plain, err), SimProgram::kExitOk) << err;
    std::vector<std::string> withData = args;
    withData.insert(withData.end(), {"--data", data.path() + "runs"});
    // The second pass finds the files of the first one in place; if they were carried on, the
    // attempts and the event count below would come out as 2.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "the first run" : "the second run on the same folder");
        ASSERT_EQ(runSim(withData, out, err), SimProgram::kExitOk) << err;
        EXPECT_EQ(out, plain);
        // Two aims and two consecutive seeds give four folders. The colon of best:2 becomes a dash
        // in the folder name.
        for (const char* run : {"loc1.level01-lowest-5489", "loc1.level01-lowest-5490", "loc1.level01-best-2-5489",
                                "loc1.level01-best-2-5490"}) {
            SCOPED_TRACE(run);
            const std::string folder = data.path() + "runs/" + run + "/";
            rapidjson::Document progress;
            progress.Parse(data.read("runs/" + std::string(run) + "/GameObjects/PlayerProgress.json").c_str());
            ASSERT_TRUE(progress.IsObject());
            // Members are tested before they are read, because rapidjson asserts on a name that is
            // not there, which would end the whole test program.
            ASSERT_TRUE(progress.HasMember("mapProgress") && progress["mapProgress"].HasMember("loc1.level01"));
            EXPECT_STREQ(progress["mapProgress"]["loc1.level01"]["state"].GetString(), "SUCCESS");
            // One attempt means that the trial fights of the best-of search did not reach the
            // saved progress either.
            EXPECT_EQ(progress["mapProgress"]["loc1.level01"]["attempts"].GetInt(), 1);
            EXPECT_EQ(eventsIn(folder + "analytics.jsonl", "sendView", "screen_fight"), 1);
        }
    }
}

TEST(SimProgram, BadInputIsStatusTwoWithAMessageAndNothingPrinted) {
    ContentCopy unreadable;
    std::filesystem::remove(unreadable.path() + "GameObjects/Levels/loc1.level03.json");
    // A folder in the place of the level file makes it unreadable, while the rest of the content
    // stays as shipped.
    std::filesystem::create_directory(unreadable.path() + "GameObjects/Levels/loc1.level03.json");
    // Each case pairs the arguments with a part of the expected message; the folder, the level,
    // and the options and their values are covered.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--content", "/nonexistent/content"}, "/nonexistent/content: no such content folder"},
        {{"--level", "loc1.level99"}, "no level 'loc1.level99'"},
        {{"--content", unreadable.path(), "--level", "loc1.level03"}, "GameObjects/Levels/loc1.level03.json"},
        {{"--aim", "sideways"}, "--aim takes lowest, random, best or best:N"},
        {{"--runs", "0"}, "--runs takes a whole number from 1"},
        {{"--threads"}, "--threads needs a value"},
        {{"--recall", "5"}, "--recall takes a whole number from 10"},
        {{"--recall", "10", "--record", "/tmp"}, "--recall cannot go with --record"},
    };
    for (const auto& [args, said] : cases) {
        std::string out, err;
        EXPECT_EQ(runSim(args, out, err), SimProgram::kExitBadInput) << said;
        // Nothing may reach standard output on bad input, so a reader of the results never takes
        // half a table for a whole one.
        EXPECT_EQ(out, "") << said;
        EXPECT_NE(err.find(said), std::string::npos) << err;
    }
}

// The working folder of the test for as long as it lives.
class WorkingFolder {
public:
    // The old folder is stored by the initialiser, before the body changes it. The working folder
    // belongs to the whole process, so two of these objects should only ever be nested.
    explicit WorkingFolder(const std::string& folder) : before_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    // Runs on any way out of the block, so a failing test does not leave later ones in a strange
    // folder.
    ~WorkingFolder() { std::filesystem::current_path(before_); }
    // A copy would restore the old folder a second time, at a moment that nobody expects.
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    std::filesystem::path before_;
};

TEST(SimProgram, ATemporaryFolderThatIsNoFolderLeavesNothingInTheWorkingFolder) {
    testkit::TempFolder work;
    // TMPDIR names a path that does not exist. The work folder is made before the variable
    // changes, so its own creation is not affected.
    const testkit::ScopedEnv tmpdir{"TMPDIR", work.path() + "missing"};
    std::string out, err;
    int status = -1;
    {
        // The block ends before the checks, so the old working folder is back by the time the
        // temporary one is inspected and later removed.
        const WorkingFolder inWork(work.path());
        status = runSim({"--level", "loc1.tutorial", "--runs", "1", "--threads", "1"}, out, err);
    }
    EXPECT_EQ(status, SimProgram::kExitOk) << err;
    EXPECT_TRUE(std::filesystem::is_empty(work.path())) << "the fights' progress went to the working folder";
}

TEST(CheckProgram, ALevelTheLowestEnemyPolicyCannotWinIsAFinding) {
    ContentCopy copy;
    copy.write("GameObjects/Levels/loc1.level12.json", walledIn());
    std::ostringstream out, err;
    // Fights are played here because --no-fights is left out; the walled-in level has no fault in
    // its data and shows only when it is played.
    EXPECT_EQ(CheckProgram::run({"--content", copy.path(), "--no-pictures"}, out, err), CheckProgram::kExitFindings);
    const std::string said = out.str();
    // The prefix stops before the hero's level, so a change to the coins or prices of the game
    // does not break this test.
    EXPECT_EQ(said.rfind("GameObjects/Levels/loc1.level12.json: (file): the lowest-enemy policy wins it in "
                              "none of 3 attempts with the heroes a player can have by then (hero1 at level ",
                              0),
              0u)
        << said;
    // Exactly one line means that the check found no other fault, so the remaining levels passed
    // the same policy.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

} // namespace
