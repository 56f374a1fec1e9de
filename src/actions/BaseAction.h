#pragma once

#include "engine/actions/Action.h"

// The base of the game's open-ended actions: steps that run until their own `isDone` says
// they have finished, however long that takes. It adds `reset`, which rewinds an action
// (by default it does nothing), after the engine's action protocol. The game's actions are
// not copied: `clone` keeps the engine's answer, none.
class BaseAction : public engine::Action {
public:
    virtual void reset() {}

protected:
    BaseAction() = default;
};
