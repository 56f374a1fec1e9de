/*
 * Carries a map unit's grid state onto its view, sending each grid position through the map
 * presenter's projection first. Without a view the stored position still changes, while moving,
 * ordering and showing simply do nothing. The presenter has to be set before the view or any
 * drawing order is asked for.
 */
#include "map/BaseUnit.h"

#include "map/AMapPresenter.h"
#include "map/AUnitView.h"
#include "map/BasePixel.h"

#include "actions/ActionWrapper.h"
#include "actions/Easings.h"
#include "actions/InfinitySequence.h"
#include "actions/InfinitySpawn.h"
#include "base/ScaledValue.h"

#include <algorithm>
#include <cassert>

void BaseUnit::setView(AUnitView* view) {
    view_ = view;
    assert(presenter_);
    if (!view_ || !presenter_)
        return;
    view_->setPosition(presenter_->coorFromPos(position_));
    view_->visible("main", true);
}

void BaseUnit::onClicked() {
    if (clickCallback_)
        clickCallback_(cells_);
}

void BaseUnit::runAction(BaseAction* action) {
    if (view_)
        view_->runAct(action);
}

// A cell keeps its first unit of a kind, so a cell listed here may still return another unit of
// the same type.
void BaseUnit::setSuperBasePixels(const std::vector<BasePixel*>& cells) {
    cells_ = cells;
    for (BasePixel* cell : cells_)
        cell->addUnit(this);
}

void BaseUnit::setPosition(engine::Vec3 position) {
    position_ = position;
    if (view_ && presenter_)
        view_->setPosition(presenter_->coorFromPos(position_));
}

void BaseUnit::setZOrder(int zOrder) {
    if (view_)
        view_->setZOrder(zOrder);
}

void BaseUnit::setActive(bool active) {
    if (view_)
        view_->visible("main", active);
}

int BaseUnit::calculateZOrder() const {
    assert(presenter_);
    if (!presenter_)
        return 0;
    if (cells_.empty())
        return presenter_->zOrderFromPos(position_);
    engine::Vec3 first = cells_.front()->getPosition();
    float x = first.x;
    float y = first.y;
    // Cells (3, 5), (4, 5) and (3, 6) give x 3 and y 6. The two values may come from different
    // cells.
    for (BasePixel* cell : cells_) {
        const engine::Vec3 p = cell->getPosition();
        x = std::min(x, p.x);
        y = std::max(y, p.y);
    }
    return presenter_->zOrderFromPos({x, y, 0.0f});
}

BaseAction* BaseUnit::disappear() {
    assert(view_);
    if (!view_)
        return getDelay(1.0f);
    // The view builds all three effects now, at the call; the sequence merely holds them behind
    // the delay.
    return InfinitySequence::create({
        getDelay(1.0f),
        InfinitySpawnAnd::create({
            InfinitySpawnAnd::create({
                view_->fadeOut("main", 0.5f),
                view_->scaleFromTo("main", 0.5f, 1.0f, 0.1f, Easings::kBackOut),
            }),
            view_->jellyDrop(4, scaledValue(880.0f)),
        }),
    });
}
