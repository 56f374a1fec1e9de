#pragma once

#include "engine/scene/Layer.h"
#include "toolkit/Base.h"

// The base of full-window screens drawn on a colour: a colour layer that knows the window
// size, anchored at its bottom-left corner with the anchor taken into account for its
// position. Subclasses choose the colour in `InitColor`, which `init` runs.
class BaseColorLayer : public engine::LayerColor, public Base {
public:
    static BaseColorLayer* create();

    bool init() override { return InitColor(); }
    // Keeps the layer's own anchor through the colour layer's initialisation.
    bool initWithColor(const engine::Color4B& color, float width, float height) override;
    using engine::LayerColor::initWithColor;

    // The colour initialisation of the screen; this base has nothing to set up.
    virtual bool InitColor() { return true; }

protected:
    BaseColorLayer();

private:
    void applyAnchor();
};
