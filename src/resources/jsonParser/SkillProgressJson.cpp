/*
 * Reads and writes the uid and level of one skill.
 */
#include "resources/jsonParser/SkillProgressJson.h"

namespace jsonParser {

void SkillProgressJson::parse(const JsonValue& value) {
    readString(value, "uid", uid);
    readFloat(value, "level", level);
}

JsonValue SkillProgressJson::toJson(rapidjson::Document::AllocatorType& allocator) const {
    JsonValue out(rapidjson::kObjectType);
    // Passing the allocator makes the value own a copy of the text, so it outlives this record;
    // the keys are literals and need no copy.
    out.AddMember("uid", JsonValue(uid.c_str(), static_cast<rapidjson::SizeType>(uid.size()), allocator),
                  allocator);
    out.AddMember("level", JsonValue(static_cast<double>(level)), allocator);
    return out;
}

} // namespace jsonParser
