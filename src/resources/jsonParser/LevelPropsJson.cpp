#include "resources/jsonParser/LevelPropsJson.h"

#include "resources/jsonParser/GameValueJson.h"
#include "resources/jsonParser/ResObjectJson.h"
#include "resources/jsonParser/SkillProgressJson.h"

#include <string>

namespace jsonParser {

namespace {

void parseValues(const JsonValue* object, GameValuesMap& out) {
    if (object == nullptr || !object->IsObject())
        return;
    out.reserve(out.size() + object->MemberCount());
    for (const auto& member : object->GetObject()) {
        GameValueJson value;
        if (value.parse(member.value))
            out.add(stringOf(member.name), value.toGameValue());
    }
}

} // namespace

void LevelPropsJson::parse(const JsonValue& value) {
    readInt(value, "level", level);
    parseValues(findMember(value, "armor"), props.armor);
    parseValues(findMember(value, "damage"), props.damage);
    readInt(value, "healthPoints", props.healthPoints);
    if (const JsonValue* list = findMember(value, "skills"); list != nullptr && list->IsArray()) {
        props.skills.reserve(props.skills.size() + list->Size());
        for (const JsonValue& element : list->GetArray()) {
            SkillProgressJson skill;
            skill.parse(element); // not an object: an entry with empty uid and level 0
            props.skills.emplace_back(std::move(skill.uid), skill.level);
        }
    }
    if (const JsonValue* extras = findMember(value, "additionalProps");
        extras != nullptr && extras->IsObject()) {
        props.additionalProps.reserve(props.additionalProps.size() + extras->MemberCount());
        for (const auto& member : extras->GetObject()) {
            float number = 0.0f;
            if (readFloat(member.value, number))
                props.addAdditionalProps(stringOf(member.name), number);
        }
    }
    if (const JsonValue* res = findMember(value, "price"); res != nullptr && res->IsObject()) {
        ResObjectJson price;
        price.parse(*res);
        props.price = price.toResDef();
    }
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
        LevelPropsJson level;
        level.parse(element);
        table->insert_or_assign(static_cast<float>(level.level), std::move(level.props));
    }
    if (table->empty())
        return nullptr;
    return table;
}

} // namespace jsonParser
