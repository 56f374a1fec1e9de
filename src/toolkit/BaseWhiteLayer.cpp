#include "toolkit/BaseWhiteLayer.h"

BaseWhiteLayer* BaseWhiteLayer::create() {
    auto* layer = new BaseWhiteLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool BaseWhiteLayer::InitColor() {
    return initWithColor(engine::Color4B{255, 255, 255, 255}, size_.width, size_.height);
}
