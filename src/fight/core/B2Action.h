#pragma once

#include "actions/BaseAction.h"

class GameBody;

// An action whose target is a game body rather than a scene node.
class B2Action : public BaseAction {
public:
    B2Action* clone() const override { return nullptr; }
    B2Action* reverse() const override { return nullptr; }
    using BaseAction::startWithTarget;
    virtual void startWithTarget(GameBody* body) { body_ = body; }

    bool isDone() const override { return true; }
    void stop() override { body_ = nullptr; }
    void step(float) override {}
    void update(float) override {}

protected:
    GameBody* body_ = nullptr;
};
