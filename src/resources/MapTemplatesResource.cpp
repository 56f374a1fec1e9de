/*
 * Reads the map object templates into a map by uid and makes new units from them. load has to come
 * first: until then create finds no template and returns null.
 */
#include "resources/MapTemplatesResource.h"

#include "resources/ContentName.h"
#include "resources/FileSystem.h"
#include "resources/JsonText.h"

void MapTemplatesResource::load(const std::string& name) {
    if (!isSafeContentName(name)) {
        JsonText::logRefusedName("map", name, "no map objects");
        return;
    }
    path = name.empty() ? "GameObjects/Templates.json" : "GameObjects/" + name;
    rapidjson::Document json;
    if (!JsonText::parseDataFile(FileSystem::getInstance().getDefaultContent(path), json, "map", path,
                                 "no map objects"))
        return;
    const auto* childs = jsonParser::findMember(json, "childs");
    // Null carries through: without "childs" there is no search for "ids", and one test below
    // covers both.
    const auto* ids = childs ? jsonParser::findMember(*childs, "ids") : nullptr;
    if (!ids || !ids->IsArray())
        return;
    for (const auto& element : ids->GetArray()) {
        // The uid is the key; an element without one has nothing to be found by.
        std::string uid;
        // The index operator makes the template on first sight; a repeated uid is parsed into the
        // one already there.
        if (jsonParser::readString(element, "uid", uid))
            templates[uid].parse(element);
    }
}

std::unique_ptr<Unit> MapTemplatesResource::create(const std::string& uid) const {
    auto found = templates.find(uid);
    return found == templates.end() ? nullptr : found->second.create();
}
