/*
 * Checks how one entry of "levelProps" becomes a Props, and how a list of entries becomes a table
 * looked up by level. A parser reads the JSON and is then converted, with each mistyped member
 * falling back to its own default. The tests also fix which entry wins when names or levels
 * repeat, and which numbers are refused.
 */
#include "resources/jsonParser/LevelPropsJson.h"

#include "ParsedJson.h"

#include <gtest/gtest.h>

namespace {

Props propsOf(const char* json) {
    return parsedJson<jsonParser::LevelPropsJson>(json).toProps();
}

// The level is read from the parser itself, since it is the key of the table.
int32_t levelOf(const char* json) {
    return parsedJson<jsonParser::LevelPropsJson>(json).level;
}

TEST(LevelPropsJson, ReadsEveryMember) {
    Props p = propsOf(R"({"level": 2, "healthPoints": 30,
        "damage": {"hit": 10, "fire": {"sum": 3, "mul": 2}},
        "armor": {"hit": 2},
        "skills": [{"uid": "skill_a", "level": 1}, {"uid": "skill_a", "level": 2}],
        "additionalProps": {"turns": 3, "impacts": 1.5},
        "price": {"coins": 15, "jewels": 2}})");
    EXPECT_FALSE(p.isStub);
    EXPECT_EQ(p.healthPoints, 30);
    EXPECT_EQ(p.damage.get("hit"), GameValue(10, 1));
    // The object form sets both parts: "sum" 3 and "mul" 2 give GameValue(3, 2), while a bare 10
    // has the multiplier 1.
    EXPECT_EQ(p.damage.get("fire"), GameValue(3, 2));
    EXPECT_EQ(p.armor.get("hit"), GameValue(2, 1));
    ASSERT_EQ(p.skills.size(), 2u); // duplicates kept, in order
    EXPECT_EQ(p.skills[0], SkillProgress("skill_a", 1));
    EXPECT_EQ(p.skills[1], SkillProgress("skill_a", 2));
    EXPECT_EQ(p.additionalProps.at("turns"), 3.0f);
    EXPECT_EQ(p.additionalProps.at("impacts"), 1.5f);
    EXPECT_EQ(p.price, ResDef(15, 2));
}

TEST(LevelPropsJson, AbsentMembersGiveDefaults) {
    Props p = propsOf("{}");
    // Props read from an entry are real even when the entry is empty; a stub is what a table
    // returns for a level it lacks.
    EXPECT_FALSE(p.isStub);
    EXPECT_EQ(p.healthPoints, 0);
    EXPECT_EQ(p.price, ResDef(0, 0));
    EXPECT_TRUE(p.damage.empty());
    EXPECT_TRUE(p.skills.empty());
}

TEST(LevelPropsJson, LevelMustBeAnInteger) {
    EXPECT_EQ(levelOf(R"({"level": 1})"), 1);
    EXPECT_EQ(levelOf(R"({"level": -1})"), -1);
    // A number written with a decimal point is not an integer to the parser, even when it is
    // whole, so the level stays at 0.
    EXPECT_EQ(levelOf(R"({"level": 2.0})"), 0);
    EXPECT_EQ(levelOf(R"({"level": 1.5})"), 0);
    EXPECT_EQ(levelOf(R"({"level": "3"})"), 0);
    // Above 2147483647, the largest int32_t, so it is refused and not wrapped round.
    EXPECT_EQ(levelOf(R"({"level": 3000000000})"), 0);
}

TEST(LevelPropsJson, ValueForms) {
    struct Case {
        const char* value;
        GameValue expected;
    };
    // A bare negative number becomes 0, but a negative "sum" inside an object is kept: -3 gives
    // {0, 1} and {"sum": -2, "mul": 0.5} gives {-2, 0.5}. A part that is missing or mistyped is 0
    // for the sum and 1 for the multiplier.
    const Case cases[] = {
        {"5", {5, 1}},
        {"-3", {0, 1}},
        {"0", {0, 1}},
        {"2.5", {2.5f, 1}},
        {R"({"mul": 2})", {0, 2}},
        {R"({"sum": 4})", {4, 1}},
        {R"({"sum": -2, "mul": 0.5})", {-2, 0.5f}},
        {R"({"sum": "x", "mul": true})", {0, 1}},
    };
    for (const Case& c : cases) {
        std::string json = std::string(R"({"damage": {"k": )") + c.value + "}}";
        EXPECT_EQ(propsOf(json.c_str()).damage.get("k"), c.expected) << c.value;
    }
    // A value of the wrong type is no value at all.
    EXPECT_FALSE(propsOf(R"({"damage": {"k": "5", "j": [1], "n": null}})").damage.contains("k"));
    // The name is not stored with a zero value; it is left out, so the set counts as empty.
    EXPECT_TRUE(propsOf(R"({"damage": {"k": "5"}})").damage.empty());
}

