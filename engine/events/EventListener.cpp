/*
 * Builds each kind of listener through a factory, since the constructors are private. The new
 * object is autoreleased before it is returned, so a caller that keeps it past the current pool
 * must retain it.
 */
#include "engine/events/EventListener.h"

namespace engine {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    auto* listener = new EventListenerTouchOneByOne();
    listener->autorelease();
    return listener;
}

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::create() {
    auto* listener = new EventListenerTouchAllAtOnce();
    listener->autorelease();
    return listener;
}

EventListenerKeyboard* EventListenerKeyboard::create() {
    auto* listener = new EventListenerKeyboard();
    listener->autorelease();
    return listener;
}

EventListenerFrameDisplayed* EventListenerFrameDisplayed::create() {
    auto* listener = new EventListenerFrameDisplayed();
    listener->autorelease();
    return listener;
}

} // namespace engine
