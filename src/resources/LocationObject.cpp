/*
 * Turns one location between its JSON object and the map of level files, checking each file name
 * on the way in.
 */
#include "resources/LocationObject.h"

#include "resources/ContentName.h"
#include "resources/JsonText.h"
#include "resources/jsonParser/JsonRead.h"

LocationObject::LocationObject(const rapidjson::Value& json) {
    jsonParser::readContentName(json, "file", file);
    const auto* found = jsonParser::findMember(json, "levels");
    if (!found || !found->IsObject())
        return;
    for (const auto& member : found->GetObject()) {
        if (!member.value.IsString())
            continue;
        std::string levelFile = jsonParser::stringOf(member.value);
        // Checked before the emplace, so a refused name leaves its id free: with "1" given first a
        // refused name and then "b.json", level "1" gets "b.json".
        if (isSafeContentName(levelFile))
            levels.emplace(jsonParser::stringOf(member.name), std::move(levelFile));
    }
}

// Levels are gathered first, because AddMember moves a value out and leaves it null.
rapidjson::Value LocationObject::save(rapidjson::Document::AllocatorType& allocator) const {
    rapidjson::Value out(rapidjson::kObjectType);
    out.AddMember("file", JsonText::string(file, allocator), allocator);
    rapidjson::Value byId(rapidjson::kObjectType);
    for (const auto& [id, levelFile] : levels)
        byId.AddMember(JsonText::string(id, allocator), JsonText::string(levelFile, allocator), allocator);
    out.AddMember("levels", byId, allocator);
    return out;
}
