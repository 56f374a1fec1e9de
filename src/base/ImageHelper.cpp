#include "base/ImageHelper.h"

#include "engine/files/Image.h"

// The engine's probe reads the size from the file's header with the same decoder that
// loads pictures, so no pixels are decoded only to be dropped.
engine::Size ImageHelper::getImgSize(const std::string& path) {
    int width = 0;
    int height = 0;
    if (!engine::Image::probeSize(path, width, height))
        return engine::Size::ZERO;
    return {static_cast<float>(width), static_cast<float>(height)};
}
