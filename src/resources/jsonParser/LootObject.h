#pragma once

#include "data/LootDef.h"
#include "resources/jsonParser/TemplateBaseJson.h"

#include <memory>
#include <string>
#include <vector>

namespace jsonParser {

// A loot template: health and equipment pickups.
class LootObject : public TemplateBaseJson {
public:
    void parse(const JsonValue& value);
    // Always a definition; an unknown subtype gives subtype 0.
    std::unique_ptr<LootDef> create() const;

    int32_t minHeroLevel = 0;
    std::vector<std::string> skills;
};

} // namespace jsonParser
