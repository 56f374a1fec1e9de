#pragma once

#include "resources/jsonParser/TemplateBaseJson.h"

#include <memory>
#include <string>
#include <vector>

namespace jsonParser {

// A creature template: blobs, creatures, splinters, coins and bosses.
class CreatureObject : public TemplateBaseJson {
public:
    void parse(const JsonValue& value);
    // Null when the subtype is not a creature subtype.
    std::unique_ptr<BaseDef> create() const;

    int32_t minHeroLevel = 0;
    std::vector<std::string> skills;
};

// The strings of a JSON array; other elements are skipped.
void parseStrings(const JsonValue* value, std::vector<std::string>& out);

} // namespace jsonParser
