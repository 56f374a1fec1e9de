#pragma once

#include "resources/BaseResource.h"
#include "resources/Unit.h"
#include "resources/jsonParser/UnitObject.h"

#include <map>
#include <memory>
#include <string>

// The map object templates: what each kind of map object is, by template uid. Read afresh
// each time a map's object list is made.
class MapTemplatesResource : public BaseResource {
public:
    // Reads "GameObjects/" + name ("GameObjects/Templates.json" for the empty name).
    void load(const std::string& name) override;

    // A new map object made from the template of that uid, or null.
    std::unique_ptr<Unit> create(const std::string& uid) const;

    std::string path;
    std::map<std::string, jsonParser::UnitObject> templates;
};
