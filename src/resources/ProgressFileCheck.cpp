/*
 * Compares a parsed progress document with constant tables of expected members and returns a text
 * naming the first place where they differ, or an empty string. firstUnread starts at the root
 * shape; check tests plain values itself and hands objects to checkMembers, which calls check
 * again for each member, so the recursion follows the nesting of the tables. The path of the
 * current value is built up on the way down, and the first non-empty answer goes straight back up.
 * Nothing in the document is changed.
 */
#include "resources/ProgressFileCheck.h"

#include "resources/jsonParser/JsonRead.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <span>

namespace ProgressFileCheck {

namespace {

using jsonParser::JsonValue;

// Shape lists Members and each Member points back to a Shape, so one of the two has to be named
// first.
struct Member;

// What one value must be. Objects list their members; an array or a map (level id → object)
// lists the members of each of its elements.
struct Shape {
    // Int takes 3 but not 3.0 or 3.7; TruncatedInt takes all three, as the fraction is cut off
    // before the range test.
    enum class Kind { Float, Int, TruncatedInt, String, Object, ArrayOf, MapOf };
    Kind kind;
    std::span<const Member> members = {};
    // Taken only when every member is there (else the whole object is dropped).
    bool allOrNothing = false;
};

struct Member {
    const char* key;
    const Shape* shape;
};

constexpr Shape kFloat{Shape::Kind::Float};
constexpr Shape kInt{Shape::Kind::Int};
constexpr Shape kTruncatedInt{Shape::Kind::TruncatedInt};
constexpr Shape kString{Shape::Kind::String};

constexpr Member kSkill[] = {{"uid", &kString}, {"level", &kFloat}};
// ArrayOf and MapOf hold the member table of one element directly; check wraps it in an Object
// shape when it reaches the elements.
constexpr Shape kSkills{Shape::Kind::ArrayOf, kSkill};
constexpr Member kHero[] = {{"uid", &kString}, {"level", &kFloat}, {"exp", &kFloat}, {"skills", &kSkills}};
constexpr Member kLoot[] = {{"uid", &kString}, {"level", &kTruncatedInt}, {"heroUid", &kString}};
constexpr Member kReward[] = {{"coins", &kFloat}, {"jewels", &kFloat}};
constexpr Shape kRewardObject{Shape::Kind::Object, kReward};
constexpr Member kResult[] = {
    {"name", &kString}, {"score", &kInt}, {"reward", &kRewardObject}, {"state", &kString}};
constexpr Shape kResultObject{Shape::Kind::Object, kResult};
constexpr Member kLevel[] = {
    {"attempts", &kInt}, {"prevRes", &kResultObject}, {"bestRes", &kResultObject}, {"state", &kString}};
constexpr Member kLocation[] = {{"locationId", &kString}, {"x", &kFloat}, {"y", &kFloat}};
constexpr Shape kHeroes{Shape::Kind::ArrayOf, kHero};
constexpr Shape kLoots{Shape::Kind::ArrayOf, kLoot};
constexpr Shape kLevels{Shape::Kind::MapOf, kLevel};
// With allOrNothing set, a location that has "locationId" and "x" but no "y" is reported; in the
// other objects a missing member passes.
constexpr Shape kLocationObject{Shape::Kind::Object, kLocation, true};
constexpr Member kProgress[] = {
    {"coins", &kFloat},         {"jewels", &kFloat}, {"level", &kInt},
    {"exp", &kFloat},           {"x", &kTruncatedInt}, {"y", &kTruncatedInt},
    {"currentHeroUid", &kString}, {"heroes", &kHeroes}, {"loots", &kLoots},
    {"mapProgress", &kLevels},  {"locProgress", &kLocationObject}};
constexpr Shape kProgressObject{Shape::Kind::Object, kProgress};

// The root has an empty path, so its members get no leading dot: "" and "coins" give "coins",
// "heroes[0]" and "level" give "heroes[0].level".
std::string named(const std::string& where, const std::string& key) {
    return where.empty() ? key : where + "." + key;
}

std::string check(const JsonValue& value, const Shape& shape, const std::string& where);

std::string checkMembers(const JsonValue& value, const Shape& shape, const std::string& where) {
    if (!value.IsObject())
        return where + " is not an object";
    // Repeated and unknown keys return before the count goes up, so found equals the table size
    // only when every listed member is there.
    std::size_t found = 0;
    std::set<std::string> keys;
    for (const auto& member : value.GetObject()) {
        const std::string key = jsonParser::stringOf(member.name);
        // Loading takes the first of two equal members and drops the other.
        if (!keys.insert(key).second)
            return named(where, "\"" + key + "\"") + " is given twice";
        const Member* known = nullptr;
        for (const Member& m : shape.members)
            known = key == m.key ? &m : known;
        if (!known)
            return named(where, "\"" + key + "\"") + " is not a member the game knows";
        if (std::string wrong = check(member.value, *known->shape, named(where, key)); !wrong.empty())
            return wrong;
        ++found;
    }
    if (shape.allOrNothing && found != shape.members.size())
        return where + " lacks some of its members";
    return {};
}

std::string check(const JsonValue& value, const Shape& shape, const std::string& where) {
    switch (shape.kind) {
    case Shape::Kind::Float: {
        // The number itself is thrown away; only whether readFloat accepts it matters.
        float read = 0.0f;
        return jsonParser::readFloat(value, read) ? "" : where + " is not a number a float can hold";
    }
    case Shape::Kind::Int:
        return value.IsInt() ? "" : where + " is not a whole number of the 32-bit range";
    case Shape::Kind::TruncatedInt: {
        constexpr double lowest = std::numeric_limits<int32_t>::min();
        constexpr double highest = std::numeric_limits<int32_t>::max();
        // IsNumber comes first because GetDouble may only be asked of a number. A double holds
        // both limits exactly: 2147483647.9 is cut to 2147483647 and passes, 2147483648 does not.
        const bool fits = value.IsNumber() && std::trunc(value.GetDouble()) >= lowest &&
                          std::trunc(value.GetDouble()) <= highest;
        return fits ? "" : where + " is not a number of the 32-bit range";
    }
    case Shape::Kind::String:
        return value.IsString() ? "" : where + " is not a text";
    case Shape::Kind::Object:
        return checkMembers(value, shape, where);
    case Shape::Kind::ArrayOf: {
        if (!value.IsArray())
            return where + " is not an array";
        // Made without allOrNothing, so an element may lack members.
        const Shape element{Shape::Kind::Object, shape.members};
        for (rapidjson::SizeType i = 0; i < value.Size(); ++i) {
            if (std::string wrong = check(value[i], element, where + "[" + std::to_string(i) + "]");
                !wrong.empty())
                return wrong;
        }
        return {};
    }
    case Shape::Kind::MapOf: {
        if (!value.IsObject())
            return where + " is not an object";
        const Shape element{Shape::Kind::Object, shape.members};
        // The keys here are free ids, not names from a table, so they are tested only for repeats.
        std::set<std::string> ids;
        for (const auto& member : value.GetObject()) {
            const std::string id = jsonParser::stringOf(member.name);
            const std::string at = where + ".\"" + id + "\"";
            if (!ids.insert(id).second)
                return at + " is given twice";
            if (std::string wrong = check(member.value, element, at); !wrong.empty())
                return wrong;
        }
        return {};
    }
    }
    return {};
}

} // namespace

std::string firstUnread(const rapidjson::Value& document) {
    return check(document, kProgressObject, "");
}

} // namespace ProgressFileCheck
