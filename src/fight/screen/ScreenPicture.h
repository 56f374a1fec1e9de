#pragma once

#include "base/PictureProfile.h"

#include <string>

namespace engine {
class ImageView;
}

// A picture of a screen from a file on the search paths. A file that is missing or no picture
// gives an image view that draws nothing, so the screen goes on without it; the log says so
// once per file, under the prefix of the screen that asked (`screen`, e.g. "map").
engine::ImageView* createScreenPicture(const std::string& file, const char* screen = "fight screen");

// The same from the picture profile's copy where it has one, at the size the screen's own
// profile gives the picture.
engine::ImageView* createScreenPicture(const std::string& file, const PictureProfile& pictures,
                                       const char* screen = "fight screen");
