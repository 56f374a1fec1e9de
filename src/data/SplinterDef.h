#pragma once

#include "data/BaseDef.h"

// A splinter: a moving ball that, like the hero, hits creatures and bounces off walls.
class SplinterDef : public BaseDef {
public:
    SplinterDef(float diameter, const BaseUpdatableDef& table = BaseUpdatableDef());
};
