/*
 * Maps level outcomes to their JSON names and back; reading reuses the names that writing gives,
 * so the two cannot drift apart.
 */
#include "resources/LevelState.h"

const char* levelStateName(LevelState state) {
    switch (state) {
    case LevelState::Failed:
        return "FAILED";
    case LevelState::Success:
        return "SUCCESS";
    case LevelState::Respawned:
        return "RESPAWNED";
    case LevelState::Undef:
        break;
    }
    return "UNDEF";
}

LevelState levelStateFromText(const std::string& text) {
    for (LevelState state : {LevelState::Failed, LevelState::Success, LevelState::Respawned}) {
        // Searching backwards from position 0 can match just at the start: "FAILED_2" gives
        // Failed, "NOT_FAILED" gives Undef.
        if (text.rfind(levelStateName(state), 0) == 0)
            return state;
    }
    return LevelState::Undef;
}
