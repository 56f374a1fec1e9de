#include "fight/screen/ArenaFit.h"

#include "base/UniResourcesHelper.h"

#include <algorithm>
#include <cmath>

namespace {

// The largest scale, in window pixels per design unit, at which the arena fits the window.
// Either the top bar's band is kept above the arena (a portrait window), or, where the
// window leaves room beside the arena for the top bar and the pause button, the arena takes
// the full height.
float largestScale(engine::Size window) {
    const float across = window.width / (2.0f * ArenaFit::kHalfWidth);
    const float banded =
        std::min(across, window.height / (2.0f * (ArenaFit::kHalfHeight + ArenaFit::kTopBand)));
    const float tall = std::min(across, window.height / (2.0f * ArenaFit::kHalfHeight));
    const bool roomBeside = 0.5f * window.width >= tall * (ArenaFit::kHalfWidth + ArenaFit::kSideRoom);
    return roomBeside ? std::max(banded, tall) : banded;
}

} // namespace

ArenaFit ArenaFit::forWindow(engine::Size window, int designedSize) {
    ArenaFit fit;
    if (designedSize <= 0 || window.width <= 0.0f || window.height <= 0.0f)
        return fit;
    const float designed = static_cast<float>(designedSize);
    // The profile's own window: its designed size across, 16 : 9.
    const engine::Size own{designed, designed * 16.0f / 9.0f};
    const float ownScale = largestScale(own);
    const float mine = largestScale(window);
    // Within a pixel's share of the profile's own shape, the layout stays as it is.
    if (ownScale > 0.0f && std::abs(mine / ownScale - 1.0f) * designed > 0.5f)
        fit.scale = mine / ownScale;
    const engine::Vec2 centre{0.5f * window.width, 0.5f * window.height};
    fit.origin = centre * (1.0f - fit.scale);
    return fit;
}

engine::Vec2 ArenaFit::toArena(engine::Vec2 windowPoint) const {
    return (windowPoint - origin) * (1.0f / scale);
}

engine::Vec2 ArenaFit::toWindow(engine::Vec2 arenaPoint) const {
    return origin + arenaPoint * scale;
}
