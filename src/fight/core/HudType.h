#pragma once

#include <cstdint>

// The kind of reward a body reports to the level through `AExternal::addHuds`.
enum class HudType : int32_t {
    Coins = 0,
    Health = 1,
};
