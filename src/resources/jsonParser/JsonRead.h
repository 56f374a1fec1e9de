#pragma once

#include "engine/base/Vec2.h"

#include <rapidjson/document.h>

#include <cstdint>
#include <string>
#include <string_view>

// Typed reads of JSON members for the record parsers. Each read changes `out` only when the
// member is present and of the right type, so an absent or mistyped member keeps the default.
namespace jsonParser {

using JsonValue = rapidjson::Value;

// The text of a JSON string: a member's name or a string value.
std::string stringOf(const JsonValue& string);

// The member's value, or null when `object` is not an object or has no such member.
const JsonValue* findMember(const JsonValue& object, std::string_view key);

// A number that rounds to a finite 32-bit float (larger ones are refused rather than turned to
// infinity).
bool readFloat(const JsonValue& value, float& out);
bool readFloat(const JsonValue& object, std::string_view key, float& out);
// An integer number only: 1 and -1 are taken, 1.0 and 1.5 are not.
bool readInt(const JsonValue& object, std::string_view key, int32_t& out);
bool readString(const JsonValue& object, std::string_view key, std::string& out);
bool readBool(const JsonValue& object, std::string_view key, bool& out);
// A string naming a file that stays inside the content folders (isSafeContentName); any other
// string is refused like a member of the wrong type.
bool readContentName(const JsonValue& object, std::string_view key, std::string& out);
// An object {"x": number, "y": number}; each coordinate is optional.
bool readVec2(const JsonValue& object, std::string_view key, engine::Vec2& out);

} // namespace jsonParser
