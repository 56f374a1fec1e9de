#pragma once

#include "base/UniResourcesHelper.h"

// A length, offset or font size in design units turned into pixels of the present display
// profile. Before the profile is chosen at launch there is nothing to scale by, so design
// units are taken as pixels.
inline float scaledValue(float designUnits) {
    const UniResourcesHelper* helper = UniResourcesHelper::getInstance();
    return helper ? helper->scaleValue(designUnits) : designUnits;
}
