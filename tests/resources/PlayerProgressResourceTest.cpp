/*
 * Checks the player's progress: how it is read from JSON, changed by game operations, and saved
 * without losing what was on disk. A loaded object holds the values in memory, operations such as
 * addCoins or buyHero change them and then save, and a second load from disk shows what was
 * written. Reading starts from the saved folder's copy when there is one, otherwise from the
 * shipped file. A saved copy that could not be taken over in whole is renamed with a ".corrupt"
 * suffix before the first save replaces it. Further tests kill the writer midway, refuse file
 * access and put unusual files at the path.
 */
#include "resources/PlayerProgressResource.h"

#include "KilledWriter.h"
#include "ResourceFolders.h"
#include "host/desktop/DesktopPlatformBridge.h"
#include "platform/PlatformBridge.h"
#include "support/LogCapture.h"
#include "support/PlainUser.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <functional>
#include <limits>
#include <sys/stat.h>

namespace {

// Relative to both folders: joined to shipped it is the file that comes with the game, joined to
// saved it is the player's own copy.
const char* kPath = "GameObjects/PlayerProgress.json";

class PlayerProgressResourceTest : public ResourceFolders {
protected:
    // A hero bought for 100 with one upgrade for 150.9 and no level 2; one loot item.
    void writeTemplates() {
        shipped.write("GameObjects/Templates.json", R"({"heroes":[
            {"uid":"h1","type":"hero","subtype":"basic","width":1,"height":1,
             "levelProps":[{"level":0,"price":{"coins":100}},{"level":1,"price":{"coins":150.9}}]}],
            "loots":[{"uid":"hp","subtype":"hp","width":1,"height":1,
             "levelProps":[{"level":0,"price":{"coins":5,"jewels":1}}]}]})");
    }
    // Gives the pool's own instance by reference, so changes made through it stay there for later
    // calls. Tests use it for operations and compare it with loaded().
    PlayerProgressResource& pooled() {
        return ResourcesPool::getInstance().getResource<PlayerProgressResource>(
            ResourcesPool::kPlayerProgress, "");
    }
    // Builds a separate object from what is on disk at this moment. It shares nothing with the
    // pooled one, so a change seen here must have been saved.
    static PlayerProgressResource loaded() {
        PlayerProgressResource progress;
        progress.load("");
        return progress;
    }
};

// Spelled exactly as toJson prints it, so it can be both input and expected output. Floats carry a
// decimal point (3.0) and integers do not (4); a hero's level is a float and a loot's level an
// integer.
const char* kFull =
    R"({"coins":12.5,"jewels":3.0,"level":4,"exp":0.25,"currentHeroUid":"h1",)"
    R"("heroes":[{"uid":"h1","level":2.0,"exp":1.5,"skills":[{"uid":"s","level":1.0}]}],)"
    R"("loots":[{"uid":"hp","level":3,"heroUid":"h1"}],)"
    R"("mapProgress":{"a":{"attempts":2,"prevRes":{"name":"<undef>","score":100,"reward":{"coins":7.0,"jewels":0.0},)"
    R"("state":"FAILED"},"bestRes":{"name":"<undef>","score":100,"reward":{"coins":9.0,"jewels":0.0},"state":"SUCCESS"},)"
    R"("state":"SUCCESS"}},)"
    R"("locProgress":{"locationId":"loc1","x":3.0,"y":-4.0}})";

TEST_F(PlayerProgressResourceTest, ReadsEveryMember) {
    shipped.write(kPath, kFull);
    PlayerProgressResource progress = loaded();
    EXPECT_EQ(progress.coins, 12.5f);
    EXPECT_EQ(progress.jewels, 3.0f);
    EXPECT_EQ(progress.level, 4);
    EXPECT_EQ(progress.exp, 0.25f);
    EXPECT_EQ(progress.currentHeroUid, "h1");
    ASSERT_EQ(progress.heroes.size(), 1u);
    EXPECT_EQ(progress.heroes[0]->uid, "h1");
    EXPECT_EQ(progress.heroes[0]->level, 2.0f);
    EXPECT_EQ(progress.heroes[0]->exp, 1.5f);
    ASSERT_EQ(progress.heroes[0]->skills.size(), 1u);
    EXPECT_EQ(progress.heroes[0]->skills[0].uid, "s");
    ASSERT_EQ(progress.loots.size(), 1u);
    EXPECT_EQ(progress.loots[0]->heroUid, "h1");
    EXPECT_EQ(progress.loots[0]->level, 3);
    const LevelProgressObject& a = progress.getLevelProgress("a");
    EXPECT_EQ(a.state, LevelState::Success);
    EXPECT_EQ(a.attempts, 2);
    // Both results score 100 but differ in reward and state. They are taken from the file as they
    // stand, not worked out again from each other.
    EXPECT_EQ(a.prevRes, AttemptResultObject("<undef>", 100, ResDef(7, 0), LevelState::Failed));
    EXPECT_EQ(a.bestRes, AttemptResultObject("<undef>", 100, ResDef(9, 0), LevelState::Success));
    ASSERT_TRUE(progress.getLocProgress());
    EXPECT_EQ(progress.getLocProgress()->locationId, "loc1");
    EXPECT_EQ(progress.getLocProgress()->position, engine::Vec2(3, -4));
}

TEST_F(PlayerProgressResourceTest, WritesEveryMemberInFixedOrder) {
    shipped.write(kPath, kFull);
    EXPECT_EQ(loaded().toJson(), kFull);
    // A new player still writes the empty lists and the empty map progress, but no locProgress,
    // because there is no position to record.
    EXPECT_EQ(PlayerProgressResource().toJson(),
              R"({"coins":0.0,"jewels":0.0,"level":0,"exp":0.0,"currentHeroUid":"",)"
              R"("heroes":[],"loots":[],"mapProgress":{}})");
}

