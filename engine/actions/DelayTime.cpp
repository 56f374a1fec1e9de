/*
 * Builds waits, where a copy and a reverse are alike: new autoreleased actions of the same
 * duration.
 */
#include "engine/actions/DelayTime.h"

namespace engine {

DelayTime* DelayTime::create(float duration) {
    auto* action = new DelayTime();
    return autoreleasedIfInitialised(action, action->initWithDuration(duration));
}

DelayTime* DelayTime::clone() const {
    return create(duration_);
}

DelayTime* DelayTime::reverse() const {
    return create(duration_);
}

} // namespace engine
