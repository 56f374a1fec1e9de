#pragma once

#include <cstdint>

// The life state of a game body. The turn machine waits while a creature or the hero is
// `Busy`; the level removes `Finished` bodies at the end of a turn.
enum class GameState : int32_t {
    Initial = 0,
    Idle = 1,
    Active = 2,
    Busy = 3,
    Finished = 4,
};
