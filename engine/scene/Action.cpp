/*
 * Binds actions to nodes and turns frame time into the 0 to 1 progress that update receives, with
 * the clock set back on each start.
 */
#include "engine/scene/Action.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

namespace engine {

std::string Action::description() const {
    return typeid(*this).name();
}

void Action::startWithTarget(Node* target) {
    originalTarget_ = target;
    target_ = target;
}

void Action::stop() {
    target_ = nullptr;
}

void Action::step(float) {}

void Action::update(float) {}

bool ActionInterval::initWithDuration(float duration) {
    if (!std::isfinite(duration) || duration < 0.0f)
        return false;
    duration_ = duration;
    elapsed_ = 0.0f;
    firstTick_ = true;
    return true;
}

bool ActionInterval::isDone() const {
    return elapsed_ >= duration_;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0.0f;
    firstTick_ = true;
}

void ActionInterval::step(float dt) {
    // The first step ignores dt: with a duration of 1 and steps of 0.5, update gets 0, 0.5, then
    // 1, and only then is isDone true.
    if (firstTick_) {
        firstTick_ = false;
        elapsed_ = 0.0f;
    } else {
        elapsed_ += dt;
    }
    // A zero duration avoids the division and goes straight to 1.
    float t = duration_ > 0.0f ? elapsed_ / duration_ : 1.0f;
    update(std::clamp(t, 0.0f, 1.0f));
}

} // namespace engine
