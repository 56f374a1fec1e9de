/*
 * Converts one placed object between JSON and its fields, with the coordinates lying flat beside
 * the texts.
 */
#include "resources/CommonObject.h"

#include "resources/JsonText.h"
#include "resources/jsonParser/JsonRead.h"

// The point reads from the same value as the strings, because "x", "y" and "z" are not nested in
// an object of their own.
CommonObject::CommonObject(const rapidjson::Value& value) : point(value) {
    jsonParser::readString(value, "id", id);
    jsonParser::readString(value, "description", description);
    jsonParser::readString(value, "level_id", levelId);
}

rapidjson::Value CommonObject::save(rapidjson::Document::AllocatorType& allocator) const {
    rapidjson::Value out(rapidjson::kObjectType);
    out.AddMember("x", JsonText::number(point.x), allocator);
    out.AddMember("y", JsonText::number(point.y), allocator);
    out.AddMember("z", JsonText::number(point.z), allocator);
    out.AddMember("id", JsonText::string(id, allocator), allocator);
    out.AddMember("description", JsonText::string(description, allocator), allocator);
    out.AddMember("level_id", JsonText::string(levelId, allocator), allocator);
    return out;
}
