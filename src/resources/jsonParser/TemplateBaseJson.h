#pragma once

#include "resources/jsonParser/BaseJson.h"
#include "resources/jsonParser/LevelPropsJson.h"

#include <map>
#include <memory>
#include <string>

namespace jsonParser {

// A template with a size and levels: heroes, creatures, loot and statics.
class TemplateBaseJson : public BaseJson {
public:
    // The sizes a body may have, in physics units: outside them the physics world cannot
    // compute a mass or a time of impact.
    static constexpr float kSmallestSize = 0.01f;
    static constexpr float kLargestSize = 1000.0f;

    void parse(const JsonValue& value);
    // Why the width or the height cannot be a body's ("width 0 is not a size from 0.01 to
    // 1000"); empty when both can. A missing or non-number size reads as 0.
    std::string sizeFault() const;

    float width = 0.0f;
    float height = 0.0f;
    // Read and kept; no definition is made of them.
    std::map<std::string, BaseJson> subDefs;
    // The "levelProps" as a definition's table, shared by every definition made of this
    // template; null when the template gives no level.
    std::shared_ptr<const BaseUpdatableDef::Table> levelTable;

private:
    void readSubDefs(const JsonValue& subs);
};

} // namespace jsonParser
