/*
 * Holds the common size and the common way of showing for the fight popups.
 */
#include "fight/screen/FightPopups.h"

#include "base/UniResourcesHelper.h"
#include "platform/AnalyticWrapper.h"
#include "toolkit/SimplePopup.h"

namespace fight_popups {

float designedSize() {
    const UniResourcesHelper* profile = UniResourcesHelper::getInstance();
    // Without a profile the side is 0, and `createSquare` still hands out the popup, with an empty
    // size.
    return profile ? static_cast<float>(profile->getDesignedSize()) : 0.0f;
}

void showTitled(SimplePopup& popup, const std::string& screenName, const std::string& title,
                const std::string& image) {
    AnalyticWrapper::logScreen(screenName);
    popup.setTitle(title);
    popup.setMainImage(image);
    popup.show();
}

} // namespace fight_popups
