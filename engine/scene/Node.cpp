/*
 * Implements the scene-graph node: its transform, its children, its running state, and the calls
 * that hand actions and updates to the director's services. A parent holds one reference to each
 * child, while the child keeps a plain pointer back. Children are appended as they come and sorted
 * when the list is next asked for, which gives drawing and touch dispatch the same order. Entering
 * and leaving walk the tree over held copies of the child list, because handlers may change it,
 * and recheck parent and running state at each step. Cleanup is separate from leaving, so a node
 * removed without it keeps its actions and timers.
 */
#include "engine/scene/Node.h"

#include "engine/base/PortableMath.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/ActionManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
// Grows with each insertion into a parent, so no two children tie when siblings of equal z are
// sorted.
unsigned long gNextOrderOfArrival = 1;

float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180.0f;
}

std::uint8_t multiply(std::uint8_t a, std::uint8_t b) {
    // Treats 255 as one and rounds to the nearest value: 255 with 200 gives 51127 / 255 = 200, and
    // 128 with 128 gives 16511 / 255 = 64.
    return static_cast<std::uint8_t>((static_cast<unsigned>(a) * b + 127) / 255);
}

// The children as they stand, each kept alive for a walk whose handlers may remove any of
// them; the walk serves only those still attached to the node when their turn comes.
std::vector<RefPtr<Node>> heldChildren(const std::vector<Node*>& children) {
    return {children.begin(), children.end()};
}
} // namespace

Node* Node::create() {
    auto* node = new Node();
    return autoreleasedIfInitialised(node, node->init());
}

Node::Node() = default;

Node::~Node() {
    // Asks for the director only if it is alive: a node may die after it, and getInstance would
    // then make a new one.
    if (Director* director = Director::getInstanceIfAlive()) {
        director->getActionManager().removeAllActionsFromTarget(this);
        director->getScheduler().unscheduleUpdate(this);
        director->getScheduler().unscheduleAllForOwner(this);
        director->getEventDispatcher().removeEventListenersForTarget(this);
    }
    // A child held elsewhere outlives this node, so its parent pointer is cleared before the
    // reference is dropped.
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
}

// --- transform -------------------------------------------------------------------------

void Node::setPosition(const Vec2& position) {
    position_ = position;
    // Each setter that changes the transform ends in this call, directly or through another
    // setter; a new one has to do the same.
    onTransformChanged();
}

void Node::setPosition3D(const Vec3& position) {
    // The z value is only stored: getNodeToParentTransform works from x and y.
    positionZ_ = position.z;
    setPosition(position.xy());
}

void Node::setAnchorPoint(const Vec2& anchor) {
    anchorPoint_ = anchor;
    onTransformChanged();
}

Vec2 Node::getAnchorPointInPoints() const {
    // The anchor is a fraction of the content size: (0.5, 0.5) on a 200 by 100 node is the point
    // (100, 50).
    return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchorPointForPosition_ = ignore;
    onTransformChanged();
}

void Node::setContentSize(const Size& size) {
    contentSize_ = size;
    onTransformChanged();
}

void Node::setScale(float scale) {
    setScale(scale, scale);
}

void Node::setScale(float scaleX, float scaleY) {
    scaleX_ = scaleX;
    scaleY_ = scaleY;
    onTransformChanged();
}

void Node::setScaleX(float scaleX) {
    setScale(scaleX, scaleY_);
}
void Node::setScaleY(float scaleY) {
    setScale(scaleX_, scaleY);
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    onTransformChanged();
}

void Node::setSkewX(float degrees) {
    skewX_ = degrees;
    onTransformChanged();
}

void Node::setSkewY(float degrees) {
    skewY_ = degrees;
    onTransformChanged();
}

AffineTransform Node::getNodeToParentTransform() const {
    // parent <- translate(position) * rotate * skew * scale * translate(-anchor)
    const Vec2 anchor = getAnchorPointInPoints();
    // Adding the anchor cancels the final translation by -anchor, so the unrotated, unscaled
    // corner lands on the position, while rotation and scale still turn about the anchor. For
    // position (10, 20), size 200 by 100 and anchor (0.5, 0.5), the corner is at (10, 20) with the
    // flag and at (-90, -30) without it.
    const Vec2 origin = ignoreAnchorPointForPosition_ ? position_ + anchor : position_;
    const float r = -radians(rotation_); // clockwise degrees to counter-clockwise radians
    const float cr = portable::cos(r), sr = portable::sin(r);
    const AffineTransform rotate{cr, sr, -sr, cr, 0, 0};
    // Skew X shifts x in proportion to y, and skew Y shifts y in proportion to x: with skew X at
    // 45 degrees the tangent is 1, so a point at height 10 moves 10 along x.
    const AffineTransform skew{1, portable::tan(radians(skewY_)), portable::tan(radians(skewX_)), 1, 0, 0};
    // The rightmost factor acts on a point first, so the order matters: the anchor must be moved
    // to the origin before scaling, skewing and rotating.
    return AffineTransform::translation(origin) * rotate * skew * AffineTransform::scale(scaleX_, scaleY_) *
           AffineTransform::translation(-anchor);
}

