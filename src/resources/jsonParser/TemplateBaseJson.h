#pragma once

#include "resources/jsonParser/BaseJson.h"
#include "resources/jsonParser/LevelPropsJson.h"

#include <map>
#include <string>
#include <vector>

namespace jsonParser {

// A template with a size and levels: heroes, creatures, loot and statics.
class TemplateBaseJson : public BaseJson {
public:
    void parse(const JsonValue& value);

    float width = 0.0f;
    float height = 0.0f;
    // Read and kept; no definition is made of them.
    std::map<std::string, BaseJson> subDefs;
    std::vector<LevelPropsJson> levelProps;
};

} // namespace jsonParser
