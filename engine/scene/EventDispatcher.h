#pragma once

#include "engine/base/RefPtr.h"
#include "engine/base/Vec2.h"
#include "engine/events/Event.h"
#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"

#include <map>
#include <vector>

namespace engine {

class Node;

// Hands touches and keys to the listeners. Node listeners are served in scene-graph order:
// the node drawn last (in front) first. Fixed-priority listeners with a negative priority
// come before them, those with a positive one after, lower first.
class EventDispatcher {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node);
    void removeAllEventListeners();

    // Touches in scene coordinates; ids tell fingers apart.
    void dispatchTouch(TouchPhase phase, int id, Vec2 location);
    void dispatchKey(KeyCode code, bool pressed);
    // The frame-displayed notification: `target` now shows a frame with this user information.
    void dispatchFrameDisplayed(Node* target, const ValueMap& userInfo);

    // The touches currently down, by id.
    std::size_t activeTouchCount() const { return touches_.size(); }

private:
    // The enabled listeners of a kind in serving order, each held for the whole dispatch: a
    // handler may remove any of them. Each is checked with `isStillServed` before serving.
    std::vector<RefPtr<EventListener>> listenersInOrder(EventListener::Kind kind) const;
    void dispatchToAllAtOnce(TouchPhase phase, Touch* touch, Event& event);
    // Whether a listener picked for a dispatch still takes it when its turn comes: an earlier
    // handler may have removed it, or taken its node out of the running scene. The node of the
    // listener served is held while its handler runs, which may take the node out and go on.
    static bool isStillServed(const EventListener& listener);

    std::vector<RefPtr<EventListener>> listeners_;
    std::map<int, RefPtr<Touch>> touches_;
};

} // namespace engine
