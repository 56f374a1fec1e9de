#pragma once

// The keys of the arguments a world map screen opens with (a map from key to text), which a
// fight hands over when it leaves for the map. The map screen carries them as its own
// constants.
struct MapArguments {
    // The location whose map opens; replaced by the saved location when there is one.
    static constexpr const char* kLocationId = "level_id";
    // The level just won, whose marker then vanishes; absent or empty for none.
    static constexpr const char* kLvlWinArg = "lvl_win_id";
    // The level just lost; absent or empty for none.
    static constexpr const char* kLvlFailArg = "lvl_fail_id";
    // Coins and jewels just earned, in decimal; 0 when absent.
    static constexpr const char* kLvlCoinsArg = "lvl_coins";
    static constexpr const char* kLvlGemsArg = "lvl_gems";
};
