#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Action.h"

namespace engine {

// Plays one interval action over and over and never ends; the runner drops it only when
// it is stopped. Time that overshoots the end of a round is carried into the next one.
class RepeatForever : public ActionInterval {
public:
    // None when there is no action to repeat.
    static RepeatForever* create(ActionInterval* action);

    bool initWithAction(ActionInterval* action);
    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;
    bool isDone() const override { return false; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    // One round at normalised time t, for whoever drives it with its own clock.
    void update(float t) override;

    ActionInterval* getInnerAction() const { return inner_.get(); }

protected:
    RepeatForever() = default;

    RefPtr<ActionInterval> inner_;
};

} // namespace engine
