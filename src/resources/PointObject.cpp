/*
 * Reads a grid point from a JSON object and writes it back, always with three members. The saved
 * value takes its memory from the caller's allocator, so it must not outlive it.
 */
#include "resources/PointObject.h"

#include "resources/JsonText.h"
#include "resources/jsonParser/JsonRead.h"

PointObject::PointObject(const rapidjson::Value& value) {
    jsonParser::readFloat(value, "x", x);
    jsonParser::readFloat(value, "y", y);
    jsonParser::readFloat(value, "z", z);
}

rapidjson::Value PointObject::save(rapidjson::Document::AllocatorType& allocator) const {
    rapidjson::Value out(rapidjson::kObjectType);
    out.AddMember("x", JsonText::number(x), allocator);
    out.AddMember("y", JsonText::number(y), allocator);
    out.AddMember("z", JsonText::number(z), allocator);
    return out;
}
