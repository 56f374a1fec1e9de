#pragma once

#include "actions/BaseAction.h"

#include <vector>

// A game action that records what is done to it: the time steps it receives, the targets
// it is started on and the resets. It finishes after a given number of steps (never when
// negative) and can report its destruction.
class ProbeAction : public BaseAction {
public:
    static ProbeAction* create(int stepsToFinish = 1, bool* destroyed = nullptr) {
        auto* probe = new ProbeAction(stepsToFinish, destroyed);
        probe->autorelease();
        return probe;
    }
    ~ProbeAction() override {
        if (destroyed_)
            *destroyed_ = true;
    }

    bool isDone() const override {
        return stepsToFinish_ >= 0 && static_cast<int>(steps.size()) >= stepsToFinish_;
    }
    void startWithTarget(engine::Node* target) override {
        BaseAction::startWithTarget(target);
        starts.push_back(target);
    }
    void step(float dt) override { steps.push_back(dt); }
    void reset() override { ++resets; }

    std::vector<float> steps;
    std::vector<engine::Node*> starts;
    int resets = 0;

private:
    ProbeAction(int stepsToFinish, bool* destroyed) : stepsToFinish_(stepsToFinish), destroyed_(destroyed) {}

    int stepsToFinish_;
    bool* destroyed_;
};
