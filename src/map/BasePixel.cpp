/*
 * Links map cells to each other and keeps each cell's units by kind, with one kind active.
 * setActiveUnit alone changes that kind, and with it the cell's weight; win reaches it through a
 * delayed step.
 */
#include "map/BasePixel.h"

#include "map/AMapPresenter.h"
#include "map/APixelView.h"
#include "map/BaseUnit.h"
#include "map/MapDrawOrder.h"

#include "actions/InfinitySequence.h"
#include "actions/StepActs.h"

#include <algorithm>
#include <cassert>

void BasePixel::addNeighbor(BasePixel* other) {
    // The search also ends the mutual calls: A adds B, B adds A, then A finds B already there and
    // returns.
    if (!other || std::find(neighbors_.begin(), neighbors_.end(), other) != neighbors_.end())
        return;
    neighbors_.push_back(other);
    other->addNeighbor(this);
}

void BasePixel::addUnit(BaseUnit* unit) {
    assert(unit);
    if (!unit)
        return;
    units_.emplace(unit->getType(), unit);
}

BaseUnit* BasePixel::getUnit(UnitType type) const {
    auto it = units_.find(type);
    return it == units_.end() ? nullptr : it->second;
}

void BasePixel::setActiveUnit(UnitType type) {
    if (type == eLoot)
        return;
    BaseUnit* unit = getUnit(type);
    if (!unit)
        return;
    // Everything is hidden first, so the property and loot must be switched on again afterwards.
    for (auto& [kind, other] : units_)
        other->setActive(false);
    unit->setActive(true);
    if (BaseUnit* property = getUnit(eProperty))
        property->setActive(true);
    if (BaseUnit* loot = getUnit(eLoot))
        loot->setActive(true);
    activeType_ = type;
}

BaseAction* BasePixel::win() {
    BaseUnit* level = getUnit(eLevel);
    assert(level);
    if (!level)
        return fail();
    // Without a property unit the last step changes nothing and the active kind stays.
    return InfinitySequence::create({level->disappear(), StepActs::once([this] { setActiveUnit(eProperty); })});
}

BaseAction* BasePixel::fail() {
    return StepActs::once([] {});
}

void BasePixel::setView(APixelView* view) {
    view_ = view;
    assert(presenter_);
    if (!view_ || !presenter_)
        return;
    // The position is read only here; a later setPosition does not move the view.
    view_->setPosition(presenter_->coorFromPos(position_));
    view_->setZOrder(presenter_->zOrderFromPos(position_) + MapDrawOrder::kPixelZ);
}
