#pragma once

#include "engine/base/Log.h"
#include "engine/base/Vec2.h"
#include "resources/AttemptResultObject.h"
#include "resources/BaseResource.h"
#include "resources/HeroProgressObject.h"
#include "resources/LevelProgressObject.h"
#include "resources/LocProgress.h"
#include "resources/LootProgressObject.h"

#include <cstdint>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

// The player's saved state: currencies, owned heroes and the hero in use, the result of every
// level played and the place on the world map, in "GameObjects/PlayerProgress.json". Changed in
// place by the fight and the map, and saved after nearly every change.
class PlayerProgressResource : public BaseResource {
public:
    static constexpr const char* kPath = "GameObjects/PlayerProgress.json";
    // The records of levels no location of the content names that loading keeps; past them
    // the file is kept aside and the rest of those records is dropped.
    static constexpr std::size_t kMaxUnknownLevels = 10000;

    // Reads the saved copy (or the shipped one); the name is ignored. Missing or unreadable
    // text gives a new player. A current hero no template knows gives way to the default
    // hero, and an owned hero's level outside its level table to the nearest level of the
    // table. A saved copy that is not read in whole as it stands (not a readable file, not a
    // progress file, a member not taken, a value set back) is moved aside to "….corrupt"
    // before the first save, so it is never overwritten. Each such fallback logs one line.
    void load(const std::string& name) override;
    // Writes the whole file. While a saved copy waits to be moved aside and the move is
    // refused, nothing is written: the state stays in memory and the next save tries again.
    void save() override;

    // Why the last save left the progress only in memory ("could not write …: Read-only file
    // system"); empty when it reached the disk, and before the first save.
    const std::string& getSaveFailure() const { return saveFailure_; }
    // The failure of the last save for the player to see, once: empty after it was taken,
    // until a save works and a later one fails again.
    std::string takeSaveFailureToShow();

    // The compact JSON text of the whole progress, members in file order.
    std::string toJson() const;

    // Each of these saves. Coins earned or spent are reported as the current hero's earning.
    void addCoins(float amount);
    void addJewels(float amount);
    void addExp(float amount);
    void setLevel(int32_t value);

    // The level's progress, or `LevelProgressObject::kNull` for a level never played.
    const LevelProgressObject& getLevelProgress(const std::string& levelId) const;
    // Records a result (a level once won stays won; a tie keeps the older best), adds its
    // reward coins and saves.
    void addAttemptResult(const std::string& levelId, const AttemptResultObject& result);

    bool isHeroGained(const std::string& uid) const;
    HeroProgressObject* getHeroProgress(const std::string& uid) const;
    // Pays the price of the hero's level 0 and adds it at level 0; false when it is owned,
    // unknown, or too dear, and then nothing changes.
    bool buyHero(const std::string& uid);
    // Pays the price of the owned hero's next level and raises it; false when the hero is not
    // owned, the next level has no properties, or it is too dear, and then nothing changes.
    bool upgradeHero(const std::string& uid);
    void setCurrentHero(const std::string& uid);

    void setLocProgress(const std::string& locationId, engine::Vec2 position);
    // The map position, or null when none was set or loaded.
    LocProgress* getLocProgress() const { return locProgress.get(); }

    // The loot inventory; these do not save.
    void addLootProgress(const std::string& uid, const std::string& heroUid, int32_t lootLevel);
    bool removeLootProgress(const std::string& uid);
    void setLootToHero(const std::string& lootUid, const std::string& heroUid);
    void sellLoot(const std::string& uid);

    float coins = 0.0f;
    float jewels = 0.0f;
    int32_t level = 0;
    float exp = 0.0f;
    // Read from the file, never written back.
    int32_t x = 0;
    int32_t y = 0;
    std::string currentHeroUid;
    std::unique_ptr<LocProgress> locProgress;
    std::vector<std::unique_ptr<HeroProgressObject>> heroes;
    std::vector<std::unique_ptr<LootProgressObject>> loots;
    std::map<std::string, LevelProgressObject> mapProgress;

private:
    // Reports the coins as the current hero's earning and adds them, without saving.
    void earn(float amount);
    // The level ids every location of the content names.
    static std::set<std::string> knownLevels();
    // Sets back what would make the game unplayable; true when anything changed.
    bool fallBackToPlayable();
    // Moves the saved copy aside when it waits for that; false when the move was refused.
    bool keepSavedCopyAside(const std::string& saved);

    // Set when the saved copy was not read in whole, until it is moved aside.
    bool keepAsideFirst = false;
    // A refused move aside and a failed write, each said once per cause rather than at every
    // save; cleared once the step works again.
    engine::FailureLog asideFailure;
    engine::FailureLog writeFailure;
    std::string saveFailure_;
    bool saveFailureShown_ = false;
};
