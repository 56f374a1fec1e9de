#pragma once

#include "resources/BaseResource.h"
#include "resources/LootInvShopObject.h"

#include <memory>
#include <string>
#include <vector>

// The fixed settings of a new game, from "GameObjects/GameConf.json": where the world map
// starts, three currency amounts, the loot items a shop offers, and the switches of the view's
// effects and of the fight's play aids (each on unless its member says false). Never written.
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
    // Dots along the aim while the player drags ("aimPreview").
    bool aimPreview = true;
    // A flight of 3 s or more may run at three frames' steps a frame ("fastForward").
    bool fastForward = true;
    // A flight of 10 s or more may be ended by the player ("recall").
    bool recall = true;
    std::vector<std::unique_ptr<LootInvShopObject>> lootsInShop;
};
