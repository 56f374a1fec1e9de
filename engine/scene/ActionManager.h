#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Action.h"

#include <vector>

namespace engine {

class Node;

// The action runner: starts an action on its node once, steps it every frame while the
// node is running, and drops it (after `stop`) once it is done. Actions are kept alive by
// the runner; nodes are not (a node removes its actions when it goes).
class ActionManager {
public:
    ActionManager() = default;
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    void addAction(Action* action, Node* target);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;

    // Steps every live action once, in the order they were added. Actions added during the
    // pass wait for the next one; actions removed during it are not stepped again.
    void update(float dt);

private:
    struct Entry {
        RefPtr<Action> action;
        Node* target = nullptr;
        bool removed = false;
    };
    void compact();

    std::vector<Entry> entries_;
    bool updating_ = false;
};

} // namespace engine
