/*
 * Reads the locations into this map, answers which file a level uses, and turns the map back into
 * JSON text. A location passes through LocationObject in both directions.
 */
#include "resources/LocationsResource.h"

#include "resources/ContentName.h"
#include "resources/FileSystem.h"
#include "resources/JsonText.h"
#include "resources/jsonParser/JsonRead.h"

void LocationsResource::load(const std::string& name) {
    if (!isSafeContentName(name)) {
        JsonText::logRefusedName("locations", name, "no locations");
        return;
    }
    path = name.empty() ? "GameObjects/Locations.json" : "GameObjects/" + name;
    std::string text = FileSystem::getInstance().getDefaultContent(path);
    rapidjson::Document json;
    if (JsonText::parseDataFile(text, json, "locations", path, "no locations")) {
        const auto* locations = jsonParser::findMember(json, "locations");
        if (locations && locations->IsObject()) {
            for (const auto& member : locations->GetObject()) {
                // Anything but an object is skipped, and emplace keeps the first of two locations
                // with the same id.
                if (member.value.IsObject())
                    emplace(jsonParser::stringOf(member.name), LocationObject(member.value));
            }
        }
    }
    // Reached after a failed parse or a missing "locations" too, but not after a refused name,
    // which returns before path is set.
    rememberLoaded();
}

const std::string* LocationsResource::getLevelFile(const std::string& locationId,
                                                   const std::string& levelId) const {
    // Both lookups use find, so asking for an unknown id adds nothing. The returned pointer goes
    // into the map and holds only while that level's entry stays.
    auto location = find(locationId);
    if (location == end())
        return nullptr;
    auto level = location->second.levels.find(levelId);
    return level == location->second.levels.end() ? nullptr : &level->second;
}

std::string LocationsResource::toJson() const {
    rapidjson::Document json(rapidjson::kObjectType);
    auto& allocator = json.GetAllocator();
    rapidjson::Value locations(rapidjson::kObjectType);
    for (const auto& [id, location] : *this)
        locations.AddMember(JsonText::string(id, allocator), location.save(allocator), allocator);
    json.AddMember("locations", locations, allocator);
    return JsonText::toCompact(json);
}
