#pragma once

#include "data/BaseUpdatableDef.h"
#include "data/Props.h"
#include "resources/jsonParser/GameValueJson.h"
#include "resources/jsonParser/ResObjectJson.h"
#include "resources/jsonParser/SkillProgressJson.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace jsonParser {

// The properties of one level as written in a "levelProps" element.
class LevelPropsJson {
public:
    // Kinds in file order; building the map keeps the first of a repeated kind.
    using Values = std::vector<std::pair<std::string, GameValueJson>>;

    LevelPropsJson() = default;
    // Declared because the destructor is: records move into their maps rather than copy.
    LevelPropsJson(const LevelPropsJson&) = default;
    LevelPropsJson(LevelPropsJson&&) noexcept = default;
    LevelPropsJson& operator=(const LevelPropsJson&) = default;
    LevelPropsJson& operator=(LevelPropsJson&&) noexcept = default;
    virtual ~LevelPropsJson() = default;

    void parse(const JsonValue& value);
    Props toProps() const;

    std::vector<SkillProgressJson> skills;
    std::map<std::string, float> additionalProps;
    Values armor;
    Values damage;
    int32_t healthPoints = 0;
    int32_t level = 0;
    ResObjectJson price;
};

// Reads a "levelProps" array (anything else gives nothing); elements that are not objects
// are skipped.
void parseLevelProps(const JsonValue* value, std::vector<LevelPropsJson>& out);
// The level table of the records: a later level of the same number replaces an earlier one.
BaseUpdatableDef makeTable(const std::vector<LevelPropsJson>& levels);

} // namespace jsonParser
