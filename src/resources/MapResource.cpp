/*
 * Reads a map file into its optional parts and writes them back as JSON text. Each part is handed
 * its own JSON member and builds itself from it; toJson asks the parts that exist to save
 * themselves. Writing happens only through save with a path, which need not be the one the map was
 * read from.
 */
#include "resources/MapResource.h"

#include "resources/ContentName.h"
#include "resources/FileSystem.h"
#include "resources/JsonText.h"
#include "resources/jsonParser/JsonRead.h"

void MapResource::load(const std::string& name) {
    if (!isSafeContentName(name)) {
        JsonText::logRefusedName("map", name, "an empty map");
        return;
    }
    path = contentPath(name, "GameObjects/map.json");

    std::string text = FileSystem::getInstance().getDefaultContent(path);
    rapidjson::Document json;
    if (!JsonText::parseDataFile(text, json, "map", path, "an empty map"))
        return;
    // Made only when the member is found, so a null pointer means the file lacks that part and
    // toJson can leave it out.
    if (const auto* color = jsonParser::findMember(json, "background_color"))
        backgroundColor = std::make_unique<BackgroundColorObject>(*color);
    if (const auto* start = jsonParser::findMember(json, "start_position"))
        startPosition = std::make_unique<PointObject>(*start);
    if (const auto* childs = jsonParser::findMember(json, "childs"))
        children = std::make_unique<ChildrenListObjects>(*childs);
    jsonParser::readString(json, "uid", uid);
    std::string templatesName;
    // Read into a local first, so a refused name never reaches the member.
    if (jsonParser::readString(json, "templates", templatesName) && isSafeContentName(templatesName))
        templates = std::move(templatesName);
}

// Reading this text back gives a map that had no children list an empty one, since "childs" is
// then present.
std::string MapResource::toJson() const {
    rapidjson::Document json(rapidjson::kObjectType);
    auto& allocator = json.GetAllocator();
    json.AddMember("uid", JsonText::string(uid, allocator), allocator);
    json.AddMember("templates", JsonText::string(templates, allocator), allocator);
    if (backgroundColor)
        json.AddMember("background_color", backgroundColor->save(allocator), allocator);
    if (startPosition)
        json.AddMember("start_position", startPosition->save(allocator), allocator);
    // A map without a children list still writes "childs", as an empty object.
    json.AddMember("childs", children ? children->save(allocator) : rapidjson::Value(rapidjson::kObjectType),
                   allocator);
    return JsonText::toCompact(json);
}

bool MapResource::save(const std::string& filePath) const {
    return FileSystem::getInstance().writeContent(filePath, toJson());
}
