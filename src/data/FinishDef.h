#pragma once

#include "data/BaseDef.h"

// The hero's finish line: a sensor that only the hero and splinters cross.
class FinishDef : public BaseDef {
public:
    FinishDef(float width, float height);
};
