#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Action.h"

namespace engine {

// Wraps one interval action and plays it along a reshaped time curve. The ease takes over
// the wrapped action's duration and starts and stops it with itself; subclasses give the
// curve in `update`, which this base passes through unchanged. Eases do not reverse: a
// curve played backwards is a different ease.
class ActionEase : public ActionInterval {
public:
    // None when there is no action to wrap.
    static ActionEase* create(ActionInterval* action);

    bool initWithAction(ActionInterval* action);
    ActionEase* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    ActionInterval* getInnerAction() const { return inner_.get(); }

protected:
    ActionEase() = default;

    RefPtr<ActionInterval> inner_;
};

} // namespace engine
