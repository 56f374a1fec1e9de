#pragma once

#include "engine/ui/Widget.h"

#include <string>

namespace engine {
class Button;
class ImageView;
class LayerColor;
} // namespace engine
class SHView;

// One currency counter: a white strip with a plus button centred on its left edge, the
// currency icon centred on its right edge and the amount as markup text between the two.
class SingleResourceWidget : public engine::Widget {
public:
    static constexpr const char* kPlusImage = "ui/2_plus_icon.png";

    // None when `init` fails.
    static SingleResourceWidget* create(const std::string& iconFile);

    // Adds, in drawing order, the background, the icon, the plus button and the amount view.
    // A picture that cannot be loaded draws nothing and takes no room; the counter is still
    // made and laid out.
    virtual bool init(const std::string& iconFile);
    using engine::Widget::init;
    void setContentSize(const engine::Size& size) override;
    void resize();

    void setText(int n);
    // The icon's position taken as a point of the icon's own space, in this widget's space:
    // where flying coins land.
    engine::Vec2 getResPoint() const;

    engine::ImageView* getIcon() const { return icon_; }
    engine::Button* getPlusButton() const { return plusButton_; }
    engine::LayerColor* getBackground() const { return background_; }
    SHView* getAmountView() const { return amount_; }

protected:
    SingleResourceWidget() = default;

private:
    // Children, owned by the node tree.
    engine::ImageView* icon_ = nullptr;
    engine::Button* plusButton_ = nullptr;
    engine::LayerColor* background_ = nullptr;
    SHView* amount_ = nullptr;
};
