/*
 * Routes touches, keys and frame-displayed notifications to the registered listeners. Each
 * dispatch takes a ranked snapshot of the enabled listeners of one kind, then walks it and
 * rechecks each listener just before its turn, since an earlier handler may have changed the list
 * or the tree. A touch goes first to the one-by-one listeners, where those that accept the press
 * claim the finger's id and get its later phases. Unless one of them swallows it or the event is
 * stopped, it then goes on to the all-at-once listeners. The touch object of a finger stays in the
 * map from press to release or cancel.
 */
#include "engine/scene/EventDispatcher.h"

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <unordered_map>

namespace engine {

namespace {
// Numbers the nodes of a tree in drawing order.
void numberInDrawOrder(const Node* node, std::unordered_map<const Node*, int>& order, int& next) {
    // Splits the children exactly as Node::visit does, so touch order follows drawing order.
    // getChildren sorts by z first, which lets the first loop stop at the first child with z 0 or
    // more. With childless children at z -1, 0 and 2, the numbers are 0 for the z -1 child, 1 for
    // the node itself, then 2 and 3.
    const auto& children = node->getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        numberInDrawOrder(children[i], order, next);
    order[node] = next++;
    for (; i < children.size(); ++i)
        numberInDrawOrder(children[i], order, next);
}
} // namespace

// A fixed-priority listener has no node, so only its registered flag counts. The enabled flag is
// read when the snapshot is taken, not here.
bool EventDispatcher::isStillServed(const EventListener& listener) {
    if (!listener.registered_)
        return false;
    const Node* node = listener.node_;
    return !node || node->isRunning();
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    // The registered flag keeps a listener in the list at most once, under one node or one
    // priority.
    if (!listener || !node || listener->registered_)
        return;
    listener->node_ = node;
    listener->fixedPriority_ = 0;
    listener->registered_ = true;
    listeners_.emplace_back(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    // Priority 0 is refused: the ranking knows only a negative group before the scene graph and a
    // positive one after it.
    if (!listener || listener->registered_ || priority == 0)
        return;
    listener->node_ = nullptr;
    listener->fixedPriority_ = priority;
    listener->registered_ = true;
    listeners_.emplace_back(listener);
}

// Clears the flag as well as the entry: a dispatch under way may hold the listener in its
// snapshot, and the flag is what makes it skip the listener.
void EventDispatcher::removeEventListener(EventListener* listener) {
    auto it = std::find(listeners_.begin(), listeners_.end(), listener);
    if (it == listeners_.end())
        return;
    (*it)->registered_ = false;
    listeners_.erase(it);
}

void EventDispatcher::removeEventListenersForTarget(Node* node) {
    std::erase_if(listeners_, [node](const RefPtr<EventListener>& l) {
        if (l->node_ != node)
            return false;
        l->registered_ = false;
        return true;
    });
}

void EventDispatcher::removeAllEventListeners() {
    for (auto& listener : listeners_)
        listener->registered_ = false;
    listeners_.clear();
}

std::vector<RefPtr<EventListener>> EventDispatcher::listenersInOrder(EventListener::Kind kind) const {
    // The tree is numbered afresh on each call, so z-order and tree changes need no bookkeeping
    // here. Without a running scene the map stays empty and only fixed-priority listeners are
    // served.
    std::unordered_map<const Node*, int> order;
    int next = 0;
    if (Scene* scene = Director::getInstance()->getRunningScene())
        numberInDrawOrder(scene, order, next);

    struct Ranked {
        EventListener* listener;
        int group; // 0: negative fixed priority, 1: scene graph, 2: positive fixed priority
        int rank;
    };
    std::vector<Ranked> ranked;
    for (const auto& l : listeners_) {
        if (l->kind_ != kind || !l->enabled_)
            continue;
        if (l->node_) {
            auto it = order.find(l->node_);
            if (it == order.end() || !l->node_->isRunning())
                continue;
            // The number is negated so that the node drawn last sorts first: number 7 gives rank
            // -7, which comes before number 3 with rank -3.
            ranked.push_back({l.get(), 1, -it->second});
        } else {
            ranked.push_back({l.get(), l->fixedPriority_ < 0 ? 0 : 2, l->fixedPriority_});
        }
    }
    // Stable, so listeners of equal rank, such as two on the same node, are served in the order
    // they were added.
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        return a.group != b.group ? a.group < b.group : a.rank < b.rank;
    });
    std::vector<RefPtr<EventListener>> result;
    result.reserve(ranked.size());
    for (const auto& r : ranked)
        result.emplace_back(r.listener);
    return result;
}

