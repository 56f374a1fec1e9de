#pragma once

#include "data/BaseDef.h"
#include "data/CreatureType.h"

// A creature or a boss: a still box that the hero and splinters hit.
class CreatureDef : public BaseDef {
public:
    CreatureDef(float width, float height, CreatureType type,
                const BaseUpdatableDef& table = BaseUpdatableDef());
};
