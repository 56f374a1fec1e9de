#pragma once

#include "engine/base/Size.h"

#include <string>

// "WxH" in whole pixels, as the runs print a size.
inline std::string sizeText(const engine::Size& size) {
    return std::to_string(static_cast<int>(size.width)) + "x" + std::to_string(static_cast<int>(size.height));
}
