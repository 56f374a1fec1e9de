#pragma once

#include "toolkit/BaseColorLayer.h"

// The opaque white full-window layer on which the splash and world map screens are built.
class BaseWhiteLayer : public BaseColorLayer {
public:
    static BaseWhiteLayer* create();

    // Fills the window size known at construction with opaque white.
    bool InitColor() override;

protected:
    BaseWhiteLayer() = default;
};
