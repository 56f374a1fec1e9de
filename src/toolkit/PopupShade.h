#pragma once

#include "engine/base/Color.h"
#include "engine/base/Size.h"
#include "engine/scene/Layer.h"

class SimplePopup;

// The dimming layer of a screen that holds the screen's popups: a colour layer over the whole
// screen, hidden until the screen shows it with a popup. While it is visible it takes every
// touch, so nothing behind it can be touched.
class PopupShade : public engine::LayerColor {
public:
    // A hidden shade of that colour and size; none when it cannot be built.
    static PopupShade* create(const engine::Color4B& color, engine::Size size);

    // Adds the popup, hidden, at the centre of the shade.
    void addPopup(SimplePopup* popup);

protected:
    PopupShade() = default;

private:
    bool initShade(const engine::Color4B& color, engine::Size size);
};
