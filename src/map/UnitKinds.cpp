/*
 * Gives each kind of map unit its drawing order and tap behaviour when it gets a view. Each
 * setView runs the base's first and goes on only if both view_ and presenter_ are set, so the
 * presenter has to be there before the view arrives.
 */
#include "map/UnitKinds.h"

#include "map/AMapPresenter.h"
#include "map/AUnitView.h"
#include "map/MapDrawOrder.h"

namespace {
// The kinds' own steps after the base's, each only with a view and a presenter.
bool attached(const AUnitView* view, const AMapPresenter* presenter) {
    return view && presenter;
}
} // namespace

void LevelUnit::setView(AUnitView* view) {
    BaseUnit::setView(view);
    if (!attached(view_, presenter_))
        return;
    setZOrder(presenter_->zOrderFromPos(getPosition()) + MapDrawOrder::kLevelZ);
    view_->setClickable(true);
}

void PropertyUnit::setView(AUnitView* view) {
    BaseUnit::setView(view);
    if (!attached(view_, presenter_))
        return;
    setZOrder(presenter_->zOrderFromPos(getPosition()) + MapDrawOrder::kPropertyZ);
    view_->setClickable(true);
}

void StaticUnit::setView(AUnitView* view) {
    BaseUnit::setView(view);
    if (!attached(view_, presenter_))
        return;
    // The depth comes from calculateZOrder here, not straight from the unit's own position.
    setZOrder(calculateZOrder() + MapDrawOrder::kStaticZ);
    view_->setClickable(false);
}

void EffectUnit::setView(AUnitView* view) {
    BaseUnit::setView(view);
    if (!attached(view_, presenter_))
        return;
    setZOrder(calculateZOrder() + 4);
    view_->setClickable(false);
    view_->runSSAnimation("main", true);
}
