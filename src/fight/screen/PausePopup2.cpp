/*
 * Builds the popup with the map button first and the continue button second, and counts its
 * showing as "screen_pause". Both buttons come from `init`; until it has succeeded they are null,
 * and the action setters would call through a null pointer.
 */
#include "fight/screen/PausePopup2.h"

#include "fight/screen/FightPopups.h"

#include "engine/ui/Button.h"

PausePopup2* PausePopup2::create() {
    return fight_popups::createSquare(new PausePopup2());
}

bool PausePopup2::init() {
    if (!SimplePopup::init())
        return false;
    mapButton_ = createButton(kMapImage, "MAP");
    addButton(mapButton_);
    continueButton_ = createButton(kContinueImage, "CONTINUE");
    addButton(continueButton_);
    return true;
}

void PausePopup2::show(const std::string& title, const std::string& image) {
    fight_popups::showTitled(*this, "screen_pause", title, image);
}

void PausePopup2::setMapAction(std::function<void()> action) {
    mapButton_->addClickEventListener(actOncePerShowing(std::move(action)));
}

void PausePopup2::setContinueAction(std::function<void()> action) {
    continueButton_->addClickEventListener(actOncePerShowing(std::move(action)));
}
