#include "resources/jsonParser/LevelPropsJson.h"

#include "resources/jsonParser/GameValueJson.h"
#include "resources/jsonParser/ResObjectJson.h"
#include "resources/jsonParser/SkillProgressJson.h"

#include <array>
#include <string>
#include <string_view>

namespace jsonParser {

namespace {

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

} // namespace

void LevelPropsJson::parse(const JsonValue& value) {
    enum Key : std::size_t { kLevel, kArmor, kDamage, kHealthPoints, kSkills, kAdditionalProps, kPrice };
    static constexpr std::array<std::string_view, 7> kKeys = {"level",  "armor",           "damage", "healthPoints",
                                                              "skills", "additionalProps", "price"};
    readMembers(value, kKeys, [this](std::size_t key, const JsonValue& member) {
        switch (key) {
        case kLevel:
            readInt(member, level);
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
            readSkills(member);
            break;
        case kAdditionalProps:
            readAdditionalProps(member);
            break;
        case kPrice:
            if (member.IsObject()) {
                ResObjectJson price;
                price.parse(member);
                props.price = price.toResDef();
            }
            break;
        }
    });
}

void LevelPropsJson::readSkills(const JsonValue& list) {
    if (!list.IsArray())
        return;
    props.skills.reserve(props.skills.size() + list.Size());
    for (const JsonValue& element : list.GetArray()) {
        SkillProgressJson skill;
        skill.parse(element); // not an object: an entry with empty uid and level 0
        props.skills.emplace_back(std::move(skill.uid), skill.level);
    }
}

void LevelPropsJson::readAdditionalProps(const JsonValue& extras) {
    if (!extras.IsObject())
        return;
    props.additionalProps.reserve(props.additionalProps.size() + extras.MemberCount());
    for (const auto& member : extras.GetObject()) {
        float number = 0.0f;
        if (readFloat(member.value, number))
            props.addAdditionalProps(viewOf(member.name), number);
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