TEST(LevelPropsJson, RepeatedNamesKeepTheFirst) {
    Props p = propsOf(R"({"damage": {"k": 1, "k": 9}, "additionalProps": {"turns": 1, "turns": 5}})");
    EXPECT_EQ(p.damage.get("k"), GameValue(1, 1));
    EXPECT_EQ(p.additionalProps.at("turns"), 1.0f);
}

TEST(LevelPropsJson, WrongTypesKeepDefaults) {
    Props p = propsOf(R"({"healthPoints": "30", "damage": [1, 2], "armor": 4, "skills": {"uid": "a"},
        "additionalProps": {"turns": "3", "ok": 1}, "price": 15})");
    EXPECT_EQ(p.healthPoints, 0);
    EXPECT_TRUE(p.damage.empty());
    EXPECT_TRUE(p.armor.empty());
    EXPECT_TRUE(p.skills.empty());
    // Members of a map are judged one by one: "turns" is text and is dropped, while "ok" beside it
    // is kept.
    EXPECT_EQ(p.additionalProps.count("turns"), 0u);
    EXPECT_EQ(p.additionalProps.at("ok"), 1.0f);
    EXPECT_EQ(p.price, ResDef(0, 0));
    EXPECT_EQ(propsOf(R"({"healthPoints": 12.5})").healthPoints, 0);
}

TEST(LevelPropsJson, SkillElementsThatAreNotObjectsGiveEmptyEntries) {
    Props p = propsOf(R"({"skills": ["a", {"uid": "b", "level": 2}, 7, {"uid": 3, "level": "x"}]})");
    // Bad elements keep their place as empty entries, so four elements give four skills. In the
    // last one both members are mistyped, which has the same result.
    ASSERT_EQ(p.skills.size(), 4u);
    EXPECT_EQ(p.skills[0], SkillProgress("", 0));
    EXPECT_EQ(p.skills[1], SkillProgress("b", 2));
    EXPECT_EQ(p.skills[2], SkillProgress("", 0));
    EXPECT_EQ(p.skills[3], SkillProgress("", 0));
}

TEST(LevelPropsJson, NumbersBeyondFloatAreRefused) {
    // The largest float is about 3.4028e38. 3.4e38 still fits, while 1e39, 1e300 and -1e200 would
    // not survive the narrowing from double.
    Props p = propsOf(R"({"damage": {"k": 1e300}, "additionalProps": {"big": -1e200, "ok": 3.4e38},
        "price": {"coins": 1e39}})");
    EXPECT_TRUE(p.damage.empty());
    EXPECT_EQ(p.additionalProps.count("big"), 0u);
    EXPECT_FLOAT_EQ(p.additionalProps.at("ok"), 3.4e38f);
    // A refused map entry is left out, but a fixed field such as coins keeps its default of 0.
    EXPECT_EQ(p.price.coins, 0.0f);
}

TEST(LevelPropsJson, TableKeepsTheLastOfARepeatedLevel) {
    rapidjson::Document doc;
    doc.Parse(R"([{"level": 1, "healthPoints": 10}, "skip", {"level": 1, "healthPoints": 20},
                  {"level": 2.0, "healthPoints": 5}])");
    std::vector<jsonParser::LevelPropsJson> levels;
    jsonParser::parseLevelProps(&doc, levels);
    // Four elements give three levels: the string "skip" is dropped here, whereas a bad element in
    // "skills" leaves an empty entry.
    ASSERT_EQ(levels.size(), 3u);
    BaseUpdatableDef table = jsonParser::makeTable(levels);
    // Both level 1 entries are in the list, and the later one, with 20, replaces the 10 in the
    // table. Repeated names within an object go the other way and keep the first.
    EXPECT_EQ(table.getPropsForLevel(1).healthPoints, 20);
    EXPECT_EQ(table.getPropsForLevel(0).healthPoints, 5); // "2.0" is not an integer: level 0
    EXPECT_TRUE(table.getPropsForLevel(2).isStub);
}

} // namespace
