#pragma once

#include "engine/base/Vec2.h"

#include <rapidjson/document.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// Typed reads of JSON members for the record parsers. Each read changes `out` only when the
// member is present and of the right type, so an absent or mistyped member keeps the default.
namespace jsonParser {

using JsonValue = rapidjson::Value;

// The text of a JSON string: a member's name or a string value.
std::string stringOf(const JsonValue& string);
// The same text, not copied: valid while the document lives.
inline std::string_view viewOf(const JsonValue& string) {
    return {string.GetString(), string.GetStringLength()};
}

// The member's value, or null when `object` is not an object or has no such member.
const JsonValue* findMember(const JsonValue& object, std::string_view key);

// Whether a member's name is `key`: the length, then the first byte, then the rest.
inline bool isNamed(const JsonValue& name, std::string_view key) {
    return name.GetStringLength() == key.size() && !key.empty() && name.GetString()[0] == key.front() &&
           std::memcmp(name.GetString() + 1, key.data() + 1, key.size() - 1) == 0;
}

// One pass over the members of `object` (nothing when it is not an object): `take(i, value)`
// for the first member named `keys[i]`, in the object's order, as `findMember` of each key
// would find them. For records of many keys, where a look-up per key would walk the members
// again for every key. A member of the wrong type is still the one its key names.
template <std::size_t N, class Take>
void readMembers(const JsonValue& object, const std::array<std::string_view, N>& keys, Take&& take) {
    static_assert(N > 0 && N <= 32, "one bit per key");
    if (!object.IsObject())
        return;
    constexpr std::uint32_t kAll = N == 32 ? ~0u : (1u << N) - 1u;
    std::uint32_t seen = 0;
    for (const auto& member : object.GetObject()) {
        for (std::size_t i = 0; i < N; ++i) {
            if (!isNamed(member.name, keys[i]))
                continue;
            const std::uint32_t bit = 1u << i;
            if ((seen & bit) == 0) {
                seen |= bit;
                take(i, member.value);
            }
            break;
        }
        if (seen == kAll)
            return;
    }
}

// A number that rounds to a finite 32-bit float (larger ones are refused rather than turned to
// infinity).
bool readFloat(const JsonValue& value, float& out);
bool readFloat(const JsonValue& object, std::string_view key, float& out);
// An integer number only: 1 and -1 are taken, 1.0 and 1.5 are not.
bool readInt(const JsonValue& value, int32_t& out);
bool readInt(const JsonValue& object, std::string_view key, int32_t& out);
bool readString(const JsonValue& value, std::string& out);
bool readString(const JsonValue& object, std::string_view key, std::string& out);
bool readBool(const JsonValue& object, std::string_view key, bool& out);
// A string naming a file that stays inside the content folders (isSafeContentName); any other
// string is refused like a member of the wrong type.
bool readContentName(const JsonValue& object, std::string_view key, std::string& out);
// An object {"x": number, "y": number}; each coordinate is optional.
bool readVec2(const JsonValue& value, engine::Vec2& out);
bool readVec2(const JsonValue& object, std::string_view key, engine::Vec2& out);

} // namespace jsonParser
