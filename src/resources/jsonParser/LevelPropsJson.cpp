/*
 * Reads the per-level properties of a template and turns them into a level table. parseLevelProps
 * makes one record for each object in the array; makeTable later converts each record with toProps
 * and adds it under its level number. The records keep the written form, so the conversion can be
 * repeated for each definition created.
 */
#include "resources/jsonParser/LevelPropsJson.h"

namespace jsonParser {

namespace {

// Appends the readable values in file order, repeats included. For example {"a": 5, "b": "x", "c":
// {"mul": 2}} gives two entries: a with sum 5, and c with sum 0 and mul 2; b is dropped.
void parseValues(const JsonValue* object, LevelPropsJson::Values& out) {
    if (object == nullptr || !object->IsObject())
        return;
    out.reserve(object->MemberCount());
    for (const auto& member : object->GetObject()) {
        GameValueJson value;
        if (value.parse(member.value))
            out.emplace_back(stringOf(member.name), value);
    }
}

// The order of the vector must be kept up to here, as it decides which of two values of one kind
// is the first.
GameValuesMap toMap(const LevelPropsJson::Values& values) {
    GameValuesMap map;
    for (const auto& [kind, value] : values)
        map.add(kind, value.toGameValue());
    return map;
}

} // namespace

void LevelPropsJson::parse(const JsonValue& value) {
    // An element without "level" stays at level 0, so two such elements meet under one number in
    // the table.
    readInt(value, "level", level);
    parseValues(findMember(value, "armor"), armor);
    parseValues(findMember(value, "damage"), damage);
    readInt(value, "healthPoints", healthPoints);
    if (const JsonValue* list = findMember(value, "skills"); list != nullptr && list->IsArray()) {
        skills.reserve(list->Size());
        // No element is dropped here, so skills ends up with as many entries as the array has.
        for (const JsonValue& element : list->GetArray()) {
            SkillProgressJson skill;
            skill.parse(element); // not an object: an entry with empty uid and level 0
            skills.push_back(std::move(skill));
        }
    }
    if (const JsonValue* extras = findMember(value, "additionalProps");
        extras != nullptr && extras->IsObject()) {
        for (const auto& member : extras->GetObject()) {
            float number = 0.0f;
            // Text, or a number too large for a float, is skipped; of two members of one name the
            // first stays.
            if (readFloat(member.value, number))
                additionalProps.try_emplace(stringOf(member.name), number);
        }
    }
    if (const JsonValue* res = findMember(value, "price"); res != nullptr && res->IsObject())
        price.parse(*res);
}

Props LevelPropsJson::toProps() const {
    Props props(false);
    props.damage = toMap(damage);
    props.armor = toMap(armor);
    props.healthPoints = healthPoints;
    props.price = price.toResDef();
    props.skills.reserve(skills.size());
    for (const SkillProgressJson& skill : skills)
        props.skills.push_back(skill.toSkillProgress());
    for (const auto& [name, number] : additionalProps)
        props.addAdditionalProps(name, number);
    return props;
}

// Appends to out, so records already there keep their place in front.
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
    BaseUpdatableDef table;
    // Records go in by file order: with levels 1, 2, 2 the third record is the one kept for level
    // 2. The number becomes a float key, which is exact for whole numbers up to 16777216.
    for (const LevelPropsJson& level : levels)
        table.addProps(static_cast<float>(level.level), level.toProps());
    return table;
}

} // namespace jsonParser
