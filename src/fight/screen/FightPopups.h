#pragma once

#include "engine/base/Ref.h"

#include <string>

class SimplePopup;

// What the four fight popups share: how they are made and how a titled one is shown.
namespace fight_popups {

// The designed size of the display profile; 0 before launch.
float designedSize();

// Runs the popup's `init` and makes it a square of the designed size, so its title and
// buttons sit 1600 design units above and below its centre. None (destroyed) when `init`
// fails; otherwise handed out with one pending automatic release.
template <typename Popup> Popup* createSquare(Popup* popup) {
    if (!engine::autoreleasedIfInitialised(popup, popup->init()))
        return nullptr;
    const float side = designedSize();
    popup->setContentSize({side, side});
    return popup;
}

// Reports the screen, sets the title and the main picture, and pops the popup in.
void showTitled(SimplePopup& popup, const std::string& screenName, const std::string& title,
                const std::string& image);

} // namespace fight_popups
