#include "toolkit/BaseColorLayer.h"

BaseColorLayer* BaseColorLayer::create() {
    auto* layer = new BaseColorLayer();
    return engine::autoreleasedIfInitialised(layer, layer->init());
}

BaseColorLayer::BaseColorLayer() {
    applyAnchor();
}

bool BaseColorLayer::initWithColor(const engine::Color4B& color, float width, float height) {
    bool initialised = engine::LayerColor::initWithColor(color, width, height);
    // The engine's layer initialisation centres the anchor and ignores it for the position.
    applyAnchor();
    return initialised;
}

void BaseColorLayer::applyAnchor() {
    setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
    setIgnoreAnchorPointForPosition(false);
}