TEST_F(PlayerProgressResourceTest, SavedProgressReadsBackWithResultsInFull) {
    PlayerProgressResource progress;
    progress.load("");
    progress.addAttemptResult("l1", AttemptResultObject("<undef>", 100, ResDef(6, 0), LevelState::Failed));
    // 120 beats 100, so this result becomes both the previous and the best one. The rewards add up
    // to 6 + 8 = 14 coins.
    progress.addAttemptResult("l1", AttemptResultObject("<undef>", 120, ResDef(8, 0), LevelState::Success));
    progress.setLocProgress("loc1", engine::Vec2(1.5f, 2));
    progress.heroes.push_back(std::make_unique<HeroProgressObject>("h9", 1.0f, 0.0f));
    // Pushing into the heroes list writes nothing by itself, so this last call has to save for the
    // load below to find the hero.
    progress.setCurrentHero("h9");

    PlayerProgressResource back = loaded();
    EXPECT_EQ(back.toJson(), progress.toJson());
    EXPECT_EQ(back.coins, 14.0f);
    const LevelProgressObject& l1 = back.getLevelProgress("l1");
    EXPECT_EQ(l1.prevRes.score, 120);
    EXPECT_EQ(l1.bestRes.reward.coins, 8.0f);
    EXPECT_EQ(l1.bestRes.state, LevelState::Success);
}

TEST_F(PlayerProgressResourceTest, EmptyResultObjectsReadAsTheDefaultResult) {
    shipped.write(kPath,
                  R"({"mapProgress":{"a":{"attempts":1,"prevRes":{},"bestRes":{},"state":"FAILED"}}})");
    PlayerProgressResource progress = loaded();
    const LevelProgressObject& a = progress.getLevelProgress("a");
    // An empty object equals a result that was never set. Its score is -1 and not 0, which keeps
    // it apart from a real result of zero.
    EXPECT_EQ(a.prevRes, AttemptResultObject());
    EXPECT_EQ(a.bestRes.score, -1);
    EXPECT_EQ(a.state, LevelState::Failed);
}

TEST_F(PlayerProgressResourceTest, StateTextMatchesByItsStart) {
    struct Case {
        const char* text;
        LevelState state;
    };
    // The text has to begin with the full state name, in the same case: "SUCCESSFUL" begins with
    // "SUCCESS" and counts, while "FAIL" is too short for "FAILED" and "success" differs in case.
    for (const Case& c :
         {Case{"FAILED", LevelState::Failed}, Case{"SUCCESSFUL", LevelState::Success},
          Case{"RESPAWNED", LevelState::Respawned}, Case{"UNDEF", LevelState::Undef},
          Case{"FAIL", LevelState::Undef}, Case{"success", LevelState::Undef}, Case{"", LevelState::Undef}}) {
        EXPECT_EQ(levelStateFromText(c.text), c.state) << c.text;
    }
}

TEST_F(PlayerProgressResourceTest, MissingOrUnreadableTextGivesANewPlayer) {
    // The third text is valid JSON, but its root is an array, so it is treated like the broken
    // ones.
    for (const char* text : {"", "coins: 5", "[1,2]", "{\"coins\":"}) {
        shipped.write(kPath, text);
        PlayerProgressResource progress = loaded();
        EXPECT_EQ(progress.toJson(), PlayerProgressResource().toJson()) << text;
    }
}

TEST_F(PlayerProgressResourceTest, MembersOfTheWrongTypeKeepDefaults) {
    shipped.write(
        kPath,
        R"({"coins":"5","jewels":[],"level":1.5,"exp":null,"currentHeroUid":4,)"
        R"("heroes":{"uid":"h"},"loots":"x","mapProgress":[],"locProgress":{"locationId":"a","x":1}})");
    PlayerProgressResource progress = loaded();
    // Nothing is converted: "5" is not read as 5, and a level of 1.5 is not cut to 1. The
    // locProgress lacks its y and is dropped whole.
    EXPECT_EQ(progress.toJson(), PlayerProgressResource().toJson());

    shipped.write(kPath, R"({"heroes":[5,{"uid":3,"level":"2"}],"loots":[1],)"
                         R"("mapProgress":{"a":{"attempts":"2","prevRes":[],"state":7},"b":3}})");
    progress = loaded();
    // List elements keep their place even when they are not objects: the number 5 gives a default
    // hero, so two elements give two heroes.
    ASSERT_EQ(progress.heroes.size(), 2u);
    EXPECT_EQ(progress.heroes[0]->uid, "");
    EXPECT_EQ(progress.heroes[1]->level, 0.0f);
    ASSERT_EQ(progress.loots.size(), 1u);
    EXPECT_EQ(progress.loots[0]->uid, "");
    // Unlike the lists, the map drops an entry that is not an object: "b" is gone, while "a" stays
    // with its bad members at their defaults.
    ASSERT_EQ(progress.mapProgress.size(), 1u);
    EXPECT_EQ(progress.getLevelProgress("a").attempts, 0);
    EXPECT_EQ(progress.getLevelProgress("a").state, LevelState::Undef);
}

TEST_F(PlayerProgressResourceTest, TopLevelXAndYAreReadButNotWritten) {
    shipped.write(kPath, R"({"x":3.9,"y":-2.5,"coins":1})");
    PlayerProgressResource progress = loaded();
    // These fields are integers cut towards zero, so 3.9 gives 3 and -2.5 gives -2, not the -3
    // that rounding down would give.
    EXPECT_EQ(progress.x, 3);
    EXPECT_EQ(progress.y, -2);
    EXPECT_EQ(progress.toJson().find("\"x\""), std::string::npos);
}

TEST_F(PlayerProgressResourceTest, LocationProgressNeedsAllThreeMembers) {
    shipped.write(kPath, R"({"locProgress":{"locationId":"a","x":1}})");
    PlayerProgressResource progress = loaded();
    EXPECT_EQ(progress.getLocProgress(), nullptr);
    // The half-read position must not come back in the new file, not even with its missing member
    // filled in.
    progress.save();
    EXPECT_EQ(saved.read(kPath).find("locProgress"), std::string::npos);
}

TEST_F(PlayerProgressResourceTest, UnreadableSavedCopyIsMovedAsideBeforeTheFirstSave) {
    saved.write(kPath, "{\"coins\":12, torn");
    PlayerProgressResource progress = loaded();
    EXPECT_EQ(progress.coins, 0.0f);
    // Loading alone leaves the broken file where it is; the move happens at the first save, which
    // is the addCoins below.
    EXPECT_EQ(saved.read(kPath), "{\"coins\":12, torn");
    progress.addCoins(1);
    EXPECT_EQ(saved.read(std::string(kPath) + ".corrupt"), "{\"coins\":12, torn");
    // The balance restarts from 0, so one coin gives 1. The 12 of the torn text survives just in
    // the copy kept aside.
    EXPECT_EQ(loaded().coins, 1.0f);

    // A second broken copy does not replace the first one kept aside.
    saved.write(kPath, "again");
    PlayerProgressResource again = loaded();
    again.save();
    EXPECT_EQ(saved.read(std::string(kPath) + ".corrupt"), "{\"coins\":12, torn");
    EXPECT_EQ(saved.read(std::string(kPath) + ".corrupt.1"), "again");
}

