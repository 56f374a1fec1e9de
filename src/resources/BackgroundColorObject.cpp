/*
 * Reads three colour channels from a JSON object and writes them back as numbers.
 */
#include "resources/BackgroundColorObject.h"

#include "resources/jsonParser/JsonRead.h"

namespace {
void readChannel(const rapidjson::Value& value, const char* key, uint8_t& out) {
    const auto* member = jsonParser::findMember(value, key);
    // The cast keeps the low eight bits: 300 is stored as 44, 256 as 0 and -1 as 255. A missing
    // member, a text or a fraction such as 12.5 leaves the channel as it was.
    if (member && member->IsInt64())
        out = static_cast<uint8_t>(member->GetInt64());
}
} // namespace

BackgroundColorObject::BackgroundColorObject(const rapidjson::Value& value) {
    readChannel(value, "R", R);
    readChannel(value, "G", G);
    readChannel(value, "B", B);
}

rapidjson::Value BackgroundColorObject::save(rapidjson::Document::AllocatorType& allocator) const {
    rapidjson::Value out(rapidjson::kObjectType);
    out.AddMember("R", unsigned{R}, allocator);
    out.AddMember("G", unsigned{G}, allocator);
    out.AddMember("B", unsigned{B}, allocator);
    return out;
}
