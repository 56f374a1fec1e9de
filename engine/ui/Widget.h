#pragma once

#include "engine/base/RefPtr.h"
#include "engine/events/EventListener.h"
#include "engine/scene/Node.h"

#include <functional>

namespace engine {

class Texture2D;
class Touch;

// The base of the UI elements: a node that can take touches inside its own rectangle and
// report a click when a touch that began inside it also ends inside it. A widget that is
// hidden, or sits under a hidden ancestor, takes no touch.
class Widget : public Node {
public:
    using ClickCallback = std::function<void(Ref* sender)>;

    static Widget* create();
    ~Widget() override;
    // Widgets are anchored at their centre unless told otherwise.
    bool init() override;

    // A touch-enabled widget claims (and by default swallows) the touches that begin on it.
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return swallowTouches_; }

    // A disabled widget takes no touch and shows its disabled look.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    // Replaces the click listener (one at a time; an empty function removes it).
    void addClickEventListener(const ClickCallback& callback) { clickCallback_ = callback; }

    // True when a point in world coordinates lies inside the content rectangle.
    virtual bool hitTest(const Vec2& worldPoint) const;
    // True when the widget and every ancestor are visible.
    bool isAncestorsVisible() const;
    // True unless an ancestor that clips its content (a scroll view) hides the point: what
    // is scrolled out of sight takes no touch.
    bool isPointShownByAncestors(const Vec2& worldPoint) const;
    // Whether the widget cuts its children's drawing to its own rectangle.
    virtual bool clipsChildren() const { return false; }
    // True while a touch that began on the widget is down and inside it.
    bool isHighlighted() const { return highlighted_; }

protected:
    Widget() = default;

    virtual void onPressStateChanged() {}
    // Draws the whole texture stretched over the content rectangle, tinted as displayed.
    void drawTextureOverContent(Renderer& renderer, const AffineTransform& transform,
                                const Texture2D& texture);

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

private:
    void setHighlighted(bool highlighted);

    bool touchEnabled_ = false;
    bool swallowTouches_ = true;
    bool enabled_ = true;
    bool highlighted_ = false;
    RefPtr<EventListenerTouchOneByOne> touchListener_;
    ClickCallback clickCallback_;
};

} // namespace engine
