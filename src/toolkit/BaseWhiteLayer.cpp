/*
 * Supplies white to the colour initialisation that the inherited `init` runs through `InitColor`.
 */
#include "toolkit/BaseWhiteLayer.h"

BaseWhiteLayer* BaseWhiteLayer::create() {
    auto* layer = new BaseWhiteLayer();
    return engine::autoreleasedIfInitialised(layer, layer->init());
}

bool BaseWhiteLayer::InitColor() {
    return initWithColor(engine::Color4B{255, 255, 255, 255}, size_.width, size_.height);
}
