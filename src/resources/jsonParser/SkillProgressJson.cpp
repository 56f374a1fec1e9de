/*
 * Reads and writes one skill record under the same two keys, so `parse` can read back what
 * `toJson` writes.
 */
#include "resources/jsonParser/SkillProgressJson.h"

#include <array>
#include <string_view>

namespace jsonParser {

void SkillProgressJson::parse(const JsonValue& value) {
    static constexpr std::array<std::string_view, 2> kKeys = {"uid", "level"};
    readMembers(value, kKeys, [this](std::size_t key, const JsonValue& member) {
        if (key == 0)
            readString(member, uid);
        else
            readFloat(member, level);
    });
}

JsonValue SkillProgressJson::toJson(rapidjson::Document::AllocatorType& allocator) const {
    JsonValue out(rapidjson::kObjectType);
    // Passing the allocator makes rapidjson copy the characters, so the result does not point into
    // `uid`; it lives as long as the allocator's memory.
    out.AddMember("uid", JsonValue(uid.c_str(), static_cast<rapidjson::SizeType>(uid.size()), allocator),
                  allocator);
    out.AddMember("level", JsonValue(static_cast<double>(level)), allocator);
    return out;
}

} // namespace jsonParser
