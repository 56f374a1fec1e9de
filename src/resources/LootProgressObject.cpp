/*
 * Extends the base item's JSON with its hero: the base class reads or writes its members first,
 * then "heroUid" follows on the same object.
 */
#include "resources/LootProgressObject.h"

#include "resources/JsonText.h"
#include "resources/jsonParser/JsonRead.h"

LootProgressObject::LootProgressObject(const rapidjson::Value& value) : LootInvShopObject(value) {
    jsonParser::readString(value, "heroUid", heroUid);
}

rapidjson::Value LootProgressObject::save(rapidjson::Document::AllocatorType& allocator) const {
    rapidjson::Value out = LootInvShopObject::save(allocator);
    out.AddMember("heroUid", JsonText::string(heroUid, allocator), allocator);
    return out;
}
