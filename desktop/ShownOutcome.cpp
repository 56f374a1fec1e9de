/*
 * Reads the outcome from the popups: a missing or hidden one counts as not shown, and the win
 * popup decides if both are visible.
 */
#include "ShownOutcome.h"

#include "fight/screen/LosePopup2.h"
#include "fight/screen/WinPopup2.h"
#include "fight/screen/WorldPlayScene.h"

FightDriver::Outcome shownOutcome(const WorldPlayScene& fight) {
    if (fight.getWinPopup() && fight.getWinPopup()->isVisible())
        return FightDriver::Outcome::Won;
    if (fight.getLosePopup() && fight.getLosePopup()->isVisible())
        return FightDriver::Outcome::Lost;
    return FightDriver::Outcome::Unfinished;
}
