/*
 * Checks the two boxes computed from a picture's alpha, the part that is seen and the largest
 * fully opaque rectangle, on small pictures written as text. A second group checks that cutting a
 * hole out of a rectangle leaves bands that tile the remainder. Rows count from the top.
 */
#include "engine/render/sdl/AlphaLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::AlphaLayout;
using engine::alphaLayoutOf;
using engine::PixelRect;

namespace {

// Rows of a picture's alpha: '.' clear, '+' half, '#' opaque.
std::vector<std::uint8_t> pixels(const std::vector<std::string>& rows) {
    // Four bytes a pixel, with a fixed colour, so only alpha can change a result.
    std::vector<std::uint8_t> rgba;
    for (const std::string& row : rows)
        for (char c : row)
            rgba.insert(rgba.end(), {10, 20, 30,
                                     static_cast<std::uint8_t>(c == '#'   ? 255
                                                               : c == '+' ? 128
                                                                          : 0)});
    return rgba;
}

// An expected box left as {} is the empty rectangle, as for a picture with no opaque pixel.
struct Case {
    const char* name;
    std::vector<std::string> rows;
    PixelRect visible;
    PixelRect core;
};

TEST(AlphaLayoutTest, FindsTheSeenBoxAndTheLargestOpaqueRectangle) {
    const Case cases[] = {
        {"all opaque", {"###", "###"}, {0, 0, 3, 2}, {0, 0, 3, 2}},
        {"all clear", {"...", "..."}, {}, {}},
        {"a clear border", {".....", ".###.", ".###.", "....."}, {1, 1, 3, 2}, {1, 1, 3, 2}},
        {"a soft ring",
         {"......", ".++++.", ".+##+.", ".+##+.", ".++++.", "......"},
         {1, 1, 4, 4},
         {2, 2, 2, 2}},
        // The tall column loses to the wide block: 2 × 3 = 6 against 4 × 1 … 1 × 4.
        {"two blocks", {"#...", "#...", "#.##", "#.##", "..##"}, {0, 0, 4, 5}, {2, 2, 2, 3}},
        {"a hole in the middle", {"####", "#.##", "####"}, {0, 0, 4, 3}, {2, 0, 2, 3}},
        {"half alpha only", {"++", "++"}, {0, 0, 2, 2}, {}},
    };
    for (const Case& c : cases) {
        // The width comes from the first row, so a case's rows must be equally long.
        const int w = static_cast<int>(c.rows[0].size()), h = static_cast<int>(c.rows.size());
        const AlphaLayout layout = alphaLayoutOf(pixels(c.rows), w, h);
        EXPECT_EQ(layout.visible, c.visible) << c.name;
        // Compared apart from the position, so a failure tells a smaller rectangle from a
        // misplaced one.
        EXPECT_EQ(layout.opaqueCore.area(), c.core.area()) << c.name;
        EXPECT_EQ(layout.opaqueCore, c.core) << c.name;
        // Tied to the case's name: renaming "all opaque" or adding another opaque picture breaks
        // this check.
        EXPECT_EQ(layout.isOpaque(w, h), std::string(c.name) == "all opaque") << c.name;
    }
}

TEST(AlphaLayoutTest, AnEmptyPictureHasNothingSeenAndIsNotOpaque) {
    const AlphaLayout layout = alphaLayoutOf({}, 0, 0);
    EXPECT_TRUE(layout.visible.isEmpty());
    EXPECT_FALSE(layout.isOpaque(0, 0));
}

} // namespace

namespace {

TEST(PixelRectTest, TheBandsAroundAHoleCoverTheRestOnce) {
    const PixelRect all{0, 0, 10, 8};
    // In turn: a hole inside, one along a whole edge, one covering everything, one wholly outside
    // and one reaching out past the right edge.
    const PixelRect holes[] = {{2, 3, 4, 2}, {0, 0, 10, 4}, {-5, -5, 30, 30}, {20, 20, 2, 2}, {8, 0, 5, 8}};
    for (const PixelRect& hole : holes) {
        PixelRect bands[4];
        const int n = all.around(hole, bands);
        // Only the hole's part inside counts: {8, 0, 5, 8} takes 2 × 8 = 16 of the 80, leaving 64
        // for the bands.
        long long covered = all.intersection(hole).area();
        for (int i = 0; i < n; ++i) {
            EXPECT_TRUE(all.contains(bands[i]));
            EXPECT_TRUE(bands[i].intersection(hole).isEmpty());
            for (int j = 0; j < i; ++j)
                EXPECT_TRUE(bands[i].intersection(bands[j]).isEmpty());
            covered += bands[i].area();
        }
        // With the bands inside, clear of the hole and of each other, equal areas mean no gap is
        // left.
        EXPECT_EQ(covered, all.area());
    }
}

} // namespace
