#pragma once

#include "data/BaseDef.h"
#include "data/CreatureType.h"

// A coin: a sensor ball that the hero and splinters collect by passing through.
class CoinDef : public BaseDef {
public:
    CoinDef(float diameter, CreatureType type);
};
