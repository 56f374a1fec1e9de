#pragma once

#include <rapidjson/document.h>

#include <cstdint>
#include <string>

// A loot item named by template uid, at a level.
class LootInvShopObject {
public:
    LootInvShopObject() = default;
    LootInvShopObject(std::string lootUid, int32_t lootLevel) : uid(std::move(lootUid)), level(lootLevel) {}
    // Reads {"uid", "level"} (the level truncated to an integer); a value that is not an
    // object gives an empty uid and level 0.
    explicit LootInvShopObject(const rapidjson::Value& value);
    virtual ~LootInvShopObject() = default;

    // "uid", then "level".
    virtual rapidjson::Value save(rapidjson::Document::AllocatorType& allocator) const;

    std::string uid;
    int32_t level = 0;
};
