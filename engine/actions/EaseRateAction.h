#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// An ease that carries a rate, the strength of its curve, for subclasses to shape time
// with. On its own it passes time through, like its base.
class EaseRateAction : public ActionEase {
public:
    // None when there is no action to wrap.
    static EaseRateAction* create(ActionInterval* action, float rate);

    bool initWithAction(ActionInterval* action, float rate);
    EaseRateAction* clone() const override;

    float getRate() const { return rate_; }
    void setRate(float rate) { rate_ = rate; }

protected:
    EaseRateAction() = default;

    float rate_ = 1.0f;
};

} // namespace engine
