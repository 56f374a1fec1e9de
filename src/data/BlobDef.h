#pragma once

#include "data/BaseDef.h"

// A blob: a still creature box that only the hero and splinters hit.
class BlobDef : public BaseDef {
public:
    BlobDef(float width, float height, const BaseUpdatableDef& table = BaseUpdatableDef());
};
