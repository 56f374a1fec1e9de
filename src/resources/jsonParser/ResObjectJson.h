#pragma once

#include "data/ResDef.h"
#include "resources/jsonParser/JsonRead.h"

namespace jsonParser {

// A price or reward as written: {"coins": number, "jewels": number}, each optional.
class ResObjectJson {
public:
    ResObjectJson() = default;
    // Declared because the destructor is: records move into their maps rather than copy.
    ResObjectJson(const ResObjectJson&) = default;
    ResObjectJson(ResObjectJson&&) noexcept = default;
    ResObjectJson& operator=(const ResObjectJson&) = default;
    ResObjectJson& operator=(ResObjectJson&&) noexcept = default;
    virtual ~ResObjectJson() = default;

    void parse(const JsonValue& value);
    ResDef toResDef() const { return {coins, jewels}; }

    float coins = 0.0f;
    float jewels = 0.0f;
};

} // namespace jsonParser
