#pragma once

// The content ids the code itself starts from; every other id comes from the content files.
struct GameIds {
    // The level that teaches aiming: the first fight of a new player, with the aiming hint.
    static constexpr const char* kTutorialLevel = "loc1.tutorial";
    // The hero a player without a current hero fights with.
    static constexpr const char* kDefaultHero = "hero1";
    // The location the first screen opens: its tutorial, then its map.
    static constexpr const char* kStartLocation = "game.quorvantile.location1";
};
