#pragma once

#include "data/BaseDef.h"

// A wall of the arena: everything that moves bounces off it.
class StaticDef : public BaseDef {
public:
    StaticDef(float width, float height);
};
