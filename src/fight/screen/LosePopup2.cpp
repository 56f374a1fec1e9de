/*
 * Builds the popup with a map and a retry button and an optional line giving the reason. The
 * action setters need the buttons that `init` makes.
 */
#include "fight/screen/LosePopup2.h"

#include "fight/screen/FightPopups.h"

#include "base/ScaledValue.h"
#include "toolkit/TextWrap.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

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

void LosePopup2::setReason(const std::string& text) {
    // The label is made by the first call and reused by later ones, so a new reason replaces the
    // old text instead of being drawn over it.
    if (!reasonLabel_) {
        reasonLabel_ = engine::Text::create("", "circe_extrabold.ttf", scaledValue(kReasonSize));
        // Ink on the panel's white.
        reasonLabel_->setTextColor({42, 58, 74, 255});
        reasonLabel_->setAnchorPoint({0.5f, 0.5f});
        addChild(reasonLabel_);
    }
    reasonLabel_->setString(text);
    reasonLabel_->setPosition(0.0f, scaledValue(kReasonY));
    // Fitted after the new text is in, to a width 600 design units less than the popup's.
    text_wrap::fitWidth(*reasonLabel_, getPopupSize().width - scaledValue(600.0f));
}
