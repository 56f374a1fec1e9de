#pragma once

#include "data/BaseBox2dDef.h"
#include "data/BaseSpriteDef.h"
#include "data/BaseUpdatableDef.h"
#include "data/SpriteType.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// The description of one kind of game object: who it is, what kind it is, how it looks, its
// properties level by level and the physics body it gets. The templates loader builds a fresh
// one for every request and its user destroys it once the body or unit has been made.
class BaseDef {
public:
    BaseDef() = default;
    virtual ~BaseDef() = default;
    BaseDef(const BaseDef&) = delete;
    BaseDef& operator=(const BaseDef&) = delete;

    void addSkill(const std::string& skillUid) { skills.push_back(skillUid); }
    // Replaces an entry of the same name.
    void addSubDef(const std::string& subName, std::unique_ptr<BaseDef> def);
    // Adds the entries whose names are new; existing names stay.
    void addSubDefs(std::map<std::string, std::unique_ptr<BaseDef>> defs);

    std::string uid; // the template key
    std::string description;
    std::string name;  // the display name
    std::string layer; // the scene layer the object's sprite goes on
    SpriteType spriteType = SpriteType::Undef;
    int32_t minHeroLevel = 0;
    std::vector<std::string> skills; // skill template uids
    // A CreatureType, HeroType, LootType, SkillType or StaticType, by sprite type.
    int32_t subtype = 0;
    std::unique_ptr<BaseSpriteDef> spriteDef;
    std::unique_ptr<BaseUpdatableDef> updatableDef;
    std::unique_ptr<BaseBox2dDef> box2dDef;
    std::map<std::string, std::unique_ptr<BaseDef>> subDefs;

protected:
    // Sets the kind, subtype and shape and the shape's collision filter.
    void initShape(SpriteType type, int32_t subtypeValue, std::unique_ptr<BaseBox2dDef> shape,
                   uint16_t category, uint16_t mask, bool sensor);
};