TEST_F(PlayerProgressResourceTest, ReadableOrShippedFilesAreNeverMovedAside) {
    shipped.write(kPath, "broken shipped file");
    PlayerProgressResource progress = loaded();
    progress.save();
    // The broken text came from the shipped folder and no saved copy existed, so the save has
    // nothing to move. It creates a new saved file and leaves the shipped one alone.
    EXPECT_FALSE(savedExists(std::string(kPath) + ".corrupt"));
    EXPECT_EQ(shipped.read(kPath), "broken shipped file");
}

TEST_F(PlayerProgressResourceTest, ResultsKeepAWonLevelWonAndTheOlderBestOnATie) {
    PlayerProgressResource& progress = pooled();
    // Without a record the call returns one shared null object. Comparing addresses tells it apart
    // from a real record that happens to hold the same values.
    EXPECT_EQ(&progress.getLevelProgress("l"), &LevelProgressObject::kNull);
    progress.addAttemptResult("l", AttemptResultObject("first", 100, ResDef(2, 0), LevelState::Failed));
    progress.addAttemptResult("l", AttemptResultObject("second", 100, ResDef(3, 0), LevelState::Success));
    EXPECT_EQ(progress.getLevelProgress("l").state, LevelState::Success);
    EXPECT_EQ(progress.getLevelProgress("l").attempts, 2);
    // Both results score 100. The best is replaced only by a higher score, so the first stays
    // although the second was a win.
    EXPECT_EQ(progress.getLevelProgress("l").bestRes.name, "first");
    progress.addAttemptResult("l", AttemptResultObject("third", 101, ResDef(0, 0), LevelState::Failed));
    // A later failure does not close a level already won, even though with 101 points it becomes
    // the new best result below.
    EXPECT_EQ(progress.getLevelProgress("l").state, LevelState::Success);
    EXPECT_EQ(progress.getLevelProgress("l").attempts, 3);
    EXPECT_EQ(progress.getLevelProgress("l").prevRes.name, "third");
    EXPECT_EQ(progress.getLevelProgress("l").bestRes.name, "third");
    // Each result pays its reward whether won or lost: 2 + 3 + 0 = 5.
    EXPECT_EQ(progress.coins, 5.0f);
    EXPECT_EQ(loaded().coins, 5.0f);
    EXPECT_EQ(loaded().toJson(), progress.toJson()); // the results are saved with the coins
}

TEST_F(PlayerProgressResourceTest, BuyingAHeroNeedsItsWholePrice) {
    writeTemplates();
    PlayerProgressResource& progress = pooled();
    // Half a coin short of the price of 100. A refusal must leave both the balance and the hero
    // list as they were.
    progress.coins = 99.5f;
    EXPECT_FALSE(progress.buyHero("h1"));
    EXPECT_EQ(progress.coins, 99.5f);
    EXPECT_FALSE(progress.isHeroGained("h1"));

    progress.coins = 100.0f;
    EXPECT_TRUE(progress.buyHero("h1"));
    EXPECT_EQ(progress.coins, 0.0f);
    ASSERT_TRUE(progress.getHeroProgress("h1"));
    // A bought hero starts at level 0, the entry whose price was just paid.
    EXPECT_EQ(progress.getHeroProgress("h1")->level, 0.0f);
    EXPECT_EQ(loaded().heroes.size(), 1u);

    progress.coins = 500.0f;
    // There are enough coins for both calls; the first is refused because the hero is already
    // owned, the second because no template has that uid.
    EXPECT_FALSE(progress.buyHero("h1"));
    EXPECT_FALSE(progress.buyHero("unknown"));
    EXPECT_EQ(progress.coins, 500.0f);
    EXPECT_EQ(progress.heroes.size(), 1u);
}

TEST_F(PlayerProgressResourceTest, UpgradeChargesWholeCoinsAndStopsAtTheLastLevel) {
    writeTemplates();
    PlayerProgressResource& progress = pooled();
    // No hero is owned yet, so there is no progress entry to raise.
    EXPECT_FALSE(progress.upgradeHero("h1"));
    progress.coins = 100.0f;
    ASSERT_TRUE(progress.buyHero("h1"));

    // The price of level 1 is 150.9, of which 150 is charged. 149 is too little, and 200 leaves 50
    // rather than 49.1.
    progress.coins = 149.0f;
    EXPECT_FALSE(progress.upgradeHero("h1"));
    progress.coins = 200.0f;
    EXPECT_TRUE(progress.upgradeHero("h1"));
    EXPECT_EQ(progress.coins, 50.0f);
    EXPECT_EQ(progress.getHeroProgress("h1")->level, 1.0f);

    // Level 2 has no properties: nothing is bought, nothing is spent.
    progress.coins = 1000.0f;
    EXPECT_FALSE(progress.upgradeHero("h1"));
    EXPECT_EQ(progress.coins, 1000.0f);
    EXPECT_EQ(progress.getHeroProgress("h1")->level, 1.0f);
    EXPECT_EQ(loaded().heroes[0]->level, 1.0f);
}

