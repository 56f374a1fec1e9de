#pragma once

#include "data/BaseDef.h"

// A decorative object: art only, no physics body.
class PureDef : public BaseDef {
public:
    // The sizes are taken like every other definition's and ignored.
    PureDef(float width, float height);
};
