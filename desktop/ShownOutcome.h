#pragma once

#include "fight/headless/FightDriver.h"

class WorldPlayScene;

// The end a fight screen shows: won once its win popup is up, lost once its lose popup is,
// unfinished before either.
FightDriver::Outcome shownOutcome(const WorldPlayScene& fight);
