#pragma once

#include "data/SkillDef.h"
#include "resources/jsonParser/BaseJson.h"
#include "resources/jsonParser/LevelPropsJson.h"

#include <memory>

namespace jsonParser {

// A skill template: no size, only levels.
class SkillObject : public BaseJson {
public:
    void parse(const JsonValue& value);
    // Always a definition; an unknown subtype gives subtype 0.
    std::unique_ptr<SkillDef> create() const;

    // The "levelProps" as a definition's table, shared by every definition made of this
    // template; null when the template gives no level.
    std::shared_ptr<const BaseUpdatableDef::Table> levelTable;
};

} // namespace jsonParser
