#include "engine/scene/TouchQueue.h"

#include "engine/scene/EventDispatcher.h"

#include <utility>

namespace engine {

void TouchQueue::pushFrame(std::vector<QueuedTouch> touches) {
    frames_.push_back(std::move(touches));
}

void TouchQueue::pushGesture(const Gesture& gesture, int id) {
    for (const GestureTouch& touch : gesture.touches)
        frames_.push_back({{touch.phase, id, touch.location}});
}

void TouchQueue::deliverFrame(EventDispatcher& dispatcher) {
    if (frames_.empty())
        return;
    // Taken off first: a handler may queue more touches, for the frames after this one.
    const std::vector<QueuedTouch> touches = std::move(frames_.front());
    frames_.pop_front();
    for (const QueuedTouch& touch : touches)
        dispatcher.dispatchTouch(touch.phase, touch.id, touch.location);
}

} // namespace engine
