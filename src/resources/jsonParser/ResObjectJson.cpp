/*
 * Reads a price by matching member names against a small key table.
 */
#include "resources/jsonParser/ResObjectJson.h"

#include <array>
#include <string_view>

namespace jsonParser {

void ResObjectJson::parse(const JsonValue& value) {
    static constexpr std::array<std::string_view, 2> kKeys = {"coins", "jewels"};
    // `key` is an index into `kKeys`, so reordering the table would swap the two amounts.
    readMembers(value, kKeys, [this](std::size_t key, const JsonValue& amount) {
        readFloat(amount, key == 0 ? coins : jewels);
    });
}

} // namespace jsonParser
