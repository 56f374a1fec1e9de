#include "resources/jsonParser/GameValueJson.h"

#include <array>
#include <string_view>

namespace jsonParser {

bool GameValueJson::parse(const JsonValue& json) {
    if (json.IsObject()) {
        static constexpr std::array<std::string_view, 2> kKeys = {"sum", "mul"};
        readMembers(json, kKeys, [this](std::size_t key, const JsonValue& member) {
            readFloat(member, key == 0 ? sum : mul);
        });
        return true;
    }
    float number = 0.0f;
    if (!readFloat(json, number))
        return false;
    value = number;
    // A plain number at or below zero is the neutral value, not a negative stat.
    sum = number > 0.0f ? number : GameValue::kUndefSummand;
    mul = GameValue::kUndefMultiplier;
    return true;
}

} // namespace jsonParser
