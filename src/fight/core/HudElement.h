#pragma once

#include "actions/BaseAction.h"
#include "engine/base/RefPtr.h"

namespace engine {
class Node;
}

// A transient screen effect (a coin flying up, the aiming hint): a node and the action that
// drives it. The screen that owns it steps it every frame and, once it is done, deletes it and
// takes its node off the screen.
class HudElement {
public:
    // The node is not retained (its parent keeps it); the action is kept until destruction.
    HudElement(engine::Node* node, BaseAction* action) : node_(node), action_(action) {}
    HudElement(const HudElement&) = delete;
    HudElement& operator=(const HudElement&) = delete;

    void update(float dt);
    // An element without an action has nothing left to do.
    bool isDone() const;

    engine::Node* getNode() const { return node_; }
    BaseAction* getAction() const { return action_.get(); }

private:
    engine::Node* node_;
    engine::RefPtr<BaseAction> action_;
};
