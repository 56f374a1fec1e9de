#pragma once

#include "engine/base/Ref.h"

#include <string>

namespace engine {

class Node;

// The action protocol: an action is bound to a node with `startWithTarget`, advanced with
// `step(dt)` until `isDone`, and receives normalised time through `update(t)`.
// Virtual slots, in order: destructor, description, clone, reverse, isDone,
// startWithTarget, stop, step, update.
class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    ~Action() override = default;

    virtual std::string description() const;
    // A fresh copy (autoreleased, not started), or none when the action cannot be copied
    // (the default).
    virtual Action* clone() const { return nullptr; }
    // The action played backwards (autoreleased, not started), or none (the default).
    virtual Action* reverse() const { return nullptr; }
    virtual bool isDone() const { return true; }
    virtual void startWithTarget(Node* target);
    // Unbinds the action from its node; it is no longer running.
    virtual void stop();
    virtual void step(float dt);
    virtual void update(float t);

    Node* getTarget() const { return target_; }
    void setTarget(Node* target) { target_ = target; }
    Node* getOriginalTarget() const { return originalTarget_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Action() = default;

    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;

private:
    int tag_ = INVALID_TAG;
};

// An action with a duration known in advance.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }

protected:
    float duration_ = 0.0f;
};

// A finite-time action that spreads its duration over frames: `step` accumulates the
// elapsed time and calls `update` with elapsed ÷ duration clamped to [0, 1]; the first
// step after a start counts as time 0.
class ActionInterval : public FiniteTimeAction {
public:
    // False for a negative or non-finite duration; a zero duration finishes at the first step.
    bool initWithDuration(float duration);

    // Interval actions copy and reverse into interval actions, so that an action that wraps
    // one (an ease, a repeat) can copy or reverse it.
    ActionInterval* clone() const override { return nullptr; }
    ActionInterval* reverse() const override { return nullptr; }
    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;

    float getElapsed() const { return elapsed_; }

protected:
    float elapsed_ = 0.0f;
    bool firstTick_ = true;
};

} // namespace engine
