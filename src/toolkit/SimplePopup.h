#pragma once

#include "engine/base/Size.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class ImageView;
} // namespace engine
class ContainerWidget;
class SHView;

// The base of every popup: a plain node laid out around its own origin, with a title line
// of markup text above, an optional main picture at the centre and a row of buttons below.
// It pops in with a short grow-and-fade animation and closes at once.
//
// The popup's size is kept apart from the node's own content size, which stays (0, 0): the
// screen anchors a popup at its centre, and an empty node has its origin there whatever
// the anchor.
class SimplePopup : public engine::Node {
public:
    // Runs `init()` and then lays the popup out at size (0, 0); none when `init()` fails.
    static SimplePopup* create();

    // Makes the title view and the button row, in this order.
    bool init() override;
    // Stores the popup's size and lays it out at that size.
    void setContentSize(const engine::Size& size) override;
    // Title 1600 design units above the origin, the button row as far below it (laid out
    // across the full size), the main image at it.
    virtual void resize(const engine::Size& size);

    // Lays the popup out, makes it visible and starts the pop-in from 1 % of its size.
    void show();
    void hide();

    // A title too wide for the popup is shrunk to fit across it.
    void setTitle(const std::string& text);
    // Replaces the main image, with everything attached to it, by a picture of `file`; a
    // picture that cannot be loaded gives an image view that draws nothing.
    void setMainImage(const std::string& file);
    engine::ImageView* getMainImageNode() const { return mainImage_; }
    void addButton(engine::Node* node);
    // A button showing `image` with `text` in the button style across it; not added anywhere.
    engine::Button* createButton(const std::string& image, const std::string& text) const;
    // A click listener for a button of this popup that runs `action` only when no button of
    // the popup has acted since the popup was last shown: a second tap that lands while the
    // popup is still on screen (during its pop-in, or before the screen it leads to takes
    // over) does nothing. An empty action does nothing either.
    engine::Widget::ClickCallback actOncePerShowing(std::function<void()> action);
    // A click listener that runs `action` on every tap; an empty action does nothing.
    static engine::Widget::ClickCallback actOnEveryTap(std::function<void()> action);

    static std::string getTitleTextStyle(const std::string& text);
    static std::string getButtonTextStyle(const std::string& text);

    SHView* getTitleView() const { return titleView_; }
    ContainerWidget* getButtonRow() const { return buttonRow_; }
    const engine::Size& getPopupSize() const { return popupSize_; }

    // The tag of the pop-in action, so a second `show` restarts it instead of racing it.
    static constexpr int kShowActionTag = 0x5e0;

protected:
    SimplePopup() = default;

private:
    // Shrinks the title view so its text fits the popup's width, or gives it back its size.
    void fitTitle();

    // Children, owned by the node tree.
    SHView* titleView_ = nullptr;
    engine::ImageView* mainImage_ = nullptr;
    ContainerWidget* buttonRow_ = nullptr;
    engine::Size popupSize_;
    // A button acted since the last `show`.
    bool acted_ = false;
};
