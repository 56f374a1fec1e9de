#pragma once

#include "engine/scene/Action.h"

namespace engine {

// Waits for its duration and changes nothing; the spacer of timed sequences.
class DelayTime : public ActionInterval {
public:
    // None for a negative or non-finite duration.
    static DelayTime* create(float duration);

    DelayTime* clone() const override;
    DelayTime* reverse() const override;
    void update(float) override {}

protected:
    DelayTime() = default;
};

} // namespace engine
