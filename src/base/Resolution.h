#pragma once

#include <string>
#include <vector>

// One display profile: windows whose shorter side is at least `threshold` pixels use the
// art in "pngs/" + `folder`, drawn for a design size of `threshold`.
struct Resolution {
    int threshold;
    std::string folder;

    // The profiles from the largest down; the first one a window reaches is its profile.
    static const std::vector<Resolution>& table();
    // The profile of a window: by its shorter side, truncated to whole pixels; the last
    // (smallest) profile for a window below every threshold.
    static const Resolution& forWindow(float width, float height);
    // The profile whose designed size is nearest `drawnSize` (the designed size a screen is
    // actually drawn at, its profile's times its own scale); the larger of two as near.
    static const Resolution& nearest(float drawnSize);
};
