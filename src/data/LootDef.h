#pragma once

#include "data/BaseDef.h"
#include "data/LootType.h"

// A loot item: a sensor ball collected by passing through. It keeps its own minimum hero
// level and skill list, filled from the loot template.
class LootDef : public BaseDef {
public:
    LootDef(float diameter, LootType type);

    void addSkill(const std::string& skillUid) { lootSkills.push_back(skillUid); }

    int32_t lootMinHeroLevel = 0;
    std::vector<std::string> lootSkills;
};