TEST_F(PlayerProgressResourceTest, LootInventory) {
    writeTemplates();
    PlayerProgressResource& progress = pooled();
    // The list now grows to hp at level 0, other, and hp at level 1, in that order. The two hp
    // items let the calls below show which of them is picked.
    progress.addLootProgress("hp", "", 0);
    progress.addLootProgress("other", "", 2);
    progress.addLootProgress("hp", "", 1);
    // The item is found by uid and the first match is taken, so the second hp stays without a
    // hero. A uid that is not in the list, as in the later call, changes nothing.
    progress.setLootToHero("hp", "h1");
    EXPECT_EQ(progress.loots[0]->heroUid, "h1");
    EXPECT_EQ(progress.loots[2]->heroUid, "");
    progress.setLootToHero("none", "h1");

    // A freshly built definition has no current level: the stub price, nothing earned.
    progress.sellLoot("hp");
    EXPECT_EQ(progress.loots.size(), 2u);
    EXPECT_EQ(progress.coins, 0.0f);
    // No template describes this item, so it cannot be sold and stays in the list, unlike the hp
    // sold just before.
    progress.sellLoot("other");
    EXPECT_EQ(progress.loots.size(), 2u);

    EXPECT_TRUE(progress.removeLootProgress("other"));
    EXPECT_FALSE(progress.removeLootProgress("other"));
    ASSERT_EQ(progress.loots.size(), 1u);
    // Selling took the first hp, so the one left is the one added third, with level 1.
    EXPECT_EQ(progress.loots[0]->level, 1);
}

TEST_F(PlayerProgressResourceTest, CurrenciesAndPlayerDataSave) {
    PlayerProgressResource& progress = pooled();
    progress.addCoins(3);
    // A negative amount is subtracted: 3 - 1 = 2.
    progress.addCoins(-1);
    progress.addJewels(2);
    progress.addExp(0.5f);
    progress.setLevel(7);
    // No save is called here; the values can be on disk only because the setters above saved them.
    PlayerProgressResource back = loaded();
    EXPECT_EQ(back.coins, 2.0f);
    EXPECT_EQ(back.jewels, 2.0f);
    EXPECT_EQ(back.exp, 0.5f);
    EXPECT_EQ(back.level, 7);
}

// Every change of coins through addCoins (earnings, results, purchases) is reported as the
// current hero's earning; an upgrade pays directly and reports nothing.
TEST_F(PlayerProgressResourceTest, CoinChangesAreReportedAsTheCurrentHerosEarning) {
    writeTemplates();
    auto recorder = std::make_unique<DesktopPlatformBridge>(DesktopPlatformBridge::Storage::MemoryOnly);
    // The reference is taken before the pointer is moved into PlatformBridge, which owns the
    // bridge from then on. It stays usable while that bridge is installed.
    DesktopPlatformBridge& bridge = *recorder;
    PlatformBridge::install(std::move(recorder));
    PlayerProgressResource& progress = pooled();
    progress.setCurrentHero("h1");
    progress.addCoins(2.5f);
    progress.addAttemptResult("l", AttemptResultObject("<undef>", 100, ResDef(250, 0), LevelState::Success));
    ASSERT_TRUE(progress.buyHero("h1"));
    // The balance is 2.5 + 250 - 100 = 152.5 here, enough for the 150 this upgrade charges.
    ASSERT_TRUE(progress.upgradeHero("h1"));
    // The events are copied before the bridge is uninstalled on the next line, since the reference
    // must not be used after that.
    std::vector<DesktopPlatformBridge::Event> events = bridge.events();
    PlatformBridge::install(nullptr);

    auto earn = [](const std::string& count) {
        return DesktopPlatformBridge::Event{
            "sendCustomEvent", {"hero", "earn"}, {{"hero", "h1"}, {"resource", "coins"}, {"count", count}}};
    };
    // A purchase shows up as a negative earning. Counts are printed without needless decimals, 250
    // and not 250.0.
    EXPECT_EQ(events, (std::vector<DesktopPlatformBridge::Event>{earn("2.5"), earn("250"), earn("-100")}));
}

// The progress written as save number n: many levels played, so a save takes long enough
// for kills to land inside it.
void makeState(PlayerProgressResource& progress, int n) {
    // The remainder keeps the coins small enough for a float to hold exactly. The full n goes into
    // currentHeroUid, from which the reader learns which save it is looking at.
    progress.coins = static_cast<float>(n % 1000);
    progress.currentHeroUid = std::to_string(n);
    for (int level = 0; level < 150; ++level)
        progress.mapProgress["loc1.level" + std::to_string(level)] = LevelProgressObject();
}

TEST_F(PlayerProgressResourceTest, SaveKilledAtRandomMomentsLeavesOneOfTheStatesWritten) {
    PlayerProgressResource writer;
    makeState(writer, 0);
    // One complete save before the first kill means there is a file to read even when no later
    // write finishes. The number taken from currentHeroUid below depends on that.
    writer.save();
    KilledWriter killed(20261222, 4000);
    for (int kill = 0; kill < 200; ++kill) {
        ASSERT_TRUE(killed.killWhileWriting([&](unsigned n) {
            makeState(writer, static_cast<int>(n));
            writer.save();
        }));

        PlayerProgressResource read = loaded();
        PlayerProgressResource expected;
        // The state is rebuilt from the number found in the file and compared as whole text, so a
        // file mixed from two saves would not match.
        makeState(expected, std::stoi(read.currentHeroUid));
        ASSERT_EQ(saved.read(kPath), expected.toJson()) << "after kill " << kill;
        // A file moved aside would mean that a killed save had left something the next load could
        // not read whole.
        ASSERT_FALSE(savedExists(std::string(kPath) + ".corrupt"));
    }
}

