/*
 * Builds the popup with two buttons, cancel added before fight, and wires each to an action the
 * caller gives. `init` makes both buttons, so it has to succeed before either action is set: the
 * setters use the buttons without a null check.
 */
#include "fight/screen/FightPopup2.h"

#include "fight/screen/FightPopups.h"

#include "engine/ui/Button.h"

FightPopup2* FightPopup2::create() {
    return fight_popups::createSquare(new FightPopup2());
}

bool FightPopup2::init() {
    if (!SimplePopup::init())
        return false;
    cancelButton_ = createButton(kCancelImage, "");
    addButton(cancelButton_);
    fightButton_ = createButton(kFightImage, "FIGHT");
    addButton(fightButton_);
    return true;
}

void FightPopup2::show(const std::string& title, const std::string& image) {
    fight_popups::showTitled(*this, "screen_fight_popup", title, image);
}

void FightPopup2::setFightAction(std::function<void()> action) {
    fightButton_->addClickEventListener(actOncePerShowing(std::move(action)));
}

void FightPopup2::setCancelAction(std::function<void()> action) {
    cancelButton_->addClickEventListener(actOncePerShowing(std::move(action)));
}
