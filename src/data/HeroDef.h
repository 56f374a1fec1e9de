#pragma once

#include "data/BaseDef.h"

#include <map>

// The player's fighter: a moving box that hits creatures and bounces off walls. The two maps
// hold the template's "skills" and "levels" objects as they were read.
class HeroDef : public BaseDef {
public:
    HeroDef(float width, float height, const BaseUpdatableDef& table = BaseUpdatableDef());

    using BaseDef::addSkill;
    // Both keep the value already held under the key, if any.
    void addSkill(const std::string& skillName, int32_t number) { skillNumbers.emplace(skillName, number); }
    void addLevel(int32_t number, float value) { levels.emplace(number, value); }

    std::map<std::string, int32_t> skillNumbers;
    std::map<int32_t, float> levels;
};
