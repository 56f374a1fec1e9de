/*
 * Makes the body pictures of a fight without a window and counts those not yet removed.
 */
#include "fight/headless/HeadlessPlayView.h"

#include "fight/headless/HeadlessSprite.h"

#include "data/BaseDef.h"

#include <algorithm>

AB2BaseSprite* HeadlessPlayView::createSprite(BaseDef* def) {
    // Pictures taken off the screen belong to bodies already deleted.
    std::erase_if(sprites_, [](const engine::RefPtr<HeadlessSprite>& s) { return s->isRemoved(); });
    // A null def still adds an empty entry, keeping one layer per picture made.
    spriteLayers.push_back(def ? def->layer : std::string());
    auto* sprite = new HeadlessSprite(scale_, origin_);
    sprites_.emplace_back(sprite);
    // The list holds its own reference, so the one from `new` is given back and the caller gets a
    // borrowed pointer.
    sprite->release();
    return sprite;
}

std::size_t HeadlessPlayView::getSpriteCount() const {
    return static_cast<std::size_t>(
        std::count_if(sprites_.begin(), sprites_.end(),
                      [](const engine::RefPtr<HeadlessSprite>& s) { return !s->isRemoved(); }));
}
