#include "resources/PlayerProgressResource.h"

#include "KilledWriter.h"
#include "ResourceFolders.h"
#include "platform/PlatformBridge.h"
#include "platform/desktop/DesktopPlatformBridge.h"

#include <filesystem>

namespace {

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
    PlayerProgressResource& pooled() {
        return ResourcesPool::getInstance().getResource<PlayerProgressResource>(
            ResourcesPool::kPlayerProgress, "");
    }
    static PlayerProgressResource loaded() {
        PlayerProgressResource progress;
        progress.load("");
        return progress;
    }
};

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
    EXPECT_EQ(a.prevRes, AttemptResultObject("<undef>", 100, ResDef(7, 0), LevelState::Failed));
    EXPECT_EQ(a.bestRes, AttemptResultObject("<undef>", 100, ResDef(9, 0), LevelState::Success));
    ASSERT_TRUE(progress.getLocProgress());
    EXPECT_EQ(progress.getLocProgress()->locationId, "loc1");
    EXPECT_EQ(progress.getLocProgress()->position, engine::Vec2(3, -4));
}

TEST_F(PlayerProgressResourceTest, WritesEveryMemberInFixedOrder) {
    shipped.write(kPath, kFull);
    EXPECT_EQ(loaded().toJson(), kFull);
    EXPECT_EQ(PlayerProgressResource().toJson(),
              R"({"coins":0.0,"jewels":0.0,"level":0,"exp":0.0,"currentHeroUid":"",)"
              R"("heroes":[],"loots":[],"mapProgress":{}})");
}

TEST_F(PlayerProgressResourceTest, SavedProgressReadsBackWithResultsInFull) {
    PlayerProgressResource progress;
    progress.load("");
    progress.addAttemptResult("l1", AttemptResultObject("<undef>", 100, ResDef(6, 0), LevelState::Failed));
    progress.addAttemptResult("l1", AttemptResultObject("<undef>", 120, ResDef(8, 0), LevelState::Success));
    progress.setLocProgress("loc1", engine::Vec2(1.5f, 2));
    progress.heroes.push_back(std::make_unique<HeroProgressObject>("h9", 1.0f, 0.0f));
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
    EXPECT_EQ(a.prevRes, AttemptResultObject());
    EXPECT_EQ(a.bestRes.score, -1);
    EXPECT_EQ(a.state, LevelState::Failed);
}

TEST_F(PlayerProgressResourceTest, StateTextMatchesByItsStart) {
    struct Case {
        const char* text;
        LevelState state;
    };
    for (const Case& c :
         {Case{"FAILED", LevelState::Failed}, Case{"SUCCESSFUL", LevelState::Success},
          Case{"RESPAWNED", LevelState::Respawned}, Case{"UNDEF", LevelState::Undef},
          Case{"FAIL", LevelState::Undef}, Case{"success", LevelState::Undef}, Case{"", LevelState::Undef}}) {
        EXPECT_EQ(levelStateFromText(c.text), c.state) << c.text;
    }
}

TEST_F(PlayerProgressResourceTest, MissingOrUnreadableTextGivesANewPlayer) {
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
    EXPECT_EQ(progress.toJson(), PlayerProgressResource().toJson());

    shipped.write(kPath, R"({"heroes":[5,{"uid":3,"level":"2"}],"loots":[1],)"
                         R"("mapProgress":{"a":{"attempts":"2","prevRes":[],"state":7},"b":3}})");
    progress = loaded();
    ASSERT_EQ(progress.heroes.size(), 2u);
    EXPECT_EQ(progress.heroes[0]->uid, "");
    EXPECT_EQ(progress.heroes[1]->level, 0.0f);
    ASSERT_EQ(progress.loots.size(), 1u);
    EXPECT_EQ(progress.loots[0]->uid, "");
    ASSERT_EQ(progress.mapProgress.size(), 1u);
    EXPECT_EQ(progress.getLevelProgress("a").attempts, 0);
    EXPECT_EQ(progress.getLevelProgress("a").state, LevelState::Undef);
}

