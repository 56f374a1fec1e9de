#pragma once

#include "engine/base/Size.h"
#include "engine/scene/Node.h"

class SimplePopup;

namespace engine {
class LayerColor;
}

// The popup page: a popup over a dimming shade, with its title, main picture, a line of
// markup text and two buttons; either button closes it and "Show popup" behind it opens it
// again with its pop-in.
class PopupPage : public engine::Node {
public:
    static const std::string kBodyMarkup;

    static PopupPage* create(const engine::Size& area);

    SimplePopup* getPopup() const { return popup_; }
    engine::LayerColor* getShade() const { return shade_; }
    void showPopup();
    void hidePopup();

protected:
    PopupPage() = default;
    bool initWithArea(const engine::Size& area);

private:
    void makePopup(const engine::Size& area);

    engine::LayerColor* shade_ = nullptr; // a child
    SimplePopup* popup_ = nullptr;        // a child of the shade
};
