#pragma once

#include "engine/base/Size.h"

#include <string>

// Picture sizes without keeping the picture.
class ImageHelper {
public:
    // The pixel size of the image file at `path` (through the search paths); (0, 0) when it
    // is missing or not a picture.
    static engine::Size getImgSize(const std::string& path);
};
