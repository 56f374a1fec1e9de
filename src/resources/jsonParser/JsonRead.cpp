#include "resources/jsonParser/JsonRead.h"

#include <cfloat>
#include <cmath>

namespace jsonParser {

const JsonValue* findMember(const JsonValue& object, const char* key) {
    if (!object.IsObject())
        return nullptr;
    auto it = object.FindMember(key);
    return it == object.MemberEnd() ? nullptr : &it->value;
}

bool readFloat(const JsonValue& value, float& out) {
    if (!value.IsNumber())
        return false;
    double d = value.GetDouble();
    if (!(std::fabs(d) <= FLT_MAX))
        return false;
    out = static_cast<float>(d);
    return true;
}

bool readFloat(const JsonValue& object, const char* key, float& out) {
    const JsonValue* v = findMember(object, key);
    return v != nullptr && readFloat(*v, out);
}

bool readInt(const JsonValue& object, const char* key, int32_t& out) {
    const JsonValue* v = findMember(object, key);
    if (v == nullptr || !v->IsInt())
        return false;
    out = v->GetInt();
    return true;
}

bool readString(const JsonValue& object, const char* key, std::string& out) {
    const JsonValue* v = findMember(object, key);
    if (v == nullptr || !v->IsString())
        return false;
    out.assign(v->GetString(), v->GetStringLength());
    return true;
}

bool readVec2(const JsonValue& object, const char* key, engine::Vec2& out) {
    const JsonValue* v = findMember(object, key);
    if (v == nullptr || !v->IsObject())
        return false;
    readFloat(*v, "x", out.x);
    readFloat(*v, "y", out.y);
    return true;
}

} // namespace jsonParser
