#pragma once

#include "data/BaseDef.h"

// The creatures' finish line: a sensor whose mask holds only the skills' category, which in
// turn never holds it, so no fixture meets it.
class FinishCreatureDef : public BaseDef {
public:
    FinishCreatureDef(float width, float height);
};
