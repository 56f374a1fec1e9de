#pragma once

#include "map/APixelView.h"

#include "fight/sprites/BaseSprite.h"

class BaseSpriteDef;

// The picture of one map cell: the "base" picture of the cell's "map" art, hanging from its
// top centre, with the "main" picture hidden.
//
// Lifecycle: made by the map screen inside its map node, which owns it; its cell places it.
class PixelView : public BaseSprite, public APixelView {
public:
    static constexpr const char* kMapPack = "map";

    // None without a definition.
    static PixelView* create(BaseSpriteDef* def);

    // Links the cell, which then places this view.
    void setPresenter(APixelPresenter* presenter) override;
    void setPosition(engine::Vec2 position) override { engine::Node::setPosition(position); }
    void setZOrder(int zOrder) override { setLocalZOrder(zOrder); }
    // Only takes the view off the map: the map node owns it.
    void remove() override { removeFromParent(); }

    APixelPresenter* getPresenter() const { return presenter_; }

protected:
    explicit PixelView(BaseSpriteDef* def);

private:
    APixelPresenter* presenter_ = nullptr;  // not owned: the map presenter owns the cells; may be null
};
