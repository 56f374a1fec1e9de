#pragma once

#include "engine/base/Ref.h"
#include "engine/base/ValueMap.h"
#include "engine/events/Event.h"

#include <functional>
#include <vector>

namespace engine {

class Node;
class Touch;

// A listener registered with the dispatcher, either attached to a node (served in
// scene-graph order, front first, while the node is running) or with a fixed priority.
class EventListener : public Ref {
public:
    enum class Kind { TouchOneByOne, TouchAllAtOnce, Keyboard, FrameDisplayed };

    Kind getKind() const { return kind_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    Node* getAssociatedNode() const { return node_; }

protected:
    explicit EventListener(Kind kind) : kind_(kind) {}

private:
    friend class EventDispatcher;
    Kind kind_;
    bool enabled_ = true;
    Node* node_ = nullptr;
    int fixedPriority_ = 0;
    bool registered_ = false;
};

// Serves one touch at a time. A listener claims a touch by returning true from
// `onTouchBegan`; only then does it get that touch's moves and end. A claiming listener
// that swallows hides the touch from every listener behind it.
class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();

    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    bool isSwallowTouches() const { return swallow_; }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

private:
    friend class EventDispatcher;
    EventListenerTouchOneByOne() : EventListener(Kind::TouchOneByOne) {}
    bool swallow_ = false;
    std::vector<int> claimed_;
};

// Serves every touch of an event at once: began, moved, ended, cancelled.
class EventListenerTouchAllAtOnce : public EventListener {
public:
    static EventListenerTouchAllAtOnce* create();

    using Handler = std::function<void(const std::vector<Touch*>&, Event*)>;
    Handler onTouchesBegan;
    Handler onTouchesMoved;
    Handler onTouchesEnded;
    Handler onTouchesCancelled;

private:
    EventListenerTouchAllAtOnce() : EventListener(Kind::TouchAllAtOnce) {}
};

// Hears key presses and releases (the device back key among them).
class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();

    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;

private:
    EventListenerKeyboard() : EventListener(Kind::Keyboard) {}
};

// Hears every animation frame that carries user information as it is shown: the sprite
// showing it and the frame's information. Frame animations send it; so may any action that
// sets a frame by other means.
class EventListenerFrameDisplayed : public EventListener {
public:
    static EventListenerFrameDisplayed* create();

    std::function<void(Node* target, const ValueMap& userInfo, Event*)> onFrameDisplayed;

private:
    EventListenerFrameDisplayed() : EventListener(Kind::FrameDisplayed) {}
};

} // namespace engine
