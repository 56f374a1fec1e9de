#pragma once

#include "data/GameValue.h"
#include "resources/jsonParser/JsonRead.h"

namespace jsonParser {

// One armour or damage value as written: a plain number (only a positive one counts) or an
// object {"sum", "mul"}.
class GameValueJson {
public:
    GameValueJson() = default;
    // Declared because the destructor is: records move into their maps rather than copy.
    GameValueJson(const GameValueJson&) = default;
    GameValueJson(GameValueJson&&) noexcept = default;
    GameValueJson& operator=(const GameValueJson&) = default;
    GameValueJson& operator=(GameValueJson&&) noexcept = default;
    virtual ~GameValueJson() = default;

    // False, and nothing changed, for a value that is neither a number nor an object.
    bool parse(const JsonValue& value);
    GameValue toGameValue() const { return {sum, mul}; }

    float sum = 0.0f;
    float mul = 1.0f;
    float value = 0.0f; // the plain number, when written as one
};

} // namespace jsonParser
