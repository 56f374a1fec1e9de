/*
 * Prints the played end first, then whether it matches the recording, and returns that same answer
 * so the caller can act on it.
 */
#include "ReplayVerdict.h"

#include <ostream>

bool tellReplayEnd(const FightReplay::Playback& played, const FightReplay::End& recorded, std::ostream& out) {
    out << "replay: played " << FightReplay::describe(played.end) << "\n";
    if (played.matches(recorded)) {
        out << "replay: the same end as the recording\n";
        return true;
    }
    out << "replay: NOT the end of the recording, which was " << FightReplay::describe(recorded) << "\n";
    return false;
}