AffineTransform Node::getNodeToWorldTransform() const {
    // Nothing is cached: each call walks up to the root, putting each ancestor's transform on the
    // left so that it applies after those below it.
    AffineTransform t = getNodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_)
        t = p->getNodeToParentTransform() * t;
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const {
    return getNodeToWorldTransform().inverse();
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    // Here (0, 0) means the anchor point rather than the bottom-left corner, so the anchor offset
    // is added before the conversion; convertToNodeSpaceAR subtracts it after.
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Rect Node::getBoundingBox() const {
    // The box is in the parent's coordinates and covers this node's own content size, not its
    // children. All four corners are needed because rotation or a negative scale can make any of
    // them the extreme: a 200 by 100 node turned by 90 degrees gives a box 100 wide and 200 high.
    const AffineTransform t = getNodeToParentTransform();
    const Vec2 corners[4] = {t.apply({0, 0}), t.apply({contentSize_.width, 0}),
                             t.apply({contentSize_.width, contentSize_.height}),
                             t.apply({0, contentSize_.height})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// --- appearance ------------------------------------------------------------------------

void Node::setOpacity(std::uint8_t opacity) {
    opacity_ = opacity;
}

std::uint8_t Node::getDisplayedOpacity() const {
    // The parent's flag decides, not the node's own, and the recursion ends at the first ancestor
    // whose parent does not cascade. Opacity 128 under a cascading root of 128 displays as 64.
    if (parent_ && parent_->cascadeOpacity_)
        return multiply(opacity_, parent_->getDisplayedOpacity());
    return opacity_;
}

Color3B Node::getDisplayedColor() const {
    if (parent_ && parent_->cascadeColor_) {
        Color3B p = parent_->getDisplayedColor();
        return {multiply(color_.r, p.r), multiply(color_.g, p.g), multiply(color_.b, p.b)};
    }
    return color_;
}

// --- tree ------------------------------------------------------------------------------

void Node::addChild(Node* child) {
    addChild(child, child ? child->localZOrder_ : 0);
}

void Node::addChild(Node* child, int localZOrder) {
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child)
        return;
    // Set before the insertion, because in a running parent the child's enter handlers run inside
    // insertChild and may already look at the tag.
    child->setTag(tag);
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!child)
        return;
    child->setName(name);
    insertChild(child, localZOrder);
}

void Node::insertChild(Node* child, int localZOrder) {
    // A node has one parent; adding it twice or to itself is refused, and so is adding it
    // while its exit handlers run (it would be left in a running tree as not running).
    if (!child || child->parent_ || child == this || child->leaving_ > 0)
        return;
    // This reference is given back by detachChild or by the parent's destructor.
    child->retain();
    child->parent_ = this;
    child->localZOrder_ = localZOrder;
    child->orderOfArrival_ = gNextOrderOfArrival++;
    children_.push_back(child);
    childrenDirty_ = true;
    // Under a parent that is not running the child waits and enters later with the parent's own
    // onEnter.
    if (running_) {
        // Its handlers may detach it again, and with it drop this node's reference.
        const RefPtr<Node> entering(child);
        child->onEnter();
        if (child->running_)
            child->onEnterTransitionDidFinish();
    }
}

Node* Node::getChildByName(const std::string& name) const {
    // Every unnamed child has the empty name; none of them is "the" child of that name.
    if (name.empty())
        return nullptr;
    // Looks at direct children only; if several share the name, the first in the present storage
    // order is returned.
    for (Node* child : children_)
        if (child->name_ == name)
            return child;
    return nullptr;
}

Node* Node::getChildByTag(int tag) const {
    if (tag == INVALID_TAG)
        return nullptr;
    for (Node* child : children_)
        if (child->tag_ == tag)
            return child;
    return nullptr;
}

const std::vector<Node*>& Node::getChildren() const {
    // Sorting here puts off the cost until the order matters, so adding many children sorts once.
    // The reference returned is to the live list; a walk that calls handlers copies it through
    // heldChildren first.
    sortChildren();
    return children_;
}

void Node::sortChildren() const {
    if (!childrenDirty_)
        return;
    // Arrival breaks ties: children with z 0 arrival 5, z 0 arrival 9 and z -1 arrival 12 end up
    // as 12, 5, 9. Changing z keeps the arrival number, so a child moved to z 1 and back to 0
    // regains its old place among its siblings.
    std::stable_sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        return a->localZOrder_ != b->localZOrder_ ? a->localZOrder_ < b->localZOrder_
                                                  : a->orderOfArrival_ < b->orderOfArrival_;
    });
    childrenDirty_ = false;
}

void Node::setLocalZOrder(int z) {
    if (localZOrder_ == z)
        return;
    localZOrder_ = z;
    if (parent_)
        parent_->childrenDirty_ = true;
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    // The caller holds this node, not its parent, which this node's exit handlers may take
    // out of the tree while they still see it as the parent.
    if (const RefPtr<Node> parent{parent_})
        parent->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end())
        detachChild(it, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name))
        removeChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag))
        removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // The list is read anew on each round, since the handlers of a leaving child may add or remove
    // others.
    while (!children_.empty())
        detachChild(children_.end() - 1, cleanup);
}

