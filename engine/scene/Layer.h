#pragma once

#include "engine/scene/Node.h"

namespace engine {

// A full-window node: content size of the window, positioned by its bottom-left corner.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;

protected:
    Layer() = default;
};

// A layer filled with one colour; its colour and opacity are those of the fill.
class LayerColor : public Layer {
public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    bool init() override;
    // Sets the fill colour and the size; false when the size is negative.
    virtual bool initWithColor(const Color4B& color, float width, float height);
    bool initWithColor(const Color4B& color);

    void draw(Renderer& renderer, const AffineTransform& transform) override;

protected:
    LayerColor() = default;
};

} // namespace engine
