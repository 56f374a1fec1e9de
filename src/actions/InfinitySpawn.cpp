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
    // Children never change this list nor whether it keeps its done flag, so both are read once.
    BaseAction** const begin = running_.data();
    BaseAction** const end = begin + running_.size();
    BaseAction** kept = begin;
    const bool flagged = flagged_;
    // The flags of the children kept, as they are after this step: and-ed (all parked, all
    // done) and or-ed (any done). The done bits count only when every child keeps its flag.
    std::uint8_t all = kDoneFlag | kParkedFlag;
    std::uint8_t any = 0;
    for (BaseAction** it = begin; it != end; ++it) {
        BaseAction* child = *it;
        std::uint8_t flags = child->flags();
        // Most children neither ask, nor are done, nor wait: one test lets them through.
        if (flags != 0) {
            if ((flags & kAskDone) ? child->isDone() : (flags & kDoneFlag) != 0) {
                anyFinished_ = true;
                continue;
            }
        }
        if (!(flags & kParkedFlag)) {
            child->step(dt);
            flags = child->flags();
        }
        all &= flags;
        any |= flags;
        *kept++ = child;
    }
    if (kept != end)
        running_.erase(running_.begin() + (kept - begin), running_.end());
    // Children that all wait for ever never finish: whichever kind of spawn, it waits for ever.
    const bool parked = (all & kParkedFlag) != 0 && kept != begin && !anyFinished_;
    // What `isDone` answers now, without asking the children again.
    if (flagged)
        storeFlags(any_ ? anyFinished_ || (any & kDoneFlag) != 0 : (all & kDoneFlag) != 0, parked);
    else
        setParked(parked);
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
