/*
 * Steps the inner action on its own clock and restarts it whenever it finishes, so rounds are
 * timed by the inner action and not by this one.
 */
#include "engine/actions/RepeatForever.h"

namespace engine {

RepeatForever* RepeatForever::create(ActionInterval* action) {
    auto* repeat = new RepeatForever();
    return autoreleasedIfInitialised(repeat, repeat->initWithAction(action));
}

bool RepeatForever::initWithAction(ActionInterval* action) {
    if (!action || !initWithDuration(action->getDuration()))
        return false;
    inner_.reset(action);
    return true;
}

RepeatForever* RepeatForever::clone() const {
    return create(inner_->clone());
}

RepeatForever* RepeatForever::reverse() const {
    // An inner action without a reverse, such as `MoveTo`, yields null here too, since `create`
    // refuses null.
    return create(inner_->reverse());
}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void RepeatForever::step(float dt) {
    inner_->step(dt);
    if (!inner_->isDone())
        return;
    // Read before the restart begins a new count: a 1 s round that reached 1.2 s carries 0.2 s.
    float carried = inner_->getElapsed() - inner_->getDuration();
    inner_->startWithTarget(target_);
    // The first step after a start counts as time 0; the second takes the carried time.
    inner_->step(0.0f);
    inner_->step(carried);
}

void RepeatForever::update(float t) {
    inner_->update(t);
}

} // namespace engine
