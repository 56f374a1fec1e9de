#include "actions/InfinitySpawn.h"

#include <algorithm>

InfinitySpawn::InfinitySpawn(const std::vector<BaseAction*>& actions) {
    children_.reserve(actions.size());
    for (BaseAction* action : actions)
        if (action)
            children_.emplace_back(action);
}

void InfinitySpawn::startWithTarget(engine::Node* target) {
    BaseAction::startWithTarget(target);
    for (auto& child : children_)
        if (!child->getTarget())
            child->startWithTarget(target);
}

void InfinitySpawn::step(float dt) {
    for (auto& child : children_)
        if (!child->isDone())
            child->step(dt);
}

InfinitySpawnAnd* InfinitySpawnAnd::create(const std::vector<BaseAction*>& actions) {
    auto* spawn = new InfinitySpawnAnd(actions);
    spawn->autorelease();
    return spawn;
}

bool InfinitySpawnAnd::isDone() const {
    return std::all_of(children_.begin(), children_.end(), [](const auto& child) { return child->isDone(); });
}

InfinitySpawnOr* InfinitySpawnOr::create(const std::vector<BaseAction*>& actions) {
    auto* spawn = new InfinitySpawnOr(actions);
    spawn->autorelease();
    return spawn;
}

bool InfinitySpawnOr::isDone() const {
    return std::any_of(children_.begin(), children_.end(), [](const auto& child) { return child->isDone(); });
}
