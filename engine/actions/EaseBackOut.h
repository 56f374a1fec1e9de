#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Runs past the end by about a tenth and settles back onto it: the classic back-out ease
// with an overshoot of 1.70158.
class EaseBackOut : public ActionEase {
public:
    // None when there is no action to wrap.
    static EaseBackOut* create(ActionInterval* action);

    EaseBackOut* clone() const override;
    void update(float t) override;

protected:
    EaseBackOut() = default;
};

} // namespace engine