void EventDispatcher::dispatchTouch(TouchPhase phase, int id, Vec2 location) {
    RefPtr<Touch> touch;
    if (phase == TouchPhase::Began) {
        // A finger that goes down again missed its end (a backend lost the release): cancel
        // the stale touch so its listeners let go, then start afresh.
        if (auto stale = touches_.find(id); stale != touches_.end())
            dispatchTouch(TouchPhase::Cancelled, id, stale->second->getLocation());
        auto* fresh = new Touch(id, location);
        touch.reset(fresh);
        fresh->release();
        touches_[id] = touch;
    } else {
        // A move or release of a finger that is not down, for instance one already cancelled, is
        // dropped.
        auto it = touches_.find(id);
        if (it == touches_.end())
            return;
        touch = it->second;
        // The same Touch object serves all phases, so its location is brought up to date before a
        // handler reads it.
        touch->moveTo(location);
    }

    Event event(Event::Type::Touch);
    bool swallowed = false;
    for (auto& ref : listenersInOrder(EventListener::Kind::TouchOneByOne)) {
        auto* listener = static_cast<EventListenerTouchOneByOne*>(ref.get());
        if (!isStillServed(*listener))
            continue;
        const RefPtr<Node> serving(listener->node_);
        auto& claimed = listener->claimed_;
        const bool claims = std::find(claimed.begin(), claimed.end(), id) != claimed.end();
        switch (phase) {
        case TouchPhase::Began:
            // Accepting the press is the only way to claim a finger: a listener without this
            // handler, or whose handler returns false, gets no later phase of the touch.
            if (listener->onTouchBegan && listener->onTouchBegan(touch.get(), &event)) {
                claimed.push_back(id);
                swallowed = listener->swallow_;
            }
            break;
        case TouchPhase::Moved:
            if (claims) {
                if (listener->onTouchMoved)
                    listener->onTouchMoved(touch.get(), &event);
                swallowed = listener->swallow_;
            }
            break;
        case TouchPhase::Ended:
        case TouchPhase::Cancelled:
            if (claims) {
                // The claim goes before the handler runs, so a dispatch made from inside the
                // handler finds the finger already let go.
                std::erase(claimed, id);
                auto& handler =
                    phase == TouchPhase::Ended ? listener->onTouchEnded : listener->onTouchCancelled;
                if (handler)
                    handler(touch.get(), &event);
                swallowed = listener->swallow_;
            }
            break;
        }
        if (swallowed || event.isStopped())
            break;
    }

    if (!swallowed && !event.isStopped())
        dispatchToAllAtOnce(phase, touch.get(), event);

    // Clears the id from listeners the walk did not reach too. If A and B both claimed finger 0
    // and A swallows the release, B's claim goes here; left in place, it would make the next touch
    // with id 0 look claimed by B.
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
        touches_.erase(id);
        for (auto& l : listeners_)
            if (l->kind_ == EventListener::Kind::TouchOneByOne)
                std::erase(static_cast<EventListenerTouchOneByOne*>(l.get())->claimed_, id);
    }
}

// There are no claims here: each phase is offered to each listener in turn until one stops the
// event. The list passed on holds just the touch that changed, not all fingers that are down.
void EventDispatcher::dispatchToAllAtOnce(TouchPhase phase, Touch* touch, Event& event) {
    const std::vector<Touch*> touches{touch};
    for (auto& ref : listenersInOrder(EventListener::Kind::TouchAllAtOnce)) {
        auto* listener = static_cast<EventListenerTouchAllAtOnce*>(ref.get());
        if (!isStillServed(*listener))
            continue;
        const RefPtr<Node> serving(listener->node_);
        const EventListenerTouchAllAtOnce::Handler* handler = nullptr;
        switch (phase) {
        case TouchPhase::Began:
            handler = &listener->onTouchesBegan;
            break;
        case TouchPhase::Moved:
            handler = &listener->onTouchesMoved;
            break;
        case TouchPhase::Ended:
            handler = &listener->onTouchesEnded;
            break;
        case TouchPhase::Cancelled:
            handler = &listener->onTouchesCancelled;
            break;
        }
        if (*handler)
            (*handler)(touches, &event);
        if (event.isStopped())
            break;
    }
}

void EventDispatcher::dispatchKey(KeyCode code, bool pressed) {
    Event event(Event::Type::Keyboard);
    for (auto& ref : listenersInOrder(EventListener::Kind::Keyboard)) {
        auto* listener = static_cast<EventListenerKeyboard*>(ref.get());
        if (!isStillServed(*listener))
            continue;
        const RefPtr<Node> serving(listener->node_);
        auto& handler = pressed ? listener->onKeyPressed : listener->onKeyReleased;
        if (handler)
            handler(code, &event);
        if (event.isStopped())
            break;
    }
}

// The user information is passed on by reference, so the caller must keep it alive until the last
// handler has returned.
void EventDispatcher::dispatchFrameDisplayed(Node* target, const ValueMap& userInfo) {
    const RefPtr<Node> keepTarget(target); // a handler may remove the sprite from its parent
    Event event(Event::Type::FrameDisplayed);
    for (auto& ref : listenersInOrder(EventListener::Kind::FrameDisplayed)) {
        auto* listener = static_cast<EventListenerFrameDisplayed*>(ref.get());
        if (!isStillServed(*listener))
            continue;
        const RefPtr<Node> serving(listener->node_);
        if (listener->onFrameDisplayed)
            listener->onFrameDisplayed(target, userInfo, &event);
        if (event.isStopped())
            break;
    }
}

} // namespace engine
