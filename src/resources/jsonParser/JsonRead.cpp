#include "resources/jsonParser/JsonRead.h"

#include "resources/ContentName.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <utility>

namespace jsonParser {

std::string stringOf(const JsonValue& string) {
    return std::string(string.GetString(), string.GetStringLength());
}

const JsonValue* findMember(const JsonValue& object, std::string_view key) {
    if (!object.IsObject())
        return nullptr;
    // The same first match as FindMember, cheaper: every record read looks up most of its keys
    // in objects of a dozen members, and most names differ in length.
    const std::size_t length = key.size();
    for (const auto& member : object.GetObject()) {
        const JsonValue& name = member.name;
        if (name.GetStringLength() == length && std::memcmp(name.GetString(), key.data(), length) == 0)
            return &member.value;
    }
    return nullptr;
}

bool readFloat(const JsonValue& value, float& out) {
    if (!value.IsNumber())
        return false;
    // Every double below the midpoint between the largest float and the next power of two
    // rounds to a finite float. Reading is not exact to the last bit, so the largest float, once
    // written, can come back a hair above it: it must still be taken.
    constexpr double kLimit = static_cast<double>(FLT_MAX) + 0x1p103;
    double d = value.GetDouble();
    if (!(std::fabs(d) < kLimit))
        return false;
    out = static_cast<float>(std::clamp(d, -static_cast<double>(FLT_MAX), static_cast<double>(FLT_MAX)));
    return true;
}

bool readFloat(const JsonValue& object, std::string_view key, float& out) {
    const JsonValue* v = findMember(object, key);
    return v != nullptr && readFloat(*v, out);
}

bool readInt(const JsonValue& value, int32_t& out) {
    if (!value.IsInt())
        return false;
    out = value.GetInt();
    return true;
}

bool readInt(const JsonValue& object, std::string_view key, int32_t& out) {
    const JsonValue* v = findMember(object, key);
    return v != nullptr && readInt(*v, out);
}

bool readString(const JsonValue& value, std::string& out) {
    if (!value.IsString())
        return false;
    out.assign(value.GetString(), value.GetStringLength());
    return true;
}

bool readString(const JsonValue& object, std::string_view key, std::string& out) {
    const JsonValue* v = findMember(object, key);
    return v != nullptr && readString(*v, out);
}

bool readBool(const JsonValue& object, std::string_view key, bool& out) {
    const JsonValue* v = findMember(object, key);
    if (v == nullptr || !v->IsBool())
        return false;
    out = v->GetBool();
    return true;
}

bool readContentName(const JsonValue& object, std::string_view key, std::string& out) {
    std::string name;
    if (!readString(object, key, name) || !isSafeContentName(name))
        return false;
    out = std::move(name);
    return true;
}

bool readVec2(const JsonValue& value, engine::Vec2& out) {
    if (!value.IsObject())
        return false;
    static constexpr std::array<std::string_view, 2> kKeys = {"x", "y"};
    readMembers(value, kKeys, [&](std::size_t key, const JsonValue& coordinate) {
        readFloat(coordinate, key == 0 ? out.x : out.y);
    });
    return true;
}

bool readVec2(const JsonValue& object, std::string_view key, engine::Vec2& out) {
    const JsonValue* v = findMember(object, key);
    return v != nullptr && readVec2(*v, out);
}

} // namespace jsonParser
