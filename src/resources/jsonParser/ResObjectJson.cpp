/*
 * Reads the two amounts; one that is absent keeps its value.
 */
#include "resources/jsonParser/ResObjectJson.h"

namespace jsonParser {

void ResObjectJson::parse(const JsonValue& value) {
    readFloat(value, "coins", coins);
    readFloat(value, "jewels", jewels);
}

} // namespace jsonParser
