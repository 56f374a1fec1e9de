/*
 * Checks how the game configuration and its shop list are read from JSON, edited in memory and
 * written out. Most tests put a file in the shipped folder, load a fresh object and look at its
 * members; the shop list tests parse a document and hand it over directly. Members that are absent
 * or of the wrong type leave defaults behind, and a changed configuration held by the pool leaves
 * no saved file.
 */
#include "resources/GameConfResource.h"
#include "resources/JsonText.h"
#include "resources/LootsAvailableInShopObject.h"

#include "ResourceFolders.h"

namespace {

class GameConfResourceTest : public ResourceFolders {};

TEST_F(GameConfResourceTest, ReadsEveryMemberWhateverTheName) {
    shipped.write("GameObjects/GameConf.json",
                  R"({"coins":10,"pink":2.5,"blue":-1,"startLocation":"game.quorvantile.location1",)"
                  R"("lootsAvailableInShop":[{"uid":"hp_1","level":2.7},"junk",{"level":1}]})");
    GameConfResource conf;
    // The name has no effect on which file is read: the text was written to GameConf.json, and its
    // values still arrive.
    conf.load("anything.json");
    EXPECT_EQ(conf.coins, 10.0f);
    EXPECT_EQ(conf.pink, 2.5f);
    EXPECT_EQ(conf.blue, -1.0f);
    EXPECT_EQ(conf.startLocation, "game.quorvantile.location1");
    ASSERT_EQ(conf.lootsInShop.size(), 3u);
    EXPECT_EQ(conf.lootsInShop[0]->uid, "hp_1");
    // A fractional level is cut, not rounded: 2.7 gives 2.
    EXPECT_EQ(conf.lootsInShop[0]->level, 2);
    // The string "junk" still takes a place, as an item with no uid and level 0, so the items
    // after it keep their positions.
    EXPECT_EQ(conf.lootsInShop[1]->uid, "");
    EXPECT_EQ(conf.lootsInShop[1]->level, 0);
    EXPECT_EQ(conf.lootsInShop[2]->level, 1);
}

TEST_F(GameConfResourceTest, BadInputKeepsDefaults) {
    // In turn: an empty file, text that is not JSON, members of the wrong type, a start location
    // that climbs out of its folder, and an absolute one.
    for (const char* text :
         {"", "startLocation", R"({"coins":"1","startLocation":7,"lootsAvailableInShop":{}})",
          R"({"startLocation":"../../elsewhere"})", R"({"startLocation":"/abs"})"}) {
        shipped.write("GameObjects/GameConf.json", text);
        GameConfResource conf;
        conf.load("");
        EXPECT_EQ(conf.coins, 0.0f) << text;
        EXPECT_EQ(conf.startLocation, "") << text;
        EXPECT_TRUE(conf.lootsInShop.empty()) << text;
    }
}

TEST_F(GameConfResourceTest, ShopItemsAreAddedAndRemoved) {
    GameConfResource conf;
    conf.addLoot(std::make_unique<LootInvShopObject>("a", 1));
    conf.addLoot(std::make_unique<LootInvShopObject>("b", 1));
    conf.addLoot(std::make_unique<LootInvShopObject>("a", 2));
    // Only the first match goes: a1, b1, a2 becomes b1, a2. An unknown uid changes nothing.
    conf.removeLoot("a");
    conf.removeLoot("none");
    ASSERT_EQ(conf.lootsInShop.size(), 2u);
    EXPECT_EQ(conf.lootsInShop[0]->uid, "b");
    EXPECT_EQ(conf.lootsInShop[1]->level, 2);
}

TEST_F(GameConfResourceTest, SavingAtExitWritesNothing) {
    shipped.write("GameObjects/GameConf.json", R"({"coins":10})");
    // The change is made through a reference to the pooled object, so the reload meets a
    // configuration that differs from its file and still must not save it.
    ResourcesPool::getInstance().getResource<GameConfResource>(ResourcesPool::kGameConf, "").coins = 99;
    session->reloadDataFiles();
    EXPECT_FALSE(savedExists("GameObjects/GameConf.json"));
}

TEST_F(GameConfResourceTest, ShopListRoundTrip) {
    rapidjson::Document json;
    json.Parse(R"([{"uid":"a","level":1.9},{"level":-3},7,{"uid":"b"}])");
    LootsAvailableInShopObject shop(json);
    ASSERT_EQ(shop.loots.size(), 4u);
    EXPECT_EQ(JsonText::toCompact(shop.save(json.GetAllocator())),
              R"([{"uid":"a","level":1},{"uid":"","level":-3},{"uid":"","level":0},{"uid":"b","level":0}])");
    // Two items with an empty uid remain, and the first of them has level -3.
    shop.remove("b");
    shop.remove("a");
    rapidjson::Document back;
    back.CopyFrom(shop.save(json.GetAllocator()), back.GetAllocator());
    LootsAvailableInShopObject again(back);
    ASSERT_EQ(again.loots.size(), 2u);
    EXPECT_EQ(again.loots[0].level, -3);

    rapidjson::Document object;
    object.Parse(R"({"uid":"a"})");
    EXPECT_TRUE(LootsAvailableInShopObject(object).loots.empty());
}

TEST_F(GameConfResourceTest, HugeLevelsAreClampedNotUndefined) {
    rapidjson::Document json;
    // Converting a double outside the range of int is undefined in C++, so both values have to be
    // brought to the nearest limit before the conversion.
    json.Parse(R"([{"level":1e300},{"level":-1e300}])");
    LootsAvailableInShopObject shop(json);
    EXPECT_EQ(shop.loots[0].level, 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so its negation would have
    // a wider type.
    EXPECT_EQ(shop.loots[1].level, -2147483647 - 1);
}

} // namespace

namespace {

class GameConfEffectsTest : public ResourceFolders {};

TEST_F(GameConfEffectsTest, TheViewsEffectsAreOnUnlessTheFileSaysFalse) {
    const std::pair<const char*, bool> cases[] = {
        {R"({})", true},
        {R"({"effects":true})", true},
        {R"({"effects":false})", false},
        // A member of another type is skipped, so the default holds.
        {R"({"effects":0})", true},
        {R"({"effects":"false"})", true},
    };
    for (const auto& [text, on] : cases) {
        shipped.write("GameObjects/GameConf.json", text);
        // A new object for each text, so that a false read in one case cannot carry over to the
        // next.
        GameConfResource conf;
        conf.load("");
        EXPECT_EQ(conf.effects, on) << text;
    }
}

} // namespace
