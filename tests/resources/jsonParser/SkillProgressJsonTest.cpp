/*
 * Checks that a skill's uid and level survive being written to JSON and read back, and that
 * mistyped input leaves the defaults. One helper turns a skill into compact text and the other
 * parses text into a skill, so the tests can compare plain strings.
 */
#include "resources/jsonParser/SkillProgressJson.h"

#include "ParsedJson.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <gtest/gtest.h>

namespace {

// The value is built with the document's allocator, so the document has to stay alive until the
// writer is done.
std::string write(const jsonParser::SkillProgressJson& skill) {
    rapidjson::Document doc;
    rapidjson::Value value = skill.toJson(doc.GetAllocator());
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return buffer.GetString();
}

jsonParser::SkillProgressJson read(const std::string& json) {
    return parsedJson<jsonParser::SkillProgressJson>(json);
}

TEST(SkillProgressJson, WritesUidThenLevel) {
    jsonParser::SkillProgressJson skill;
    skill.uid = "skill_horn_guard";
    skill.level = 2;
    // The level is a floating-point number, so 2 is written as 2.0.
    EXPECT_EQ(write(skill), R"({"uid":"skill_horn_guard","level":2.0})");
}

TEST(SkillProgressJson, RoundTrip) {
    // Both texts are already in the exact form the writer produces, which allows a direct
    // comparison. They cover a fraction, an escaped quote and a negative level.
    for (const char* json : {R"({"uid":"a","level":1.5})", R"({"uid":"q\"uote","level":-3.0})"}) {
        jsonParser::SkillProgressJson skill = read(json);
        EXPECT_EQ(write(skill), json);
        EXPECT_EQ(write(read(write(skill))), json);
    }
}

TEST(SkillProgressJson, WrongTypesKeepDefaults) {
    jsonParser::SkillProgressJson skill = read(R"({"uid": 5, "level": "2"})");
    EXPECT_EQ(skill.uid, "");
    EXPECT_EQ(skill.level, 0.0f);
    // A root that is not an object is accepted and reads as an empty skill at level 0.
    EXPECT_EQ(read("[1]").toSkillProgress(), SkillProgress("", 0));
}

} // namespace
