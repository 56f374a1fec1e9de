/*
 * Converts one arena element between its JSON object and memory. The kind is held twice, as text
 * and as an enum value, and `save` writes the text, so changing `spriteType` alone does not reach
 * the file.
 */
#include "resources/LevelObject.h"

#include "resources/JsonText.h"
#include "resources/jsonParser/JsonRead.h"

LevelObject::LevelObject(const rapidjson::Value& json) {
    jsonParser::readString(json, "template", templateUid);
    // Without a readable "type" the kind stays Undef and the text empty.
    if (jsonParser::readString(json, "type", type))
        spriteType = SpriteTypeCoverter::ToType(type);
    jsonParser::readFloat(json, "x", x);
    jsonParser::readFloat(json, "y", y);
    jsonParser::readInt(json, "level", level);
}

rapidjson::Value LevelObject::save(rapidjson::Document::AllocatorType& allocator) const {
    rapidjson::Value out(rapidjson::kObjectType);
    out.AddMember("template", JsonText::string(templateUid, allocator), allocator);
    out.AddMember("type", JsonText::string(type, allocator), allocator);
    out.AddMember("x", JsonText::number(x), allocator);
    out.AddMember("y", JsonText::number(y), allocator);
    out.AddMember("level", level, allocator);
    return out;
}
