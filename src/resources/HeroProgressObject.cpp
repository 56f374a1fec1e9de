/*
 * Turns one owned hero into a JSON object and back, with its skills as a nested array. The
 * caller's allocator owns the strings copied by `save`, so it must outlive the returned value.
 */
#include "resources/HeroProgressObject.h"

#include "resources/JsonText.h"
#include "resources/jsonParser/JsonRead.h"

HeroProgressObject::HeroProgressObject(const rapidjson::Value& value) {
    jsonParser::readString(value, "uid", uid);
    jsonParser::readFloat(value, "level", level);
    jsonParser::readFloat(value, "exp", exp);
    if (const auto* list = jsonParser::findMember(value, "skills"); list && list->IsArray()) {
        for (const auto& element : list->GetArray()) {
            // The skill is added before it is parsed, so an element that cannot be read still
            // keeps its place in the list.
            skills.emplace_back();
            skills.back().parse(element);
        }
    }
}

rapidjson::Value HeroProgressObject::save(rapidjson::Document::AllocatorType& allocator) const {
    rapidjson::Value out(rapidjson::kObjectType);
    out.AddMember("uid", JsonText::string(uid, allocator), allocator);
    out.AddMember("level", JsonText::number(level), allocator);
    out.AddMember("exp", JsonText::number(exp), allocator);
    rapidjson::Value list(rapidjson::kArrayType);
    for (const auto& skill : skills)
        list.PushBack(skill.toJson(allocator), allocator);
    // Adding the list moves it: `list` is null afterwards and must not be filled any more.
    out.AddMember("skills", list, allocator);
    return out;
}
