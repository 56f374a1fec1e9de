/*
 * Collects the views of the static units once, at construction, and on every update moves each
 * one's opacity a bounded step towards a target chosen by an overlap test against the hero's view.
 * The views are held as raw pointers and the list is never rebuilt, so they have to outlive this
 * object, and a unit added later does not fade.
 */
#include "map/SeeThroughTrees.h"

#include "map/BaseUnit.h"
#include "map/GameMapPresenter.h"
#include "map/UnitView.h"

#include "base/ScaledValue.h"
#include "engine/base/Rect.h"
#include "engine/ui/Button.h"

#include <algorithm>
#include <cmath>

SeeThroughTrees::SeeThroughTrees(const GameMapPresenter& presenter) : presenter_(presenter) {
    for (const auto& unit : presenter.getUnits()) {
        if (unit->getType() != eStatic)
            continue;
        auto* view = dynamic_cast<UnitView*>(unit->getView());
        if (!view || !view->getButton("main"))
            continue;
        // Opacity is set on the view while the picture is its child button, so without the cascade
        // the fade would not reach the picture.
        view->setCascadeOpacityEnabled(true);
        trees_.push_back(view);
    }
}

bool SeeThroughTrees::inFrontOfHero(const UnitView& tree) const {
    const auto* hero = dynamic_cast<const UnitView*>(presenter_.getHeroView());
    if (!hero || tree.getLocalZOrder() <= hero->getLocalZOrder())
        return false;
    const engine::Vec2 at = hero->getPosition();
    const engine::Rect body{at.x - scaledValue(kHeroHalfWidth), at.y - scaledValue(kHeroBelow),
                            2.0f * scaledValue(kHeroHalfWidth), scaledValue(kHeroBelow + kHeroAbove)};
    engine::Rect picture = tree.getButton("main")->getBoundingBox();
    // The button's box is relative to the tree's view; this shift brings it into the space of the
    // hero's position.
    picture.origin += tree.getPosition();
    // A picture's corner over the hero's feet, mostly its own clear margin, does not count.
    const float w = std::min(picture.getMaxX(), body.getMaxX()) - std::max(picture.getMinX(), body.getMinX());
    const float h = std::min(picture.getMaxY(), body.getMaxY()) - std::max(picture.getMinY(), body.getMinY());
    // Both signs are checked because two negative extents would multiply to a positive area.
    // Before scaling the body is 400 by 720, so the overlap must reach 34560, for instance 100 by
    // 346.
    return w > 0.0f && h > 0.0f && w * h >= kCovered * body.size.width * body.size.height;
}

void SeeThroughTrees::update(float dt) {
    // With dt 0.04 the step is 51, so a solid tree goes 255, 204, 153 and then 110, where the max
    // stops it from overshooting.
    const float step = 255.0f * dt / kFadeTime;
    for (UnitView* tree : trees_) {
        const float target = inFrontOfHero(*tree) ? kSeeThroughOpacity : 255.0f;
        const float now = tree->getOpacity();
        const float next = now < target ? std::min(target, now + step) : std::max(target, now - step);
        tree->setOpacity(static_cast<std::uint8_t>(std::lround(next)));
    }
}
