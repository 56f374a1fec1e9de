/*
 * Reads the per-level properties of a template: armour, damage, health, skills, extra numbers and
 * price. `parseLevelProps` collects records that `makeTable` turns into a table keyed by level,
 * while `readLevelTable` fills such a table directly and returns it shared. Both go through
 * `readLevelProps` for the properties themselves, and in both the last entry of a level wins.
 */
#include "resources/jsonParser/LevelPropsJson.h"

#include "resources/jsonParser/GameValueJson.h"
#include "resources/jsonParser/ResObjectJson.h"
#include "resources/jsonParser/SkillProgressJson.h"

#include <array>
#include <string>
#include <string_view>

namespace jsonParser {

namespace {

// A plain 5 is added with sum 5 and the neutral multiplier. A plain 0 or -2 still adds its name,
// with the neutral value, while a string or an array adds nothing.
void parseValues(const JsonValue* object, GameValuesMap& out) {
    if (object == nullptr || !object->IsObject())
        return;
    out.reserve(out.size() + object->MemberCount());
    for (const auto& member : object->GetObject()) {
        GameValueJson value;
        if (value.parse(member.value))
            out.add(viewOf(member.name), value.toGameValue());
    }
}

// Appends one entry per array element, whatever its type, so entries keep the positions of the
// array.
void readSkills(const JsonValue& list, Props::Skills& skills) {
    if (!list.IsArray())
        return;
    skills.reserve(skills.size() + list.Size());
    static constexpr std::array<std::string_view, 2> kKeys = {"uid", "level"};
    for (const JsonValue& element : list.GetArray()) {
        // As SkillProgressJson reads it; not an object: an entry with empty uid and level 0.
        SkillProgress& skill = skills.emplace_back();
        readMembers(element, kKeys, [&skill](std::size_t key, const JsonValue& member) {
            if (key == 0)
                readString(member, skill.uid);
            else
                readFloat(member, skill.level);
        });
    }
}

void readAdditionalProps(const JsonValue& extras, Props& props) {
    if (!extras.IsObject())
        return;
    props.additionalProps.reserve(props.additionalProps.size() + extras.MemberCount());
    for (const auto& member : extras.GetObject()) {
        float number = 0.0f;
        if (readFloat(member.value, number))
            props.addAdditionalProps(viewOf(member.name), number);
    }
}

} // namespace

void LevelPropsJson::parse(const JsonValue& value) {
    readInt(value, "level", level);
    readLevelProps(value, props);
}

// Changes only what the members give and appends to the skills, so the caller must pass fresh
// `props` to get exactly one entry's values.
void readLevelProps(const JsonValue& value, Props& props) {
    // "level" is the entry's key, read by the caller; named here so that its member is known
    // at the first comparison.
    enum Key : std::size_t { kLevel, kArmor, kDamage, kHealthPoints, kSkills, kAdditionalProps, kPrice };
    static constexpr std::array<std::string_view, 7> kKeys = {
        "level", "armor", "damage", "healthPoints", "skills", "additionalProps", "price"};
    readMembers(value, kKeys, [&props](std::size_t key, const JsonValue& member) {
        switch (key) {
        case kLevel:
            break;
        case kArmor:
            parseValues(&member, props.armor);
            break;
        case kDamage:
            parseValues(&member, props.damage);
            break;
        case kHealthPoints:
            readInt(member, props.healthPoints);
            break;
        case kSkills:
            readSkills(member, props.skills);
            break;
        case kAdditionalProps:
            readAdditionalProps(member, props);
            break;
        case kPrice:
            // Checked first so that a price of the wrong type leaves `props.price` untouched
            // instead of replacing it with an empty one.
            if (member.IsObject()) {
                ResObjectJson price;
                price.parse(member);
                props.price = price.toResDef();
            }
            break;
        }
    });
}

void parseLevelProps(const JsonValue* value, std::vector<LevelPropsJson>& out) {
    if (value == nullptr || !value->IsArray())
        return;
    out.reserve(out.size() + value->Size());
    for (const JsonValue& element : value->GetArray()) {
        if (!element.IsObject())
            continue;
        LevelPropsJson level;
        level.parse(element);
        out.push_back(std::move(level));
    }
}

BaseUpdatableDef makeTable(const std::vector<LevelPropsJson>& levels) {
    BaseUpdatableDef::Table table;
    // Runs in list order, and assignment replaces: of two records for level 3 the later one
    // remains.
    for (const LevelPropsJson& level : levels)
        table.insert_or_assign(static_cast<float>(level.level), level.props);
    return BaseUpdatableDef(std::move(table));
}

std::shared_ptr<const BaseUpdatableDef::Table> readLevelTable(const JsonValue* value) {
    if (value == nullptr || !value->IsArray())
        return nullptr;
    auto table = std::make_shared<BaseUpdatableDef::Table>();
    for (const JsonValue& element : value->GetArray()) {
        if (!element.IsObject())
            continue;
        // An object without an integer "level" goes under key 0, so several such objects replace
        // one another.
        int32_t level = 0;
        readInt(element, "level", level);
        // Read in place; a later object of the same level replaces the earlier one whole.
        auto [it, inserted] = table->try_emplace(static_cast<float>(level), false);
        Props& props = it->second;
        // Reset before reading, or old values would mix in. If the first object of level 3 has
        // armour and the second only "healthPoints": 10, the result has 10 health points and no
        // armour from the first.
        if (!inserted)
            props = Props(false);
        props.healthPoints = 0; // none given is none, not the stub's -1
        readLevelProps(element, props);
    }
    // Reached for an empty array or one without objects; callers can then test the pointer alone.
    if (table->empty())
        return nullptr;
    return table;
}

} // namespace jsonParser