TEST_F(PlayerProgressResourceTest, TopLevelXAndYAreReadButNotWritten) {
    shipped.write(kPath, R"({"x":3.9,"y":-2.5,"coins":1})");
    PlayerProgressResource progress = loaded();
    EXPECT_EQ(progress.x, 3);
    EXPECT_EQ(progress.y, -2);
    EXPECT_EQ(progress.toJson().find("\"x\""), std::string::npos);
}

TEST_F(PlayerProgressResourceTest, LocationProgressNeedsAllThreeMembers) {
    shipped.write(kPath, R"({"locProgress":{"locationId":"a","x":1}})");
    PlayerProgressResource progress = loaded();
    EXPECT_EQ(progress.getLocProgress(), nullptr);
    progress.save();
    EXPECT_EQ(saved.read(kPath).find("locProgress"), std::string::npos);
}

TEST_F(PlayerProgressResourceTest, UnreadableSavedCopyIsMovedAsideBeforeTheFirstSave) {
    saved.write(kPath, "{\"coins\":12, torn");
    PlayerProgressResource progress = loaded();
    EXPECT_EQ(progress.coins, 0.0f);
    EXPECT_EQ(saved.read(kPath), "{\"coins\":12, torn");
    progress.addCoins(1);
    EXPECT_EQ(saved.read(std::string(kPath) + ".corrupt"), "{\"coins\":12, torn");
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
    EXPECT_FALSE(savedExists(std::string(kPath) + ".corrupt"));
    EXPECT_EQ(shipped.read(kPath), "broken shipped file");
}

TEST_F(PlayerProgressResourceTest, ResultsKeepAWonLevelWonAndTheOlderBestOnATie) {
    PlayerProgressResource& progress = pooled();
    EXPECT_EQ(&progress.getLevelProgress("l"), &LevelProgressObject::kNull);
    progress.addAttemptResult("l", AttemptResultObject("first", 100, ResDef(2, 0), LevelState::Failed));
    progress.addAttemptResult("l", AttemptResultObject("second", 100, ResDef(3, 0), LevelState::Success));
    EXPECT_EQ(progress.getLevelProgress("l").state, LevelState::Success);
    EXPECT_EQ(progress.getLevelProgress("l").attempts, 2);
    EXPECT_EQ(progress.getLevelProgress("l").bestRes.name, "first");
    progress.addAttemptResult("l", AttemptResultObject("third", 101, ResDef(0, 0), LevelState::Failed));
    EXPECT_EQ(progress.getLevelProgress("l").state, LevelState::Success);
    EXPECT_EQ(progress.getLevelProgress("l").attempts, 3);
    EXPECT_EQ(progress.getLevelProgress("l").prevRes.name, "third");
    EXPECT_EQ(progress.getLevelProgress("l").bestRes.name, "third");
    EXPECT_EQ(progress.coins, 5.0f);
    EXPECT_EQ(loaded().coins, 5.0f);
    EXPECT_EQ(loaded().toJson(), progress.toJson()); // the results are saved with the coins
}

TEST_F(PlayerProgressResourceTest, BuyingAHeroNeedsItsWholePrice) {
    writeTemplates();
    PlayerProgressResource& progress = pooled();
    progress.coins = 99.5f;
    EXPECT_FALSE(progress.buyHero("h1"));
    EXPECT_EQ(progress.coins, 99.5f);
    EXPECT_FALSE(progress.isHeroGained("h1"));

    progress.coins = 100.0f;
    EXPECT_TRUE(progress.buyHero("h1"));
    EXPECT_EQ(progress.coins, 0.0f);
    ASSERT_TRUE(progress.getHeroProgress("h1"));
    EXPECT_EQ(progress.getHeroProgress("h1")->level, 0.0f);
    EXPECT_EQ(loaded().heroes.size(), 1u);

    progress.coins = 500.0f;
    EXPECT_FALSE(progress.buyHero("h1"));
    EXPECT_FALSE(progress.buyHero("unknown"));
    EXPECT_EQ(progress.coins, 500.0f);
    EXPECT_EQ(progress.heroes.size(), 1u);
}

