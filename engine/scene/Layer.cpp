/*
 * Sets up window-sized nodes and draws the coloured kind as one quad. The LayerColor creators and
 * initialisers all end in the three-argument initWithColor, where the size is checked. The window
 * size is read once during initialisation, so a layer does not follow later changes to it.
 */
#include "engine/scene/Layer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

Layer* Layer::create() {
    auto* layer = new Layer();
    return autoreleasedIfInitialised(layer, layer->init());
}

bool Layer::init() {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    // Position now places the bottom-left corner, while scale and rotation still work about the
    // centre, (400, 300) for an 800 by 600 layer.
    setIgnoreAnchorPointForPosition(true);
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

LayerColor* LayerColor::create() {
    return create(Color4B{0, 0, 0, 0});
}

LayerColor* LayerColor::create(const Color4B& color) {
    Size size = Director::getInstance()->getWinSize();
    return create(color, size.width, size.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* layer = new LayerColor();
    return autoreleasedIfInitialised(layer, layer->initWithColor(color, width, height));
}

bool LayerColor::init() {
    Size size = Director::getInstance()->getWinSize();
    return initWithColor(Color4B{0, 0, 0, 0}, size.width, size.height);
}

bool LayerColor::initWithColor(const Color4B& color) {
    Size size = Director::getInstance()->getWinSize();
    return initWithColor(color, size.width, size.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    if (width < 0.0f || height < 0.0f)
        return false;
    // The qualified name matters: a plain init() would dispatch to LayerColor::init, which calls
    // back here without end.
    Layer::init();
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
    setContentSize({width, height});
    return true;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& transform) {
    const Size& s = getContentSize();
    Quad quad{{transform.apply({0, 0}), transform.apply({s.width, 0}), transform.apply({s.width, s.height}),
               transform.apply({0, s.height})}};
    Color3B c = getDisplayedColor();
    renderer.drawSolidQuad(quad, Color4B{c, getDisplayedOpacity()});
}

} // namespace engine
