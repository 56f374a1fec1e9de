#pragma once

#include "data/BaseDef.h"

// A skill: a point body that touches only other skills, so it never disturbs the fight.
class SkillDef : public BaseDef {
public:
    explicit SkillDef(const std::string& skillTypeName);
};
