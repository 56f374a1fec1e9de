/*
 * Reads the outcome from what is visible: a popup that is null or hidden does not count, and the
 * win popup is asked first.
 */
#include "ShownOutcome.h"

#include "fight_view/LosePopup2.h"
#include "fight_view/WinPopup2.h"
#include "fight_view/WorldPlayScene.h"

FightDriver::Outcome shownOutcome(const WorldPlayScene& fight) {
    if (fight.getWinPopup() && fight.getWinPopup()->isVisible())
        return FightDriver::Outcome::Won;
    if (fight.getLosePopup() && fight.getLosePopup()->isVisible())
        return FightDriver::Outcome::Lost;
    return FightDriver::Outcome::Unfinished;
}
