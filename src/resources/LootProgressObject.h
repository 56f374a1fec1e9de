#pragma once

#include "resources/LootInvShopObject.h"

#include <string>

// A loot item the player owns, and the hero it is given to (empty for none).
class LootProgressObject : public LootInvShopObject {
public:
    LootProgressObject() = default;
    LootProgressObject(std::string uid, std::string heroUid, int32_t level)
        : LootInvShopObject(std::move(uid), level), heroUid(std::move(heroUid)) {}
    explicit LootProgressObject(const rapidjson::Value& value);

    // "uid", "level", "heroUid", in that order.
    rapidjson::Value save(rapidjson::Document::AllocatorType& allocator) const override;

    std::string heroUid;
};
