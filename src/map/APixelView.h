#pragma once

#include "engine/base/Vec2.h"

class APixelPresenter;

// The picture of one map cell, as its cell sees it.
class APixelView {
public:
    virtual ~APixelView() = default;
    // Screen position inside the map node.
    virtual void setPosition(engine::Vec2 position) = 0;
    virtual void setZOrder(int zOrder) = 0;
    // Links the view to its cell, which then places the view.
    virtual void setPresenter(APixelPresenter* presenter) = 0;
};
