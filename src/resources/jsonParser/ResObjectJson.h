#pragma once

#include "data/ResDef.h"
#include "resources/jsonParser/JsonRead.h"

namespace jsonParser {

// A price or reward as written: {"coins": number, "jewels": number}, each optional.
class ResObjectJson {
public:
    virtual ~ResObjectJson() = default;

    void parse(const JsonValue& value);
    ResDef toResDef() const { return {coins, jewels}; }

    float coins = 0.0f;
    float jewels = 0.0f;
};

} // namespace jsonParser
