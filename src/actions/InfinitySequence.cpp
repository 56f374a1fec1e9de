#include "actions/InfinitySequence.h"

InfinitySequence* InfinitySequence::create(const std::vector<BaseAction*>& actions) {
    auto* sequence = new InfinitySequence(actions);
    sequence->reset();
    sequence->autorelease();
    return sequence;
}

InfinitySequence* InfinitySequence::createJoined(const std::vector<BaseAction*>& parts) {
    std::vector<BaseAction*> steps;
    steps.reserve(parts.size() * 4);
    for (BaseAction* part : parts) {
        auto* sequence = dynamic_cast<InfinitySequence*>(part);
        const bool joinable = sequence && sequence->current_ == 0 && !sequence->getTarget() &&
                              (sequence->children_.empty() || !sequence->children_.front()->getTarget());
        if (!joinable) {
            steps.push_back(part);
            continue;
        }
        // The part (kept by the autorelease pool until the frame ends) holds its steps until the
        // new sequence has taken them.
        for (const auto& step : sequence->children_)
            steps.push_back(step.get());
    }
    return create(steps);
}

InfinitySequence::InfinitySequence(const std::vector<BaseAction*>& actions) : BaseAction(KeepsDoneFlag{}) {
    children_.reserve(actions.size());
    for (BaseAction* action : actions)
        if (action)
            children_.emplace_back(action);
    moveTo(0);
}

void InfinitySequence::startWithTarget(engine::Node* target) {
    BaseAction::startWithTarget(target);
    if (!isDone() && !currentChild_->getTarget())
        currentChild_->startWithTarget(target_);
}

void InfinitySequence::step(float dt) {
    if (isDone() || isParked())
        return;
    currentChild_->step(dt);
    while (currentChild_->checkDone()) {
        moveTo(current_ + 1);
        if (isDone())
            return;
        // A child that already has a target was started by whoever made it; it is only
        // asked whether it is done, and steps from the next frame on.
        BaseAction* next = currentChild_;
        if (!next->getTarget()) {
            next->startWithTarget(target_);
            next->step(dt);
        }
    }
    // Held by a child that waits for ever, the sequence waits for ever too.
    setParked(currentChild_->isParked());
}

void InfinitySequence::reset() {
    for (auto& child : children_)
        child->reset();
    moveTo(0);
}
