#pragma once

// Small picture files for sprite and texture tests, written with stb_image_write into a
// test's own folder. Pixels are RGBA rows from the top.

#include "engine/base/Color.h"
#include "support/TempFolder.h"

#include <functional>
#include <string>

namespace testkit {

// A width × height PNG of one colour; returns its full path.
std::string writePng(const TempFolder& folder, const std::string& relative, int width, int height,
                     engine::Color4B fill = engine::Color4B::WHITE);
// A PNG whose pixel (x, y) (y down from the top) is `pixel(x, y)`.
std::string writePng(const TempFolder& folder, const std::string& relative, int width, int height,
                     const std::function<engine::Color4B(int x, int y)>& pixel);
// A file with a picture's name that is no picture.
std::string writeBrokenPicture(const TempFolder& folder, const std::string& relative);

} // namespace testkit