TEST_F(PlayerProgressResourceTest, UpgradeChargesWholeCoinsAndStopsAtTheLastLevel) {
    writeTemplates();
    PlayerProgressResource& progress = pooled();
    EXPECT_FALSE(progress.upgradeHero("h1"));
    progress.coins = 100.0f;
    ASSERT_TRUE(progress.buyHero("h1"));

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
    progress.addLootProgress("hp", "", 0);
    progress.addLootProgress("other", "", 2);
    progress.addLootProgress("hp", "", 1);
    progress.setLootToHero("hp", "h1");
    EXPECT_EQ(progress.loots[0]->heroUid, "h1");
    EXPECT_EQ(progress.loots[2]->heroUid, "");
    progress.setLootToHero("none", "h1");

    // A freshly built definition has no current level: the stub price, nothing earned.
    progress.sellLoot("hp");
    EXPECT_EQ(progress.loots.size(), 2u);
    EXPECT_EQ(progress.coins, 0.0f);
    progress.sellLoot("other");
    EXPECT_EQ(progress.loots.size(), 2u);

    EXPECT_TRUE(progress.removeLootProgress("other"));
    EXPECT_FALSE(progress.removeLootProgress("other"));
    ASSERT_EQ(progress.loots.size(), 1u);
    EXPECT_EQ(progress.loots[0]->level, 1);
}

TEST_F(PlayerProgressResourceTest, CurrenciesAndPlayerDataSave) {
    PlayerProgressResource& progress = pooled();
    progress.addCoins(3);
    progress.addCoins(-1);
    progress.addJewels(2);
    progress.addExp(0.5f);
    progress.setLevel(7);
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
    DesktopPlatformBridge& bridge = *recorder;
    PlatformBridge::install(std::move(recorder));
    PlayerProgressResource& progress = pooled();
    progress.setCurrentHero("h1");
    progress.addCoins(2.5f);
    progress.addAttemptResult("l", AttemptResultObject("<undef>", 100, ResDef(250, 0), LevelState::Success));
    ASSERT_TRUE(progress.buyHero("h1"));
    ASSERT_TRUE(progress.upgradeHero("h1"));
    std::vector<DesktopPlatformBridge::Event> events = bridge.events();
    PlatformBridge::install(nullptr);

    auto earn = [](const std::string& count) {
        return DesktopPlatformBridge::Event{
            "sendCustomEvent", {"hero", "earn"}, {{"hero", "h1"}, {"resource", "coins"}, {"count", count}}};
    };
    EXPECT_EQ(events, (std::vector<DesktopPlatformBridge::Event>{earn("2.5"), earn("250"), earn("-100")}));
}

// The progress written as save number n: many levels played, so a save takes long enough
// for kills to land inside it.
void makeState(PlayerProgressResource& progress, int n) {
    progress.coins = static_cast<float>(n % 1000);
    progress.currentHeroUid = std::to_string(n);
    for (int level = 0; level < 150; ++level)
        progress.mapProgress["loc1.level" + std::to_string(level)] = LevelProgressObject();
}

TEST_F(PlayerProgressResourceTest, SaveKilledAtRandomMomentsLeavesOneOfTheStatesWritten) {
    PlayerProgressResource writer;
    makeState(writer, 0);
    writer.save();
    KilledWriter killed(20261222, 4000);
    for (int kill = 0; kill < 200; ++kill) {
        ASSERT_TRUE(killed.killWhileWriting([&](unsigned n) {
            makeState(writer, static_cast<int>(n));
            writer.save();
        }));

        PlayerProgressResource read = loaded();
        PlayerProgressResource expected;
        makeState(expected, std::stoi(read.currentHeroUid));
        ASSERT_EQ(saved.read(kPath), expected.toJson()) << "after kill " << kill;
        ASSERT_FALSE(savedExists(std::string(kPath) + ".corrupt"));
    }
}

} // namespace
