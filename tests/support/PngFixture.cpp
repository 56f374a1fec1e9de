/*
 * Builds an RGBA buffer in memory and has stb_image_write encode it into a test's folder. The
 * one-colour overload wraps its colour in a callback and hands over to the per-pixel one. The
 * broken picture is plain text under a picture's name.
 */
#include "support/PngFixture.h"

#include <stb_image_write.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace testkit {

std::string writePng(const TempFolder& folder, const std::string& relative, int width, int height,
                     engine::Color4B fill) {
    return writePng(folder, relative, width, height, [fill](int, int) { return fill; });
}

std::string writePng(const TempFolder& folder, const std::string& relative, int width, int height,
                     const std::function<engine::Color4B(int x, int y)>& pixel) {
    std::vector<std::uint8_t> rgba;
    // The cast comes first so the whole product is worked out in `size_t`.
    rgba.reserve(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const engine::Color4B c = pixel(x, y);
            rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
        }
    // Made through the folder so parent folders exist, then overwritten with the picture.
    const std::string path = folder.write(relative, "");
    // The last argument is the row stride in bytes: 12 for a picture 3 pixels wide, as the rows
    // have no padding.
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4))
        throw std::runtime_error("cannot write " + path);
    return path;
}

std::string writeBrokenPicture(const TempFolder& folder, const std::string& relative) {
    return folder.write(relative, "this is not a picture\n");
}

} // namespace testkit
