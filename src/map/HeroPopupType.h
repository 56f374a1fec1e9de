#pragma once

#include <cstdint>

// What the hero details popup offers for the hero it shows.
enum HeroPopupType : int32_t {
    // A hero the player does not own: buy it.
    eHeroBuy = 0,
    // An owned hero that is not the current one: use it or upgrade it.
    eHeroUseAndUpgrade = 1,
    // The current hero: upgrade it.
    eHeroUpgrade = 2,
};
