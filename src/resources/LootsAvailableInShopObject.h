#pragma once

#include "resources/LootInvShopObject.h"

#include <rapidjson/document.h>

#include <string>
#include <vector>

// The loot items a shop offers, as the JSON array [{"uid", "level"}, ...].
class LootsAvailableInShopObject {
public:
    LootsAvailableInShopObject() = default;
    // A value that is not an array gives no items.
    explicit LootsAvailableInShopObject(const rapidjson::Value& value);
    rapidjson::Value save(rapidjson::Document::AllocatorType& allocator) const;
    // Removes the first item with that uid.
    void remove(const std::string& uid);

    std::vector<LootInvShopObject> loots;
};
