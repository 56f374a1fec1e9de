#pragma once

#include "resources/BaseResource.h"
#include "resources/LootInvShopObject.h"

#include <memory>
#include <string>
#include <vector>

// The fixed settings of a new game, from "GameObjects/GameConf.json": where the world map
// starts, three currency amounts and the loot items a shop offers. Never written.
class GameConfResource : public BaseResource {
public:
    static constexpr const char* kPath = "GameObjects/GameConf.json";

    // Reads the file whatever the name. A start location that would leave the content folders
    // is refused (it names the map file).
    void load(const std::string& name) override;
    void save() override {}

    void addLoot(std::unique_ptr<LootInvShopObject> item);
    // Removes the first item with that uid.
    void removeLoot(const std::string& uid);

    float coins = 0.0f;
    float pink = 0.0f;
    float blue = 0.0f;
    std::string startLocation;
    // The view's own effects (hit flashes, shakes, sparks, the way numbers pop): on unless
    // the file says "effects": false. They change no rule of the game.
    bool effects = true;
    std::vector<std::unique_ptr<LootInvShopObject>> lootsInShop;
};
