#include "actions/InfinitySpawn.h"

#include <algorithm>

InfinitySpawn::InfinitySpawn(const std::vector<BaseAction*>& actions, bool any) : any_(any) {
    children_.reserve(actions.size());
    running_.reserve(actions.size());
    for (BaseAction* action : actions)
        if (action) {
            children_.emplace_back(action);
            running_.push_back(action);
        }
}

void InfinitySpawn::takeDoneFlag() {
    // A child's answer changes only when it is stepped (or rewound), which for these children
    // happens in this spawn's steps.
    flagged_ = std::all_of(running_.begin(), running_.end(),
                           [](const BaseAction* child) { return child->keepsDoneFlag(); });
    if (flagged_)
        setDoneFlag(isDone());
}

void InfinitySpawn::startWithTarget(engine::Node* target) {
    BaseAction::startWithTarget(target);
    for (auto& child : children_)
        if (!child->getTarget())
            child->startWithTarget(target);
}

void InfinitySpawn::step(float dt) {
    if (isParked())
        return;
    // Steps the running children in order and closes the gaps left by finished ones in place.
    // Children never change this list, so its bounds are read once.
    BaseAction** running = running_.data();
    const std::size_t count = running_.size();
    std::size_t kept = 0;
    bool allParked = true;
    bool allDone = true;
    bool anyDone = false;
    for (std::size_t i = 0; i < count; ++i) {
        BaseAction* child = running[i];
        if (child->checkDone()) {
            anyFinished_ = true;
            continue;
        }
        if (!child->isParked()) {
            child->step(dt);
            allParked = allParked && child->isParked();
        }
        if (flagged_) {
            const bool done = child->checkDone();
            allDone = allDone && done;
            anyDone = anyDone || done;
        }
        running[kept++] = child;
    }
    if (kept != count)
        running_.resize(kept);
    // Children that all wait for ever never finish: whichever kind of spawn, it waits for ever.
    setParked(allParked && kept > 0 && !anyFinished_);
    // What `isDone` answers now, without asking the children again.
    if (flagged_)
        setDoneFlag(any_ ? anyFinished_ || anyDone : allDone);
}

InfinitySpawnAnd* InfinitySpawnAnd::create(const std::vector<BaseAction*>& actions) {
    auto* spawn = new InfinitySpawnAnd(actions);
    spawn->takeDoneFlag();
    spawn->autorelease();
    return spawn;
}

bool InfinitySpawnAnd::isDone() const {
    return std::all_of(running_.begin(), running_.end(),
                       [](const BaseAction* child) { return child->checkDone(); });
}

InfinitySpawnOr* InfinitySpawnOr::create(const std::vector<BaseAction*>& actions) {
    auto* spawn = new InfinitySpawnOr(actions);
    spawn->takeDoneFlag();
    spawn->autorelease();
    return spawn;
}

bool InfinitySpawnOr::isDone() const {
    return anyFinished_ || std::any_of(running_.begin(), running_.end(),
                                       [](const BaseAction* child) { return child->checkDone(); });
}
