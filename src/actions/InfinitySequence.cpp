#include "actions/InfinitySequence.h"

InfinitySequence* InfinitySequence::create(const std::vector<BaseAction*>& actions) {
    auto* sequence = new InfinitySequence(actions);
    sequence->reset();
    sequence->autorelease();
    return sequence;
}

InfinitySequence::InfinitySequence(const std::vector<BaseAction*>& actions) {
    children_.reserve(actions.size());
    for (BaseAction* action : actions)
        if (action)
            children_.emplace_back(action);
}

void InfinitySequence::startWithTarget(engine::Node* target) {
    BaseAction::startWithTarget(target);
    if (!isDone() && !children_[current_]->getTarget())
        children_[current_]->startWithTarget(target_);
}

void InfinitySequence::step(float dt) {
    if (isDone())
        return;
    children_[current_]->step(dt);
    while (children_[current_]->isDone()) {
        if (++current_ == children_.size())
            return;
        // A child that already has a target was started by whoever made it; it is only
        // asked whether it is done, and steps from the next frame on.
        BaseAction* next = children_[current_].get();
        if (!next->getTarget()) {
            next->startWithTarget(target_);
            next->step(dt);
        }
    }
}

void InfinitySequence::reset() {
    for (auto& child : children_)
        child->reset();
    current_ = 0;
}
