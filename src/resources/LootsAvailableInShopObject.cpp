/*
 * Converts the shop's items from and to a JSON array, keeping their order, and removes a single
 * item by uid.
 */
#include "resources/LootsAvailableInShopObject.h"

#include <algorithm>

LootsAvailableInShopObject::LootsAvailableInShopObject(const rapidjson::Value& value) {
    if (!value.IsArray())
        return;
    for (const auto& element : value.GetArray())
        loots.emplace_back(element);
}

rapidjson::Value LootsAvailableInShopObject::save(rapidjson::Document::AllocatorType& allocator) const {
    rapidjson::Value out(rapidjson::kArrayType);
    for (const auto& loot : loots)
        out.PushBack(loot.save(allocator), allocator);
    return out;
}

// Of two items with the same uid the later one stays, and an unknown uid changes nothing.
void LootsAvailableInShopObject::remove(const std::string& uid) {
    auto found = std::find_if(loots.begin(), loots.end(), [&](const auto& loot) { return loot.uid == uid; });
    if (found != loots.end())
        loots.erase(found);
}
