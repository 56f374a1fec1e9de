/*
 * Fills the settings of a new game from one JSON file and keeps the shop's loot list, which owns
 * its items. A file that cannot be parsed leaves the members as they were, so a fresh object keeps
 * its defaults.
 */
#include "resources/GameConfResource.h"

#include "resources/FileSystem.h"
#include "resources/JsonText.h"
#include "resources/jsonParser/JsonRead.h"

#include <algorithm>

void GameConfResource::load(const std::string&) {
    rapidjson::Document json;
    if (!JsonText::parseDataFile(FileSystem::getInstance().getDefaultContent(kPath), json, "configuration", kPath,
                                 "no start location, no coins"))
        return;
    jsonParser::readFloat(json, "coins", coins);
    jsonParser::readFloat(json, "pink", pink);
    jsonParser::readFloat(json, "blue", blue);
    jsonParser::readContentName(json, "startLocation", startLocation);
    jsonParser::readBool(json, "effects", effects);
    // Without an array under this name the list stays as it is; otherwise its elements are
    // appended in file order.
    if (const auto* list = jsonParser::findMember(json, "lootsAvailableInShop"); list && list->IsArray()) {
        for (const auto& element : list->GetArray())
            lootsInShop.push_back(std::make_unique<LootInvShopObject>(element));
    }
}

void GameConfResource::addLoot(std::unique_ptr<LootInvShopObject> item) {
    // A null item is dropped, because removeLoot dereferences each entry it looks at.
    if (item)
        lootsInShop.push_back(std::move(item));
}

void GameConfResource::removeLoot(const std::string& uid) {
    auto found = std::find_if(lootsInShop.begin(), lootsInShop.end(),
                              [&](const auto& loot) { return loot->uid == uid; });
    if (found != lootsInShop.end())
        lootsInShop.erase(found);
}