void Node::detachChild(std::vector<Node*>::iterator it, bool cleanup) {
    Node* child = *it;
    // The entry goes before any handler runs, because a handler may change the list and invalidate
    // the iterator, and a nested removal of the same child then finds nothing. The parent pointer
    // stays until exit and cleanup are over, so handlers still see the parent. The release comes
    // last, as it may destroy the child.
    children_.erase(it);
    if (child->running_)
        exitChild(*child);
    if (cleanup)
        child->cleanup();
    child->parent_ = nullptr;
    child->release();
}

// --- life ------------------------------------------------------------------------------

void Node::onEnter() {
    // Set before the walk, so a child added by a handler is entered by insertChild itself. A held
    // child that was removed and added back has therefore entered already, which is why the loop
    // skips running ones.
    running_ = true;
    // A handler may remove any child, or take this node out of the running scene, which
    // ends the walk: what has left the scene does not enter.
    for (const RefPtr<Node>& child : heldChildren(getChildren())) {
        if (!running_)
            break;
        if (child->parent_ == this && !child->running_)
            child->onEnter();
    }
}

void Node::onEnterTransitionDidFinish() {
    for (const RefPtr<Node>& child : heldChildren(getChildren())) {
        if (!running_)
            break;
        // Children that did not enter, or have left since, are passed over.
        if (child->parent_ == this && child->running_)
            child->onEnterTransitionDidFinish();
    }
}

void Node::onExit() {
    // Cleared before the children leave, so a child added by an exit handler does not enter a node
    // on its way out.
    running_ = false;
    // A handler that puts this node back into the running scene has entered it anew.
    for (const RefPtr<Node>& child : heldChildren(getChildren())) {
        if (running_)
            break;
        if (child->parent_ == this && child->running_)
            exitChild(*child);
    }
}

void Node::exitChild(Node& child) {
    // A count rather than a flag: an exit handler may detach the node while it is still marked
    // running, which nests a second exit, and the inner one must not lift the ban on adding it.
    // The caller keeps the child alive, since it is touched again after its handlers.
    ++child.leaving_;
    child.onExit();
    --child.leaving_;
}

void Node::cleanup() {
    stopAllActions();
    unscheduleUpdate();
    // Timers a node owns call into it; they go with it.
    if (Director* director = Director::getInstanceIfAlive())
        director->getScheduler().unscheduleAllForOwner(this);
    // Goes down the whole subtree, running or not. The unsorted list will do, as no order is
    // needed here. Event listeners are not dropped by this; the destructor does that.
    for (const RefPtr<Node>& child : heldChildren(children_))
        if (child->parent_ == this)
            child->cleanup();
}

// --- update and actions ----------------------------------------------------------------

void Node::scheduleUpdate() {
    // The flag keeps the node from being registered twice with the scheduler and lets
    // unscheduleUpdate return early when there is nothing to undo.
    if (updateScheduled_)
        return;
    updateScheduled_ = true;
    Director::getInstance()->getScheduler().scheduleUpdate(this);
}

void Node::unscheduleUpdate() {
    if (!updateScheduled_)
        return;
    updateScheduled_ = false;
    if (Director* director = Director::getInstanceIfAlive())
        director->getScheduler().unscheduleUpdate(this);
}

void Node::update(float) {}

Action* Node::runAction(Action* action) {
    Director::getInstance()->getActionManager().addAction(action, this);
    return action;
}

void Node::stopAllActions() {
    if (Director* director = Director::getInstanceIfAlive())
        director->getActionManager().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    Director::getInstance()->getActionManager().removeAction(action);
}

void Node::stopActionByTag(int tag) {
    Director::getInstance()->getActionManager().removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return Director::getInstance()->getActionManager().getActionByTag(tag, this);
}

std::size_t Node::getNumberOfRunningActions() const {
    return Director::getInstance()->getActionManager().getNumberOfRunningActionsInTarget(this);
}

// --- drawing ---------------------------------------------------------------------------

void Node::visit(Renderer& renderer, const AffineTransform& parentTransform) {
    // An invisible node hides its whole subtree, whatever its children's own flags say.
    if (!visible_)
        return;
    // The accumulated transform is handed down, so each node multiplies once instead of walking up
    // to the root.
    const AffineTransform transform = parentTransform * getNodeToParentTransform();
    const auto& children = getChildren();
    // Both loops share this index: children with negative z are drawn behind the node, the rest in
    // front. The list is the live one, so a draw must not add or remove children of a node being
    // visited. The split has to match numberInDrawOrder in the event dispatcher, or touches would
    // reach nodes in another order than they appear.
    std::size_t i = 0;
    for (; i < children.size() && children[i]->localZOrder_ < 0; ++i)
        children[i]->visit(renderer, transform);
    draw(renderer, transform);
    for (; i < children.size(); ++i)
        children[i]->visit(renderer, transform);
}

void Node::draw(Renderer&, const AffineTransform&) {}

} // namespace engine
