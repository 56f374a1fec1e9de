#pragma once

#include "resources/LootInvShopObject.h"

#include <string>

// A loot item the player owns, and the hero it is given to (empty for none).
class LootProgressObject : public LootInvShopObject {
public:
    LootProgressObject() = default;
    LootProgressObject(std::string lootUid, std::string ownerUid, int32_t lootLevel)
        : LootInvShopObject(std::move(lootUid), lootLevel), heroUid(std::move(ownerUid)) {}
    explicit LootProgressObject(const rapidjson::Value& value);

    // "uid", "level", "heroUid", in that order.
    rapidjson::Value save(rapidjson::Document::AllocatorType& allocator) const override;

    std::string heroUid;
};
