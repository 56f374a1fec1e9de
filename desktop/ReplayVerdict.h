#pragma once

#include "fight/headless/FightReplay.h"

#include <iosfwd>

// Tells how a replayed fight ended beside the end of its recording, as `--replay` prints it
// headless and in the window:
//
//     replay: played won after 8 turns and 2478 frames; coins 1; position hash ef621294bc517f40
//     replay: the same end as the recording
//
// or "replay: NOT the end of the recording, which was <its end>". True when the ends match.
bool tellReplayEnd(const FightReplay::Playback& played, const FightReplay::End& recorded, std::ostream& out);
