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
// `useCapsule` draws it as a rounded capsule picture with ink digits instead.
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

    // The strip becomes the picture, stretched to the counter's size, and the digits turn to
    // `digits` (a "#RRGGBB" colour); the amount shown is written again in it.
    void useCapsule(const std::string& picture, const std::string& digits);

    void setText(int n);
    // The icon's position taken as a point of the icon's own space, in this widget's space:
    // where flying coins land.
    engine::Vec2 getResPoint() const;

    engine::ImageView* getIcon() const { return icon_; }
    engine::Button* getPlusButton() const { return plusButton_; }
    engine::LayerColor* getBackground() const { return background_; }
    SHView* getAmountView() const { return amount_; }
    // The capsule picture; none until `useCapsule`.
    engine::ImageView* getCapsule() const { return capsule_; }
    const std::string& getDigitsColour() const { return digits_; }

protected:
    SingleResourceWidget() = default;

private:
    // Children, owned by the node tree.
    engine::ImageView* icon_ = nullptr;
    engine::Button* plusButton_ = nullptr;
    engine::LayerColor* background_ = nullptr;
    SHView* amount_ = nullptr;
    engine::ImageView* capsule_ = nullptr;
    std::string digits_ = "#000000";
    // The amount last shown, if any.
    int shown_ = 0;
    bool hasAmount_ = false;
};
