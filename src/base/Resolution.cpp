/*
 * Holds the table of display profiles and the two ways to choose from it, by window and by drawn
 * size. Both rely on the table running from largest to smallest.
 */
#include "base/Resolution.h"

#include <algorithm>
#include <cmath>

const std::vector<Resolution>& Resolution::table() {
    static const std::vector<Resolution> profiles{
        {2000, "res_6xl"}, {1440, "res_4xl"}, {1200, "res_3xl"},
        {720, "res_xl"},   {640, "res_l"},    {480, "res_m"},
    };
    return profiles;
}

const Resolution& Resolution::forWindow(float width, float height) {
    const int shorter = static_cast<int>(std::min(width, height));
    for (const auto& profile : table())
        if (profile.threshold <= shorter)
            return profile;
    return table().back();
}

const Resolution& Resolution::nearest(float drawnSize) {
    const Resolution* best = &table().front();
    // The strict comparison keeps the earlier, larger profile on a tie: 1320 is 120 away from both
    // 1440 and 1200, and 1440 wins.
    for (const auto& profile : table())
        if (std::abs(static_cast<float>(profile.threshold) - drawnSize) <
            std::abs(static_cast<float>(best->threshold) - drawnSize))
            best = &profile;
    return *best;
}
