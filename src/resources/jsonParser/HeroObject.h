#pragma once

#include "data/HeroDef.h"
#include "resources/jsonParser/TemplateBaseJson.h"

#include <map>
#include <memory>
#include <string>

namespace jsonParser {

// A hero template.
class HeroObject : public TemplateBaseJson {
public:
    void parse(const JsonValue& value);
    std::unique_ptr<HeroDef> create() const;

    // "skills": skill name -> integer.
    std::map<std::string, int32_t> skillNumbers;
    // "levels": integer (written as the member name) -> number.
    std::map<int32_t, float> levels;
};

} // namespace jsonParser
