#pragma once

#include "map/BaseUnit.h"

#include <string>

class LootDef;

// A level marker: tapping it walks the hero in front of it and offers its fight.
class LevelUnit : public BaseUnit {
public:
    LevelUnit(UnitType type, std::string templateId, std::string levelId, std::string description)
        : BaseUnit(type, std::move(templateId)), levelId_(std::move(levelId)),
          description_(std::move(description)) {}

    // Drawn over the ground of its depth and takes taps.
    void setView(AUnitView* view) override;
    std::string getLevelDescription() const { return "Description for Level X"; }
    const std::string& getLevelId() const { return levelId_; }
    const std::string& getDescription() const { return description_; }

private:
    std::string levelId_;
    std::string description_;
};

// Decoration that a won level leaves behind; tapping it walks the hero there.
class PropertyUnit : public BaseUnit {
public:
    using BaseUnit::BaseUnit;
    void setView(AUnitView* view) override;
};

// An obstacle: the cells it shows on cannot be entered.
class StaticUnit : public BaseUnit {
public:
    using BaseUnit::BaseUnit;
    void setView(AUnitView* view) override;
};

// An animated decoration that loops its main animation.
class EffectUnit : public BaseUnit {
public:
    using BaseUnit::BaseUnit;
    void setView(AUnitView* view) override;
};

// A unit holding a loot definition; the map build makes none.
class LootUnit : public BaseUnit {
public:
    LootUnit(UnitType type, std::string templateId, LootDef* loot)
        : BaseUnit(type, std::move(templateId)), loot_(loot) {}
    LootDef* getLootDef() const { return loot_; }

private:
    LootDef* loot_;  // not owned; may be null
};
