/*
 * Keeps a list of actions with their targets and steps them on each update. Removal marks entries
 * and leaves the erasing to compact, which does nothing while update is looping, so a step may add
 * or remove actions without shifting the indices still to be visited. Lookups and counts skip
 * marked entries.
 */
#include "engine/scene/ActionManager.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

void ActionManager::addAction(Action* action, Node* target) {
    if (!action || !target)
        return;
    entries_.push_back({RefPtr<Action>(action), target, false});
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    for (auto& entry : entries_)
        if (!entry.removed && entry.action.get() == action) {
            entry.removed = true;
            break;
        }
    compact();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    for (auto& entry : entries_)
        if (!entry.removed && entry.target == target && entry.action->getTag() == tag) {
            entry.removed = true;
            break;
        }
    compact();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    for (auto& entry : entries_)
        if (entry.target == target)
            entry.removed = true;
    compact();
}

void ActionManager::removeAllActions() {
    for (auto& entry : entries_)
        entry.removed = true;
    compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    for (const auto& entry : entries_)
        if (!entry.removed && entry.target == target && entry.action->getTag() == tag)
            return entry.action.get();
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    return static_cast<std::size_t>(std::count_if(
        entries_.begin(), entries_.end(), [&](const Entry& e) { return !e.removed && e.target == target; }));
}

void ActionManager::update(float dt) {
    updating_ = true;
    // Actions added by a step land past this count and wait for the next update. Entries are
    // reached by index because adding one may move the others.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // An action whose node is not running keeps its entry and its progress, and goes on once
        // the node runs again.
        if (entries_[i].removed || !entries_[i].target->isRunning())
            continue;
        // The step may remove this action or take its node out of the scene; both stay
        // alive until it returns.
        RefPtr<Action> action = entries_[i].action;
        const RefPtr<Node> target(entries_[i].target);
        action->step(dt);
        // If the step removed its own action, the entry is already marked and stop is not called
        // here.
        if (!entries_[i].removed && action->isDone()) {
            entries_[i].removed = true;
            action->stop();
        }
    }
    updating_ = false;
    compact();
}

void ActionManager::compact() {
    if (updating_)
        return;
    std::erase_if(entries_, [](const Entry& e) { return e.removed; });
}

} // namespace engine