// Each operation that changes several things saves once, after all of them: a save killed at
// any moment leaves the state before the operation or the state after it, never a mix (coins
// spent and the hero not owned).
TEST_F(PlayerProgressResourceTest, MultiStepChangesKilledAtRandomMomentsLeaveTheStateBeforeOrAfter) {
    writeTemplates();
    // Each case sets its own start state and then runs one operation. The start has to be rebuilt
    // in full, because it runs again for each round of writing.
    struct Case {
        const char* name;
        std::function<void(PlayerProgressResource&)> before;
        std::function<void(PlayerProgressResource&)> change;
    } cases[] = {
        {"buyHero",
         [](PlayerProgressResource& p) {
             // 250 - 100 leaves 150 coins. Clearing the heroes matters, since a hero already owned
             // would make the purchase fail.
             p.coins = 250.0f;
             p.heroes.clear();
         },
         [](PlayerProgressResource& p) { ASSERT_TRUE(p.buyHero("h1")); }},
        {"upgradeHero",
         [](PlayerProgressResource& p) {
             // 250 - 150 leaves 100 coins. The hero is put back at level 0, because at level 1
             // there would be no further level to buy.
             p.coins = 250.0f;
             p.heroes.clear();
             p.heroes.push_back(std::make_unique<HeroProgressObject>("h1", 0.0f, 0.0f));
         },
         [](PlayerProgressResource& p) { ASSERT_TRUE(p.upgradeHero("h1")); }},
        {"addAttemptResult",
         [](PlayerProgressResource& p) {
             // The reward brings the coins to 257, and the cleared record makes this the first
             // attempt. A mix would show new coins without the attempt, or the reverse.
             p.coins = 250.0f;
             p.mapProgress.clear();
         },
         [](PlayerProgressResource& p) {
             p.addAttemptResult("l", AttemptResultObject("<undef>", 100, ResDef(7, 0), LevelState::Success));
         }},
    };
    PlayerProgressResource& progress = pooled();
    // Many levels played, so that a save takes long enough for kills to land inside it.
    makeState(progress, 0);
    KilledWriter killed(20260101, 6000);
    for (const Case& c : cases) {
        c.before(progress);
        const std::string before = progress.toJson();
        // Besides giving the expected text, this leaves the finished state on disk, so a kill
        // before the first write below still finds one of the two accepted states.
        c.change(progress);
        const std::string after = progress.toJson();
        // If the operation changed nothing, the check after each kill would pass whatever was
        // written.
        ASSERT_NE(before, after) << c.name;
        for (int kill = 0; kill < 60; ++kill) {
            ASSERT_TRUE(killed.killWhileWriting([&](unsigned) {
                c.before(progress);
                // The start state is written first and the operation then saves on its own. A kill
                // may land in either write or between the two.
                progress.save();
                c.change(progress);
            }));
            const std::string now = saved.read(kPath);
            ASSERT_TRUE(now == before || now == after) << c.name << " after kill " << kill << ": " << now.substr(0, 120);
        }
    }
}

TEST_F(PlayerProgressResourceTest, AttemptsStopAtTheirLargestValue) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    saved.write(kPath, R"({"mapProgress":{"l":{"attempts":2147483647,"prevRes":{},"bestRes":{},"state":"FAILED"}}})");
    PlayerProgressResource& progress = pooled();
    // The file already holds the largest 32-bit count, 2147483647. One more would overflow a
    // signed integer, so the count stays where it is.
    EXPECT_EQ(progress.getLevelProgress("l").nextAttempt(), kMax);
    progress.addAttemptResult("l", AttemptResultObject("<undef>", 100, ResDef(1, 0), LevelState::Success));
    EXPECT_EQ(progress.getLevelProgress("l").attempts, kMax);
    // Reaching the limit stops the counter alone; the result itself is still taken in and wins the
    // level.
    EXPECT_EQ(progress.getLevelProgress("l").state, LevelState::Success);
    EXPECT_EQ(loaded().getLevelProgress("l").attempts, kMax);
    // A file read whole is not kept aside.
    EXPECT_FALSE(savedExists(std::string(kPath) + ".corrupt"));
}

// A float that would become infinite has no JSON form and would be saved as 0: the currencies
// and the experience stop at the largest float instead.
TEST_F(PlayerProgressResourceTest, CurrenciesStopAtTheLargestFloatInsteadOfBeingLost) {
    constexpr float kLargest = std::numeric_limits<float>::max();
    PlayerProgressResource& progress = pooled();
    progress.coins = kLargest;
    progress.jewels = kLargest;
    // The experience starts at the negative end, so the limit is checked in both directions.
    progress.exp = -kLargest;
    progress.addCoins(kLargest);
    progress.addJewels(kLargest);
    progress.addExp(-kLargest);
    PlayerProgressResource back = loaded();
    EXPECT_EQ(back.coins, kLargest);
    EXPECT_EQ(back.jewels, kLargest);
    EXPECT_EQ(back.exp, -kLargest);
}

