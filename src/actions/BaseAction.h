#pragma once

#include "engine/actions/Action.h"

// The base of the game's open-ended actions: the engine's action protocol plus `reset`,
// which rewinds an action (by default it does nothing).
class BaseAction : public engine::Action {
public:
    virtual void reset() {}
};
