#pragma once

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/base/Vec3.h"

#include <string>
#include <vector>

namespace engine {

class Action;
class Renderer;

// A node of the scene graph: a transform (position, anchor, scale, rotation, skew), a
// content size, a draw order among its siblings, visibility, opacity and colour, and
// children that it keeps alive. A node is "running" while it is part of the running scene;
// only running nodes get their per-frame update, step their actions and receive events.
class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    static Node* create();
    ~Node() override;
    virtual bool init() { return true; }

    // --- transform -------------------------------------------------------------------
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    const Vec2& getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(Vec2{x, position_.y}); }
    void setPositionY(float y) { setPosition(Vec2{position_.x, y}); }
    void setPosition3D(const Vec3& position);
    Vec3 getPosition3D() const { return {position_.x, position_.y, positionZ_}; }
    void setPositionZ(float z) { positionZ_ = z; }
    float getPositionZ() const { return positionZ_; }

    // Anchor in fractions of the content size; the node's position is where the anchor sits.
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return anchorPoint_; }
    Vec2 getAnchorPointInPoints() const;
    // When set, the position is that of the bottom-left corner whatever the anchor; scale,
    // rotation and skew still turn about the anchor (a layer scaled up grows from its middle).
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPointForPosition_; }

    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }

    void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    void setScaleX(float scaleX);
    void setScaleY(float scaleY);
    // The x scale; meaningful as "the" scale when both are equal.
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

    // Degrees, clockwise.
    void setRotation(float degrees);
    float getRotation() const { return rotation_; }
    // Degrees.
    void setSkewX(float degrees);
    void setSkewY(float degrees);
    float getSkewX() const { return skewX_; }
    float getSkewY() const { return skewY_; }

    // Node space to parent space.
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    // As above, with node points measured from the anchor.
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    // The content rectangle in the parent's space (the bounds of its transformed corners).
    Rect getBoundingBox() const;

    // --- appearance ------------------------------------------------------------------
    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }

    // Own opacity 0..255. The displayed opacity multiplies in the parent's displayed opacity
    // when the parent cascades its opacity.
    virtual void setOpacity(std::uint8_t opacity);
    std::uint8_t getOpacity() const { return opacity_; }
    std::uint8_t getDisplayedOpacity() const;
    void setCascadeOpacityEnabled(bool enabled) { cascadeOpacity_ = enabled; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }

    virtual void setColor(const Color3B& color) { color_ = color; }
    const Color3B& getColor() const { return color_; }
    Color3B getDisplayedColor() const;
    void setCascadeColorEnabled(bool enabled) { cascadeColor_ = enabled; }
    bool isCascadeColorEnabled() const { return cascadeColor_; }

    // --- identity and tree -----------------------------------------------------------
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    // The first child of that name or tag; none for the empty name or `INVALID_TAG`, which
    // every unnamed or untagged child carries.
    virtual Node* getChildByName(const std::string& name) const;
    virtual Node* getChildByTag(int tag) const;
    // Children in draw order: by local z-order, equal orders in the order they were added.
    const std::vector<Node*>& getChildren() const;
    std::size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }

    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZOrder_; }

    // Removal with cleanup stops the node's actions, updates and the timers it owns, and
    // those of its subtree. A node cannot be added anywhere while its exit handlers run.
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    void removeAllChildrenWithCleanup(bool cleanup);

    // --- life in the running scene ---------------------------------------------------
    // Handlers may add and remove nodes anywhere while these walk the tree: each walk holds
    // the children it visits and serves those still attached when their turn comes, and stops
    // once its own node has entered or left the scene again meanwhile.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // --- per-frame update ------------------------------------------------------------
    // Calls `update(dt)` once per frame while the node is running.
    void scheduleUpdate();
    void unscheduleUpdate();
    bool isUpdateScheduled() const { return updateScheduled_; }
    virtual void update(float dt);

    // --- actions ---------------------------------------------------------------------
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    // --- drawing ---------------------------------------------------------------------
    // Draws the subtree: children with negative z-order first, then the node, then the rest.
    virtual void visit(Renderer& renderer, const AffineTransform& parentTransform);
    // Draws the node itself with its node-to-window transform; nothing for a plain node.
    virtual void draw(Renderer& renderer, const AffineTransform& transform);

protected:
    Node();

    // Hooks for subclasses that keep derived state (a text node relayouts, a colour
    // layer recomputes its quad).
    virtual void onTransformChanged() {}

private:
    void sortChildren() const;
    void detachChild(std::vector<Node*>::iterator it, bool cleanup);
    void insertChild(Node* child, int localZOrder);
    // Calls the child's `onExit`, during which the child cannot be added anywhere.
    static void exitChild(Node& child);

    Vec2 position_;
    float positionZ_ = 0.0f;
    Vec2 anchorPoint_;
    bool ignoreAnchorPointForPosition_ = false;
    Size contentSize_;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    float rotation_ = 0.0f;
    float skewX_ = 0.0f;
    float skewY_ = 0.0f;

    bool visible_ = true;
    std::uint8_t opacity_ = 255;
    bool cascadeOpacity_ = false;
    Color3B color_;
    bool cascadeColor_ = false;

    std::string name_;
    int tag_ = INVALID_TAG;
    int localZOrder_ = 0;
    unsigned long orderOfArrival_ = 0;

    Node* parent_ = nullptr;
    mutable std::vector<Node*> children_;
    mutable bool childrenDirty_ = false;

    bool running_ = false;
    // How many exits of this node are under way (a handler may start another).
    unsigned leaving_ = 0;
    bool updateScheduled_ = false;
};

} // namespace engine
