#include "fight/screen/LosePopup2.h"

#include "fight/screen/FightPopups.h"

#include "engine/ui/Button.h"

LosePopup2* LosePopup2::create() {
    return fight_popups::createSquare(new LosePopup2());
}

bool LosePopup2::init() {
    if (!SimplePopup::init())
        return false;
    mapButton_ = createButton(kMapImage, "MAP");
    addButton(mapButton_);
    retryButton_ = createButton(kRetryImage, "RETRY");
    addButton(retryButton_);
    return true;
}

void LosePopup2::show(const std::string& title, const std::string& image) {
    fight_popups::showTitled(*this, "screen_lose_popup", title, image);
}

void LosePopup2::setMapAction(std::function<void()> action) {
    mapButton_->addClickEventListener(actOncePerShowing(std::move(action)));
}

void LosePopup2::setRetryAction(std::function<void()> action) {
    retryButton_->addClickEventListener(actOncePerShowing(std::move(action)));
}
