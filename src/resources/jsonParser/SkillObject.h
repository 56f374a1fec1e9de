#pragma once

#include "data/SkillDef.h"
#include "resources/jsonParser/BaseJson.h"
#include "resources/jsonParser/LevelPropsJson.h"

#include <memory>
#include <vector>

namespace jsonParser {

// A skill template: no size, only levels.
class SkillObject : public BaseJson {
public:
    void parse(const JsonValue& value);
    // Always a definition; an unknown subtype gives subtype 0.
    std::unique_ptr<SkillDef> create() const;

    std::vector<LevelPropsJson> levelProps;
};

} // namespace jsonParser
