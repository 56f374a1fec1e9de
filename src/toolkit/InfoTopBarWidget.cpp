/*
 * Fills the generic row with two resource counters and forwards amounts and styling to them. The
 * setters do nothing until `init` has made the counters.
 */
#include "toolkit/InfoTopBarWidget.h"

#include "base/ScaledValue.h"
#include "toolkit/SingleResourceWidget.h"

InfoTopBarWidget* InfoTopBarWidget::create() {
    auto* bar = new InfoTopBarWidget();
    return engine::autoreleasedIfInitialised(bar, bar->init());
}

bool InfoTopBarWidget::init() {
    // The row has no initialisation of its own beyond the widget's.
    if (!engine::Widget::init())
        return false;
    coins_ = SingleResourceWidget::create(kCoinIcon);
    addNode(coins_);
    gems_ = SingleResourceWidget::create(kGemIcon);
    addNode(gems_);
    return true;
}

void InfoTopBarWidget::resize() {
    // Adding the coins counter in `init` already lays the row out, while `gems_` is still null;
    // sizing waits until both exist.
    if (coins_ && gems_) {
        const engine::Size counter{scaledValue(770), scaledValue(230)};
        coins_->setContentSize(counter);
        gems_->setContentSize(counter);
    }
    // The gaps depend on the counters' widths, so sizing comes first: two counters 770 wide in a
    // bar of 2000 leave three gaps of about 153.
    ContainerWidget::resize();
}

void InfoTopBarWidget::useCapsules() {
    for (SingleResourceWidget* counter : {coins_, gems_})
        if (counter)
            counter->useCapsule(kCapsuleImage, kInkDigits);
}

void InfoTopBarWidget::setCoins(int n) {
    if (coins_)
        coins_->setText(n);
}

void InfoTopBarWidget::setGems(int n) {
    if (gems_)
        gems_->setText(n);
}

void InfoTopBarWidget::setXp(float, int) {}
