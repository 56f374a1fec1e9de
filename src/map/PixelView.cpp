/*
 * Shows the ground picture of one map cell and links the view with its presenter.
 */
#include "map/PixelView.h"

#include "map/APixelPresenter.h"

#include "data/BaseSpriteDef.h"
#include "engine/scene/Sprite.h"

PixelView* PixelView::create(BaseSpriteDef* def) {
    if (!def)
        return nullptr;
    auto* view = new PixelView(def);
    // Nothing owns the view yet, so the caller has to add it to a node or retain it soon.
    view->autorelease();
    return view;
}

PixelView::PixelView(BaseSpriteDef* def) : BaseSprite(def, def->getArtPack(kMapPack)) {
    visible("main", false);
    visible("base", true);
    if (engine::Sprite* base = partSprite("base"))
        base->setAnchorPoint({0.5f, 1.0f});
}

void PixelView::setPresenter(APixelPresenter* presenter) {
    presenter_ = presenter;
    if (presenter_)
        presenter_->setView(this);
}
