/*
 * Reads and writes the uid and level of a loot item; save builds a fresh object that a derived
 * class can add its own members to.
 */
#include "resources/LootInvShopObject.h"

#include "resources/JsonText.h"
#include "resources/jsonParser/JsonRead.h"

LootInvShopObject::LootInvShopObject(const rapidjson::Value& value) {
    jsonParser::readString(value, "uid", uid);
    JsonText::readTruncatedInt(value, "level", level);
}

rapidjson::Value LootInvShopObject::save(rapidjson::Document::AllocatorType& allocator) const {
    rapidjson::Value out(rapidjson::kObjectType);
    out.AddMember("uid", JsonText::string(uid, allocator), allocator);
    out.AddMember("level", level, allocator);
    return out;
}