// A save can never make the game unplayable: a current hero no template knows gives way to the
// default hero, a hero level outside the table to the nearest level of it, with a log line;
// nothing else changes, and the file as it was is kept aside.
TEST_F(PlayerProgressResourceTest, HeroesTheTemplatesCannotPlayFallBackAtLoad) {
    writeTemplates(); // h1 has levels 0 and 1
    // The level is kept as text and pasted into the JSON as it is, which allows a value like 1e20
    // that no integer field could carry.
    struct Case {
        const char* hero;
        const char* level;
        const char* current;
        float expectedLevel;
        const char* expectedCurrent;
        const char* logged;
    } cases[] = {
        {"h1", "-1", "h1", 0.0f, "h1", "hero \"h1\" is at level -1, outside its levels 0 to 1; it plays at level 0"},
        {"h1", "5", "h1", 1.0f, "h1", "it plays at level 1"},
        {"h1", "50", "h1", 1.0f, "h1", "it plays at level 1"},
        {"h1", "1e20", "h1", 1.0f, "h1", "is at level 1e+20"},
        {"h1", "1", "nobody", 1.0f, "", "the current hero \"nobody\" is no hero of the templates"},
    };
    for (const Case& c : cases) {
        // The pool has to let go of the last case's progress, otherwise pooled() would return that
        // object and not read the file written below.
        session->reloadDataFiles();
        // Removes the copy kept aside by the last case as well, so that this one gets the plain
        // ".corrupt" name again.
        std::filesystem::remove_all(saved.path() + "GameObjects");
        const std::string text = std::string(R"({"coins":7.0,"jewels":0.0,"level":0,"exp":0.0,"currentHeroUid":")") +
                                 c.current + R"(","heroes":[{"uid":")" + c.hero + R"(","level":)" + c.level +
                                 R"(,"exp":0.0,"skills":[]}],"loots":[],"mapProgress":{}})";
        saved.write(kPath, text);
        testkit::LogCapture log;
        PlayerProgressResource& progress = pooled();
        // The level moves to the nearer end of 0 to 1: -1 becomes 0, and 5, 50 and 1e20 become 1.
        EXPECT_EQ(progress.getHeroProgress(c.hero)->level, c.expectedLevel) << c.level;
        EXPECT_EQ(progress.currentHeroUid, c.expectedCurrent) << c.current;
        EXPECT_EQ(progress.coins, 7.0f);
        EXPECT_EQ(log.count(c.logged), 1) << log.text();
        progress.save();
        // The file was valid JSON, but the load changed what it said, so the original text is kept
        // before the corrected progress is written.
        EXPECT_EQ(saved.read(std::string(kPath) + ".corrupt"), text) << c.level;
        EXPECT_EQ(log.count("progress: kept "), 1) << log.text();
        EXPECT_EQ(loaded().toJson(), progress.toJson());
    }
}

// Here writeTemplates is not called. Without a table there is nothing to measure level 50 against,
// so it stays, and the text comes back unchanged.
TEST_F(PlayerProgressResourceTest, WithoutHeroTemplatesNothingIsSetBack) {
    const char* text = R"({"coins":0.0,"jewels":0.0,"level":0,"exp":0.0,"currentHeroUid":"h1",)"
                       R"("heroes":[{"uid":"h1","level":50.0,"exp":0.0,"skills":[]}],"loots":[],"mapProgress":{}})";
    saved.write(kPath, text);
    PlayerProgressResource progress = loaded();
    EXPECT_EQ(progress.toJson(), text);
    progress.save();
    EXPECT_FALSE(savedExists(std::string(kPath) + ".corrupt"));
}

// A saved copy that is not read in whole as it stands is never overwritten: the first save
// moves it aside, and the game goes on with what could be read.
TEST_F(PlayerProgressResourceTest, ASavedCopyNotReadInWholeIsKeptAsideBeforeTheFirstSave) {
    // Each text has one thing that would be lost or altered if it were read and written back. The
    // second member is the part of the log line that has to name it; 1e300, for example, is a
    // valid number but lies beyond the largest float, about 3.4e38.
    struct Case {
        const char* text;
        const char* logged;
    } cases[] = {
        {R"({"coins":"500"})", "(coins is not a number a float can hold)"},
        {R"({"coins":1e300})", "(coins is not a number a float can hold)"},
        {R"({"coins":5,"gems":2})", "(\"gems\" is not a member the game knows)"},
        {R"({"heroes":[{"uid":"h","level":"NaN"}]})", "(heroes[0].level is not a number"},
        {R"({"heroes":[{"uid":"h","pet":1}]})", "heroes[0].\"pet\" is not a member"},
        {R"({"level":1.5})", "(level is not a whole number"},
        {R"({"mapProgress":{"a":{"attempts":1},"a":{"attempts":2}}})", "mapProgress.\"a\" is given twice"},
        {R"({"heroes":[],"heroes":[{"uid":"h"}]})", "(\"heroes\" is given twice)"},
        {R"({"coins":12,"coins":1000000})", "(\"coins\" is given twice)"},
        {R"({"heroes":[{"uid":"h","uid":"g"}]})", "(heroes[0].\"uid\" is given twice)"},
        {R"({"mapProgress":{"a":{"attempts":1,"attempts":9}}})", "(mapProgress.\"a\".\"attempts\" is given twice)"},
        {R"({"locProgress":{"locationId":"a","x":1}})", "locProgress lacks some of its members"},
        {R"({"heroes":[5]})", "heroes[0] is not an object"},
        {"{\"coins\":12, torn", "is not a progress file"},
        {"\xEF\xBB{}", "is not a progress file"},
    };
    for (const Case& c : cases) {
        // A copy left from the last case would push this one to a numbered name, and the check of
        // ".corrupt" would then read the wrong text.
        std::filesystem::remove_all(saved.path() + "GameObjects");
        saved.write(kPath, c.text);
        // Capturing starts before the load, because the reason is logged while the file is read.
        testkit::LogCapture log;
        PlayerProgressResource progress = loaded();
        EXPECT_EQ(log.count(c.logged), 1) << c.text << "\n" << log.text();
        EXPECT_EQ(saved.read(kPath), c.text) << "loading changes nothing";
        progress.addCoins(1);
        EXPECT_EQ(saved.read(std::string(kPath) + ".corrupt"), c.text);
        // The file written after the move holds just what the game knows, so a second load gives
        // the same progress.
        EXPECT_EQ(loaded().toJson(), progress.toJson()) << c.text;
    }
}

// Won levels that cannot be read take the hero's map cell with them: the hero starts at the
// start cell rather than past flags of levels closed again.
TEST_F(PlayerProgressResourceTest, AMapProgressThatIsDroppedTakesTheHerosCellWithIt) {
    // This position has all its members and would be accepted on its own. Its loss can therefore
    // come only from the missing map progress.
    const std::string loc = R"("locProgress":{"locationId":"loc1","x":9.0,"y":2.0})";
    const std::string won = R"({"attempts":1,"prevRes":{},"bestRes":{},"state":"SUCCESS"})";
    // In the first case the key differs from mapProgress by a single bit, "q" being 0x71 and "s"
    // 0x73. It is then an unknown member, and the real one is absent.
    struct Case {
        const char* name;
        std::string text;
    } cases[] = {
        {"a flipped bit in its key", R"({"coins":3,"mapProgresq":{"l1":)" + won + "}," + loc + "}"},
        {"an array", R"({"coins":3,"mapProgress":[)" + won + "]," + loc + "}"},
        {"no map progress at all", R"({"coins":3,)" + loc + "}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(saved.path() + "GameObjects");
        saved.write(kPath, c.text);
        testkit::LogCapture log;
        PlayerProgressResource progress = loaded();
        EXPECT_TRUE(progress.mapProgress.empty());
        EXPECT_EQ(progress.getLocProgress(), nullptr) << "the hero starts at the start cell";
        EXPECT_EQ(progress.coins, 3.0f) << "the rest is read";
        EXPECT_EQ(log.count("has no readable map progress; the hero's map cell is dropped with it"), 1) << log.text();
        progress.addCoins(1);
        EXPECT_EQ(saved.read(std::string(kPath) + ".corrupt"), c.text);
        // The dropped position must not return with the next save either.
        EXPECT_EQ(loaded().getLocProgress(), nullptr);
    }
}

// Only the temporary files of the game's own save, in its own folder, are cleaned up.
TEST_F(PlayerProgressResourceTest, TemporaryFilesAnInterruptedSaveLeftAreRemovedAtTheStart) {
    saved.write(kPath, R"({"coins":4})");
    const std::string folder = saved.path() + "GameObjects/";
    // The pattern is the progress file's name, ".tmp-" and six letters or digits.
    for (const char* name : {"PlayerProgress.json.tmp-Ab12Cd", "PlayerProgress.json.tmp-zzzzzz"})
        saved.write(std::string("GameObjects/") + name, "torn");
    // Near misses of that pattern: five characters, seven characters, another file's name, and six
    // characters that include dots.
    const char* kept[] = {"PlayerProgress.json.tmp-Ab12C", "PlayerProgress.json.tmp-Ab12Cde",
                          "Other.json.tmp-abcdef", "PlayerProgress.json.tmp-a.b.c."};
    for (const char* name : kept)
        saved.write(std::string("GameObjects/") + name, "not ours");
    testkit::TempFolder elsewhere;
    elsewhere.write("target", "x");
    // The link's name fits the pattern, but it is not a plain file, so it has to stay, and so does
    // the file it points to.
    std::filesystem::create_symlink(elsewhere.path() + "target", folder + "PlayerProgress.json.tmp-link00");
    // The same name one folder up, where the progress file does not live.
    saved.write("PlayerProgress.json.tmp-Ab12Cd", "another folder's");

    testkit::LogCapture log;
    PlayerProgressResource progress = loaded();
    EXPECT_EQ(progress.coins, 4.0f);
    EXPECT_EQ(log.count("progress: removed 2 temporary files an interrupted save left beside"), 1) << log.text();
    EXPECT_FALSE(savedExists("GameObjects/PlayerProgress.json.tmp-Ab12Cd"));
    EXPECT_FALSE(savedExists("GameObjects/PlayerProgress.json.tmp-zzzzzz"));
    for (const char* name : kept)
        EXPECT_TRUE(savedExists(std::string("GameObjects/") + name)) << name;
    EXPECT_TRUE(std::filesystem::is_symlink(folder + "PlayerProgress.json.tmp-link00"));
    EXPECT_EQ(elsewhere.read("target"), "x");
    EXPECT_TRUE(savedExists("PlayerProgress.json.tmp-Ab12Cd"));
    EXPECT_FALSE(savedExists(std::string(kPath) + ".corrupt")) << "the progress itself is whole";
}

// A file swollen with records of levels no location names keeps only so many of them (a later
// content may know them), every known level's record, and is kept aside in whole.
TEST_F(PlayerProgressResourceTest, RecordsOfUnknownLevelsAreCappedAndTheFileKeptAside) {
    // Makes zz.known the one level that a location names. The "gone." levels below are in no
    // location and count as unknown.
    shipped.write("GameObjects/Locations.json",
                  R"({"locations":{"loc":{"file":"m.json","levels":{"zz.known":"Levels/k.json"}}}})");
    const std::string record = R"({"attempts":1,"prevRes":{},"bestRes":{},"state":"SUCCESS"})";
    struct Case {
        const char* name;
        // The two cases sit on both sides of the limit: exactly the allowed number drops nothing,
        // and 50 more drops 50.
        std::size_t unknown;
        bool capped;
    } cases[] = {
        {"at the cap", PlayerProgressResource::kMaxUnknownLevels, false},
        {"past the cap", PlayerProgressResource::kMaxUnknownLevels + 50, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(saved.path() + "GameObjects");
        std::string text = R"({"coins":6,"mapProgress":{)";
        for (std::size_t i = 0; i < c.unknown; ++i)
            text += "\"gone." + std::to_string(i) + "\":" + record + ",";
        // The known level comes last, after all the unknown ones. A reader that simply stopped at
        // the limit would lose it.
        text += "\"zz.known\":" + record + "}}";
        saved.write(kPath, text);
        testkit::LogCapture log;
        PlayerProgressResource progress = loaded();
        EXPECT_EQ(progress.coins, 6.0f);
        EXPECT_EQ(progress.getLevelProgress("zz.known").state, LevelState::Success) << "a known level is kept";
        // The one added is the known level, which does not count towards the limit: 10000 unknown
        // records and 1 known give 10001 in both cases.
        EXPECT_EQ(progress.mapProgress.size(), std::min(c.unknown, PlayerProgressResource::kMaxUnknownLevels) + 1);
        EXPECT_EQ(log.count("past the 10000 kept; the rest is dropped"), c.capped ? 1 : 0) << log.text();
        progress.addCoins(1);
        // At the limit the file was taken over whole, so the save replaces it without keeping a
        // copy.
        EXPECT_EQ(savedExists(std::string(kPath) + ".corrupt"), c.capped);
        if (c.capped) {
            EXPECT_EQ(saved.read(std::string(kPath) + ".corrupt"), text);
        }
        EXPECT_EQ(loaded().mapProgress.size(), progress.mapProgress.size());
    }
}

TEST_F(PlayerProgressResourceTest, FilesTheGameWritesAreReadInWhole) {
    // Three harmless variations: the full text, a file with top-level x and y and a longer state
    // word, and one that starts with a complete UTF-8 byte order mark. The mark is skipped,
    // whereas the two-byte beginning of one counts as unreadable elsewhere in these tests.
    for (const char* text : {kFull, R"({"x":3.9,"y":-2,"mapProgress":{"a":{"attempts":1,"prevRes":{},"bestRes":{},"state":"SUCCESSFUL"}}})",
                             "\xEF\xBB\xBF{\"coins\":2}"}) {
        std::filesystem::remove_all(saved.path() + "GameObjects");
        saved.write(kPath, text);
        testkit::LogCapture log;
        PlayerProgressResource progress = loaded();
        progress.save();
        EXPECT_FALSE(savedExists(std::string(kPath) + ".corrupt")) << text << "\n" << log.text();
        EXPECT_EQ(log.count("progress:"), 0) << log.text();
    }
    // The last text of the loop is the one still on disk, and its 2 coins show that the text
    // behind the mark was really read.
    EXPECT_EQ(loaded().coins, 2.0f);
}

TEST_F(PlayerProgressResourceTest, AFileThatCannotBeReadIsKeptAsideNotReplaced) {
    // Mode 0 takes away all access, so the file exists but cannot be opened. The superuser is not
    // bound by file modes, so the test is skipped where they have no effect.
    const std::string full = saved.write(kPath, R"({"coins":77})");
    ::chmod(full.c_str(), 0);
    testkit::PlainUser plain;
    if (!plain.ok())
        GTEST_SKIP() << "file modes do not hold here: " << plain.why();
    testkit::LogCapture log;
    PlayerProgressResource progress = loaded();
    // The 77 coins cannot be known, so play starts from 0; the file on disk still has them.
    EXPECT_EQ(progress.coins, 0.0f);
    EXPECT_EQ(log.count("progress: cannot read " + full + " (Permission denied)"), 1) << log.text();
    progress.addCoins(1);
    // Renaming needs rights on the folder and not on the file, so the move works, and the file
    // keeps mode 0. It has to be made readable before its text can be compared.
    const std::string aside = full + ".corrupt";
    ::chmod(aside.c_str(), 0644);
    EXPECT_EQ(saved.read(std::string(kPath) + ".corrupt"), R"({"coins":77})");
    EXPECT_EQ(loaded().coins, 1.0f);
}

// Keeping the copy aside refused: nothing replaces it, the refusal is said once, and a later
// save tries again.
TEST_F(PlayerProgressResourceTest, WhileTheCopyCannotBeKeptAsideNothingIsWritten) {
    saved.write(kPath, "torn");
    const std::string folder = saved.path() + "GameObjects";
    // Loaded before the capture starts, so the message about the torn file itself is not in the
    // log examined below.
    PlayerProgressResource progress = loaded();
    testkit::LogCapture log;
    {
        ::chmod(folder.c_str(), 0555);
        // The block limits how long this object lives: the folder is made read-only before it and
        // writable again before the block ends. The skip branch restores the mode too, so the
        // folder can be removed afterwards.
        testkit::PlainUser plain;
        if (!plain.ok()) {
            ::chmod(folder.c_str(), 0755);
            GTEST_SKIP() << "file modes do not hold here: " << plain.why();
        }
        // A folder without write permission refuses the rename. Both calls try to save, and both
        // have to give up before touching the old file.
        progress.addCoins(3);
        progress.addCoins(4);
        ::chmod(folder.c_str(), 0755);
    }
    EXPECT_EQ(saved.read(kPath), "torn");
    EXPECT_EQ(log.count("progress: could not keep " + saved.path() + kPath + " aside: Permission denied"), 1)
        << log.text();
    // The changes stay in memory while nothing can be written: 3 + 4 = 7.
    EXPECT_EQ(progress.coins, 7.0f);
    // With the folder writable again, this save makes up for both: it moves the torn copy aside
    // and then writes the 7 coins.
    progress.save();
    EXPECT_EQ(saved.read(std::string(kPath) + ".corrupt"), "torn");
    EXPECT_EQ(loaded().coins, 7.0f);
}

TEST_F(PlayerProgressResourceTest, AFailedWriteIsSaidOnceAndTheNextSaveWritesAgain) {
    // A plain file takes the folder's name, so the folder cannot be created and each write fails.
    saved.write("GameObjects", "a file where the folder goes");
    PlayerProgressResource progress = loaded();
    testkit::LogCapture log;
    progress.addCoins(1);
    progress.addCoins(2);
    progress.addCoins(3);
    // Three saves fail but give a single line, so a lasting fault does not fill the log.
    EXPECT_EQ(log.count("progress: could not write " + saved.path() + kPath + ": "), 1) << log.text();
    EXPECT_EQ(progress.coins, 6.0f);
    std::filesystem::remove(saved.path() + "GameObjects");
    // Once the obstacle is gone the folder can be made, and the file gets the whole sum, 1 + 2 + 3
    // = 6.
    progress.save();
    EXPECT_EQ(loaded().coins, 6.0f);
}

// Whatever stands at the progress path that is not a plain file is never opened for reading
// (a FIFO would wait for a writer for ever); it is kept aside like an unreadable file.
TEST_F(PlayerProgressResourceTest, AFifoAFolderOrADeviceAtTheProgressPathIsNotOpened) {
    // Opening a device or a folder would not block as a FIFO does, but neither holds a progress
    // file, so all three take the same path.
    for (const std::string kind : {"a FIFO", "a folder", "a device"}) {
        std::filesystem::remove_all(saved.path() + "GameObjects");
        std::filesystem::create_directories(saved.path() + "GameObjects");
        const std::string full = saved.path() + kPath;
        if (kind == "a FIFO")
            ASSERT_EQ(::mkfifo(full.c_str(), 0644), 0);
        else if (kind == "a folder")
            std::filesystem::create_directory(full);
        else
            std::filesystem::create_symlink("/dev/null", full); // the link itself is kept aside
        testkit::LogCapture log;
        PlayerProgressResource progress = loaded();
        EXPECT_EQ(log.count("progress: cannot read " + full + " (" + kind + ")"), 1) << log.text();
        progress.addCoins(2);
        EXPECT_TRUE(std::filesystem::is_regular_file(full)) << kind;
        // These checks follow links. What was moved is still the FIFO, the folder or the link to
        // the device, while a new plain file stands in its place.
        EXPECT_FALSE(std::filesystem::is_regular_file(full + ".corrupt")) << kind;
        EXPECT_TRUE(std::filesystem::exists(full + ".corrupt")) << kind;
        // Only the link was renamed; the device it points to is left where it was.
        EXPECT_TRUE(std::filesystem::exists("/dev/null"));
        EXPECT_EQ(loaded().coins, 2.0f);
    }
}

TEST_F(PlayerProgressResourceTest, ASymbolicLinkIsReadAndWrittenThrough) {
    testkit::TempFolder elsewhere;
    const std::string target = elsewhere.write("sync/progress.json", R"({"coins":5})");
    std::filesystem::create_directories(saved.path() + "GameObjects");
    // A relative link is resolved from the folder it stands in, so the target is expressed
    // relative to GameObjects and not to the working directory.
    std::filesystem::create_symlink(std::filesystem::relative(target, saved.path() + "GameObjects"),
                                    saved.path() + kPath);
    PlayerProgressResource progress = loaded();
    EXPECT_EQ(progress.coins, 5.0f);
    progress.addCoins(1);
    // Renaming a new file over the link would turn it into a plain file and leave the target
    // outdated. The save has to replace the target instead.
    EXPECT_TRUE(std::filesystem::is_symlink(saved.path() + kPath));
    EXPECT_EQ(loaded().coins, 6.0f);
    // Read directly from the target folder, this shows 5 + 1 as 6.0 in the file behind the link.
    EXPECT_NE(elsewhere.read("sync/progress.json").find("\"coins\":6.0"), std::string::npos);
}

} // namespace
