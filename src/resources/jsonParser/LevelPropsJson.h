#pragma once

#include "data/BaseUpdatableDef.h"
#include "data/Props.h"
#include "resources/jsonParser/JsonRead.h"

#include <memory>
#include <vector>

namespace jsonParser {

// The properties of one level as written in a "levelProps" element, read straight into the
// properties a definition's table holds. Of a repeated damage or armour kind, or a repeated
// additional property, the first counts; skills keep every entry, in order.
class LevelPropsJson {
public:
    // The properties of a level object that gives none: no stub, and 0 health points (not
    // the stub's -1).
    static Props emptyProps() {
        Props empty(false);
        empty.healthPoints = 0;
        return empty;
    }

    LevelPropsJson() : props(emptyProps()) {}

    void parse(const JsonValue& value);
    Props toProps() const { return props; }

    int32_t level = 0;
    Props props;
};

// The members of a level object but its "level", into `props`.
void readLevelProps(const JsonValue& value, Props& props);

// Reads a "levelProps" array (anything else gives nothing); elements that are not objects
// are skipped.
void parseLevelProps(const JsonValue* value, std::vector<LevelPropsJson>& out);
// The level table of the records: a later level of the same number replaces an earlier one.
BaseUpdatableDef makeTable(const std::vector<LevelPropsJson>& levels);
// The level table of a "levelProps" array, read as `parseLevelProps` and `makeTable` read
// it, to be shared by every definition made of one template; null when it gives no level.
std::shared_ptr<const BaseUpdatableDef::Table> readLevelTable(const JsonValue* value);

} // namespace jsonParser
