#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// A rectangle of a texture's pixels, rows from the top.
struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    bool isEmpty() const { return w <= 0 || h <= 0; }
    long long area() const { return isEmpty() ? 0 : static_cast<long long>(w) * h; }
    PixelRect intersection(const PixelRect& other) const;
    bool contains(const PixelRect& other) const { return intersection(other) == other && !other.isEmpty(); }
    // The parts of this rectangle outside `hole`: up to four bands (above, below, left, right).
    int around(const PixelRect& hole, PixelRect (&bands)[4]) const;
    bool operator==(const PixelRect& other) const = default;
};

// Where a picture's pixels can be seen and where they hide what is under them: the smallest
// rectangle holding every pixel that is not fully transparent, and the largest rectangle of
// pixels that are all fully opaque. A blended draw need touch only the first, and may copy
// the second.
struct AlphaLayout {
    PixelRect visible;
    PixelRect opaqueCore;

    // Whether every pixel of a picture of that size is opaque.
    bool isOpaque(int width, int height) const {
        return width > 0 && height > 0 && opaqueCore == PixelRect{0, 0, width, height};
    }
};

// The layout of RGBA pixels, `width` × `height`, rows from the top.
AlphaLayout alphaLayoutOf(const std::vector<std::uint8_t>& rgba, int width, int height);

} // namespace engine
