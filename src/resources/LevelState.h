#pragma once

#include <cstdint>
#include <string>

// The outcome of a level. Its JSON form is "UNDEF", "FAILED", "SUCCESS" or "RESPAWNED".
enum class LevelState : int32_t {
    Undef = 0,
    Failed = 1,
    Success = 2,
    Respawned = 3,
};

const char* levelStateName(LevelState state);
// Compares the text's start with "FAILED", "SUCCESS" and "RESPAWNED" in that order, so a longer
// text that begins with one of them matches it; anything else is Undef.
LevelState levelStateFromText(const std::string& text);
