/*
 * Gives a node touch handling and a click. While touch is enabled, a listener registered with the
 * Director's event dispatcher forwards touches to the onTouch methods: a new touch is accepted
 * only when the widget is enabled, visible and hit, moves keep highlighted_ in step with the
 * finger, and an end inside the widget fires the click callback. Subclasses learn of state changes
 * through onPressStateChanged.
 */
#include "engine/ui/Widget.h"

#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"
#include "engine/files/Texture2D.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"

namespace engine {

Widget* Widget::create() {
    auto* widget = new Widget();
    return autoreleasedIfInitialised(widget, widget->init());
}

bool Widget::init() {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

// The listener's callbacks hold a bare this, so it must leave the dispatcher before the widget is
// gone. If the Director is no longer alive, the removal is skipped.
Widget::~Widget() {
    if (touchListener_)
        if (Director* director = Director::getInstanceIfAlive())
            director->getEventDispatcher().removeEventListener(touchListener_.get());
}

void Widget::setTouchEnabled(bool enabled) {
    if (enabled == touchEnabled_)
        return;
    touchEnabled_ = enabled;
    EventDispatcher& dispatcher = Director::getInstance()->getEventDispatcher();
    if (!enabled) {
        dispatcher.removeEventListener(touchListener_.get());
        touchListener_.reset();
        // With the listener gone, no end or cancel would arrive to clear the highlight of a touch
        // in progress.
        setHighlighted(false);
        return;
    }
    touchListener_.reset(EventListenerTouchOneByOne::create());
    touchListener_->setSwallowTouches(swallowTouches_);
    touchListener_->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    touchListener_->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    touchListener_->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    touchListener_->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    dispatcher.addEventListenerWithSceneGraphPriority(touchListener_.get(), this);
}

void Widget::setSwallowTouches(bool swallow) {
    swallowTouches_ = swallow;
    if (touchListener_)
        touchListener_->setSwallowTouches(swallow);
}

void Widget::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled)
        setHighlighted(false);
    onPressStateChanged();
}

bool Widget::hitTest(const Vec2& worldPoint) const {
    const Vec2 p = convertToNodeSpace(worldPoint);
    const Size& s = getContentSize();
    return p.x >= 0.0f && p.y >= 0.0f && p.x <= s.width && p.y <= s.height;
}

bool Widget::isAncestorsVisible() const {
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible())
            return false;
    return true;
}

// Keeps a child scrolled out of a clipping ancestor, such as a scroll view, from taking touches
// where it is not drawn. The walk starts at the parent, since the widget's own rectangle is tested
// separately.
bool Widget::isPointShownByAncestors(const Vec2& worldPoint) const {
    for (const Node* n = getParent(); n; n = n->getParent()) {
        const auto* widget = dynamic_cast<const Widget*>(n);
        if (widget && widget->clipsChildren() && !widget->hitTest(worldPoint))
            return false;
    }
    return true;
}

bool Widget::onTouchBegan(Touch* touch, Event*) {
    if (!enabled_ || !isAncestorsVisible() || !hitTest(touch->getLocation()) ||
        !isPointShownByAncestors(touch->getLocation()))
        return false;
    setHighlighted(true);
    return true;
}

void Widget::onTouchMoved(Touch* touch, Event*) {
    setHighlighted(hitTest(touch->getLocation()));
}

void Widget::onTouchEnded(Touch* touch, Event*) {
    // Read before the highlight is cleared on the next line, which in turn has to come before the
    // callback because that may tear the widget down.
    const bool inside = highlighted_ && hitTest(touch->getLocation());
    setHighlighted(false);
    if (inside && enabled_ && clickCallback_) {
        // The listener may drop the widget's last reference (closing a popup).
        RefPtr<Widget> keepAlive(this);
        // Called through a copy, so the listener can replace clickCallback_ without destroying the
        // function that is running.
        ClickCallback callback = clickCallback_;
        callback(this);
    }
}

void Widget::onTouchCancelled(Touch*, Event*) {
    setHighlighted(false);
}

void Widget::drawTextureOverContent(Renderer& renderer, const AffineTransform& transform,
                                    const Texture2D& texture) {
    const Size pixels = texture.getContentSize();
    renderer.drawTexturedQuad(texture, Rect{0, 0, pixels.width, pixels.height},
                              Quad::fromTransform(transform, getContentSize()),
                              Color4B{getDisplayedColor(), getDisplayedOpacity()});
}

void Widget::setHighlighted(bool highlighted) {
    // Repeated moves on the same side of the edge stop here, so a drag does not notify at every
    // step.
    if (highlighted_ == highlighted)
        return;
    highlighted_ = highlighted;
    onPressStateChanged();
}

} // namespace engine
