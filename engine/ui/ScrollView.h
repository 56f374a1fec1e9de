#pragma once

#include "engine/ui/Widget.h"

namespace engine {

// A window onto a larger inner container that a drag moves along the allowed directions.
// Children added to the scroll view go into the inner container; drawing is clipped to the
// view's rectangle. It can fill its rectangle with a background colour.
class ScrollView : public Widget {
public:
    enum class Direction { NONE, VERTICAL, HORIZONTAL, BOTH };
    enum class BackGroundColorType { NONE, SOLID };

    static ScrollView* create();
    bool init() override;

    void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }

    Widget* getInnerContainer() const { return inner_; }
    // Never smaller than the view itself.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;
    // Where the inner container's bottom-left corner sits in the view, taken as given: a
    // caller that scrolls by itself (a map centred on a point) may show past the edges. A drag
    // or a new inner size brings the container back within the range where it covers the view.
    void setInnerContainerPosition(const Vec2& position);
    const Vec2& getInnerContainerPosition() const;

    // Scroll bars are not drawn; the setting is kept for callers that turn them off.
    void setScrollBarEnabled(bool enabled) { scrollBarEnabled_ = enabled; }
    bool isScrollBarEnabled() const { return scrollBarEnabled_; }

    void setBackGroundColorType(BackGroundColorType type) { backGroundType_ = type; }
    // Setting a colour turns the solid background on.
    void setBackGroundColor(const Color3B& color);
    const Color3B& getBackGroundColor() const { return backGroundColor_; }
    void setBackGroundColorOpacity(std::uint8_t opacity) { backGroundOpacity_ = opacity; }
    std::uint8_t getBackGroundColorOpacity() const { return backGroundOpacity_; }

    void setClippingEnabled(bool enabled) { clipping_ = enabled; }
    bool isClippingEnabled() const { return clipping_; }
    bool clipsChildren() const override { return clipping_; }

    void setContentSize(const Size& size) override;
    using Node::addChild;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    // A child added through the view lives in the inner container; looking it up or removing
    // it through the view finds it there.
    Node* getChildByName(const std::string& name) const override;
    Node* getChildByTag(int tag) const override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildren() override;

    void visit(Renderer& renderer, const AffineTransform& parentTransform) override;
    void draw(Renderer& renderer, const AffineTransform& transform) override;

protected:
    ScrollView() = default;

    void onTouchMoved(Touch* touch, Event* event) override;

private:
    Vec2 clampInner(Vec2 position) const;

    Widget* inner_ = nullptr; // a child, kept alive by the tree
    Direction direction_ = Direction::VERTICAL;
    bool scrollBarEnabled_ = true;
    BackGroundColorType backGroundType_ = BackGroundColorType::NONE;
    Color3B backGroundColor_;
    std::uint8_t backGroundOpacity_ = 255;
    bool clipping_ = true;
};

} // namespace engine
