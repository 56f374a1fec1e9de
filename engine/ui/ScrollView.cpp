/*
 * Shows part of an inner container and moves that container when the user drags. The container is
 * the view's own child, and content added through the view is forwarded to it, so scrolling is
 * just a change of the container's position. Drags and inner size changes pass through one clamp
 * that keeps the container covering the view, while positions set directly bypass it. Visiting
 * wraps the normal tree walk in a clip rectangle, and the background is drawn in the view's own
 * space, so it does not scroll.
 */
#include "engine/ui/ScrollView.h"

#include "engine/events/Touch.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {

ScrollView* ScrollView::create() {
    auto* view = new ScrollView();
    return autoreleasedIfInitialised(view, view->init());
}

bool ScrollView::init() {
    if (!Widget::init())
        return false;
    inner_ = Widget::create();
    inner_->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    // Calling the Node version directly matters: this class's addChild would try to put the
    // container inside itself.
    Node::addChild(inner_, 1);
    setTouchEnabled(true);
    return true;
}

void ScrollView::setContentSize(const Size& size) {
    Widget::setContentSize(size);
    // The container does not exist until init has created it, so an earlier size change stops
    // here.
    if (!inner_)
        return;
    // Applying the present inner size again lets the container grow when the view has become
    // larger than it. With a view 100 high and content 300 high, the position set next is y =
    // -200, which puts the content's top at the view's top.
    setInnerContainerSize(inner_->getContentSize());
    // Keep the top of the content in view, as a list is read from the top.
    setInnerContainerPosition({inner_->getPositionX(), size.height - inner_->getContentSize().height});
}

void ScrollView::setInnerContainerSize(const Size& size) {
    const Size& view = getContentSize();
    inner_->setContentSize({std::max(size.width, view.width), std::max(size.height, view.height)});
    inner_->setPosition(clampInner(inner_->getPosition()));
}

const Size& ScrollView::getInnerContainerSize() const {
    return inner_->getContentSize();
}

void ScrollView::setInnerContainerPosition(const Vec2& position) {
    inner_->setPosition(position);
}

const Vec2& ScrollView::getInnerContainerPosition() const {
    return inner_->getPosition();
}

// Limits a position so that no gap opens at an edge. A view 100 high with content 300 high allows
// y from -200 to 0. The min with zero keeps the lower bound from exceeding the upper one, which
// std::clamp requires.
Vec2 ScrollView::clampInner(Vec2 position) const {
    const Size& view = getContentSize();
    const Size& inner = inner_->getContentSize();
    position.x = std::clamp(position.x, std::min(0.0f, view.width - inner.width), 0.0f);
    position.y = std::clamp(position.y, std::min(0.0f, view.height - inner.height), 0.0f);
    return position;
}

void ScrollView::setBackGroundColor(const Color3B& color) {
    backGroundColor_ = color;
    backGroundType_ = BackGroundColorType::SOLID;
}

void ScrollView::addChild(Node* child, int localZOrder) {
    inner_->addChild(child, localZOrder);
}

void ScrollView::addChild(Node* child, int localZOrder, int tag) {
    inner_->addChild(child, localZOrder, tag);
}

void ScrollView::addChild(Node* child, int localZOrder, const std::string& name) {
    inner_->addChild(child, localZOrder, name);
}

Node* ScrollView::getChildByName(const std::string& name) const {
    Node* child = inner_ ? inner_->getChildByName(name) : nullptr;
    // Falls back to the view's direct children, which is where the inner container itself is
    // found.
    return child ? child : Widget::getChildByName(name);
}

Node* ScrollView::getChildByTag(int tag) const {
    Node* child = inner_ ? inner_->getChildByTag(tag) : nullptr;
    return child ? child : Widget::getChildByTag(tag);
}

void ScrollView::removeChild(Node* child, bool cleanup) {
    if (child && child != inner_ && child->getParent() == inner_)
        inner_->removeChild(child, cleanup);
    else
        Widget::removeChild(child, cleanup);
}

void ScrollView::removeAllChildren() {
    // Empties the container but keeps the container itself, since inner_ must stay valid for later
    // calls.
    inner_->removeAllChildren();
}

void ScrollView::onTouchMoved(Touch* touch, Event* event) {
    Widget::onTouchMoved(touch, event);
    // Both points are converted to node space before subtracting, so the content follows the
    // finger even when the view is scaled or rotated.
    Vec2 delta = convertToNodeSpace(touch->getLocation()) - convertToNodeSpace(touch->getPreviousLocation());
    if (direction_ == Direction::NONE)
        return;
    if (direction_ == Direction::VERTICAL)
        delta.x = 0.0f;
    if (direction_ == Direction::HORIZONTAL)
        delta.y = 0.0f;
    inner_->setPosition(clampInner(inner_->getPosition() + delta));
}

void ScrollView::visit(Renderer& renderer, const AffineTransform& parentTransform) {
    if (!isVisible())
        return;
    if (!clipping_) {
        Widget::visit(renderer, parentTransform);
        return;
    }
    const AffineTransform transform = parentTransform * getNodeToParentTransform();
    const Quad q = Quad::fromTransform(transform, getContentSize());
    // The clip is the upright box around the four transformed corners. Starting at a corner keeps
    // the origin out of the union.
    Rect clip{q.corners[0], Size{}};
    for (const Vec2& c : q.corners)
        clip = clip.unionWithRect(Rect{c, Size{}});
    renderer.pushClipRect(clip);
    Widget::visit(renderer, parentTransform);
    renderer.popClipRect();
}

void ScrollView::draw(Renderer& renderer, const AffineTransform& transform) {
    if (backGroundType_ != BackGroundColorType::SOLID)
        return;
    // Multiplies the two opacities and rounds to the nearest step: 200 and 128 give (25600 + 127)
    // / 255 = 100.
    const std::uint8_t opacity = static_cast<std::uint8_t>(
        (static_cast<unsigned>(backGroundOpacity_) * getDisplayedOpacity() + 127) / 255);
    renderer.drawSolidQuad(Quad::fromTransform(transform, getContentSize()),
                           Color4B{backGroundColor_, opacity});
}

} // namespace engine
