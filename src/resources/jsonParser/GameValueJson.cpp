#include "resources/jsonParser/GameValueJson.h"

namespace jsonParser {

bool GameValueJson::parse(const JsonValue& json) {
    if (json.IsObject()) {
        readFloat(json, "sum", sum);
        readFloat(json, "mul", mul);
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
