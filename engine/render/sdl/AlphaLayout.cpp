/*
 * Works out integer rectangle overlaps and remainders, and scans a picture's alpha bytes once, top
 * to bottom, for two rectangles. The scan grows the bounds of the non-transparent pixels and
 * keeps, per column, the run of opaque pixels ending at the current row. Those runs form a
 * histogram whose largest rectangle is compared with the best so far.
 */
#include "engine/render/sdl/AlphaLayout.h"

#include <algorithm>
#include <cassert>

namespace engine {

PixelRect PixelRect::intersection(const PixelRect& other) const {
    const int left = std::max(x, other.x), top = std::max(y, other.y);
    const int right = std::min(x + w, other.x + other.w), bottom = std::min(y + h, other.y + other.h);
    // Rectangles that merely touch share no pixel and give the empty rectangle.
    if (right <= left || bottom <= top)
        return {};
    return {left, top, right - left, bottom - top};
}

int PixelRect::around(const PixelRect& hole, PixelRect (&bands)[4]) const {
    const PixelRect cut = intersection(hole);
    if (cut.isEmpty()) {
        bands[0] = *this;
        return isEmpty() ? 0 : 1;
    }
    // Above and below take the full width, left and right only the cut's rows, so no pixel falls
    // in two bands. A 10 × 10 rectangle at the origin with hole {2, 3, 4, 5} gives {0, 0, 10, 3},
    // {0, 8, 10, 2}, {0, 3, 2, 5} and {6, 3, 4, 5}.
    const PixelRect all[4] = {{x, y, w, cut.y - y},
                              {x, cut.y + cut.h, w, y + h - cut.y - cut.h},
                              {x, cut.y, cut.x - x, cut.h},
                              {cut.x + cut.w, cut.y, x + w - cut.x - cut.w, cut.h}};
    int n = 0;
    for (const PixelRect& band : all)
        if (!band.isEmpty())
            bands[n++] = band;
    return n;
}

namespace {

// The largest rectangle under a histogram of column heights that end at `row` (the classic
// stack walk: each column's bar reaches as far left and right as no lower bar stops it).
void largestUnder(const std::vector<int>& heights, int row, std::vector<int>& stack, PixelRect& best) {
    const int width = static_cast<int>(heights.size());
    stack.clear();
    for (int x = 0; x <= width; ++x) {
        // The extra step past the last column has height 0, which pops every bar still waiting.
        const int h = x < width ? heights[static_cast<std::size_t>(x)] : 0;
        while (!stack.empty() && heights[static_cast<std::size_t>(stack.back())] >= h) {
            const int barHeight = heights[static_cast<std::size_t>(stack.back())];
            stack.pop_back();
            // The bar starts just after the nearest lower column. Heights 2, 3, 1 at row 4 give
            // {0, 3, 2, 2} when the 1 pops the 2.
            const int left = stack.empty() ? 0 : stack.back() + 1;
            const PixelRect candidate{left, row - barHeight + 1, x - left, barHeight};
            if (candidate.area() > best.area())
                best = candidate;
        }
        stack.push_back(x);
    }
}

} // namespace

AlphaLayout alphaLayoutOf(const std::vector<std::uint8_t>& rgba, int width, int height) {
    assert(width >= 0 && height >= 0 && rgba.size() >= static_cast<std::size_t>(width) * height * 4);
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height * 4)
        return {};
    AlphaLayout layout;
    int minX = width, minY = height, maxX = -1, maxY = -1;
    std::vector<int> heights(static_cast<std::size_t>(width), 0);
    std::vector<int> stack;
    stack.reserve(static_cast<std::size_t>(width) + 1);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = rgba.data() + static_cast<std::size_t>(y) * width * 4;
        bool rowHasOpaque = false;
        for (int x = 0; x < width; ++x) {
            const std::uint8_t alpha = row[x * 4 + 3];
            int& column = heights[static_cast<std::size_t>(x)];
            // One pixel short of full alpha restarts the column's run.
            column = alpha == 255 ? column + 1 : 0;
            rowHasOpaque = rowHasOpaque || alpha == 255;
            if (alpha != 0) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = y;
            }
        }
        // Without an opaque pixel every height is 0, so no rectangle can end here.
        if (rowHasOpaque)
            largestUnder(heights, y, stack, layout.opaqueCore);
    }
    if (maxX >= 0)
        layout.visible = {minX, minY, maxX - minX + 1, maxY - minY + 1};
    return layout;
}

} // namespace engine
