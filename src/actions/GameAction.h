#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Action.h"
#include "engine/scene/Node.h"

// A homing move: each step moves the target straight towards a destination node at a fixed
// speed, until it is within the arrival radius. It does not stop exactly on the destination.
class GameAction : public engine::FiniteTimeAction {
public:
    static GameAction* create();

    // The node to home in on; a reference is kept so that it cannot vanish mid-flight.
    void setDestNode(engine::Node* node) { destNode_.reset(node); }
    engine::Node* getDestNode() const { return destNode_.get(); }

    // Never done without a target or a destination.
    bool isDone() const override;
    void step(float dt) override;

    float getSpeed() const { return speed_; }
    float getArrivalRadius() const { return arrivalRadius_; }

protected:
    GameAction() = default;

    engine::RefPtr<engine::Node> destNode_;
    float speed_ = 1000.0f;
    float arrivalRadius_ = 10.0f;
};
