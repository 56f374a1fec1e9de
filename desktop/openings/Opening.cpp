/*
 * Chooses the opening for a program and supplies the base class's default steps. Those defaults
 * report success and change nothing, so a derived opening overrides just the steps it needs and a
 * plain Opening can serve the headless programs.
 */
#include "openings/Opening.h"

#include "openings/FightOpening.h"
#include "openings/GalleryOpening.h"
#include "openings/MapOpening.h"
#include "openings/ReplayOpening.h"

#include "CommandLine.h"

std::unique_ptr<Opening> Opening::forProgram(const CommandLine& line, std::ostream& out, std::ostream& err) {
    switch (line.program()) {
    case CommandLine::Program::Window:
    case CommandLine::Program::Picture:
        return std::make_unique<FightOpening>(line, out, err);
    case CommandLine::Program::Replay:
        return std::make_unique<ReplayOpening>(line.replayFile, out, err);
    case CommandLine::Program::Gallery:
        return std::make_unique<GalleryOpening>(line.gallery, err);
    case CommandLine::Program::Map:
        // The error stream is passed only along with a hero, the one case in which MapOpening
        // writes to it.
        return line.shopHero.empty() ? std::make_unique<MapOpening>()
                                     : std::make_unique<MapOpening>(line.shopHero, err);
    case CommandLine::Program::HeadlessFight:
    case CommandLine::Program::Campaign:
        // Headless, the runner shows the game's own screens; the fight and the campaign play
        // on them by programs of their own.
        break;
    }
    // Reached through the break above, and also by a value that matches no case.
    return std::make_unique<Opening>();
}

// The bool steps return true by default, so an opening that does not override one cannot fail
// there.
bool Opening::prepare(CommandLine&) {
    return true;
}

bool Opening::open(const MapSceneFactory&) {
    return true;
}

bool Opening::finish(int) {
    return true;
}

void Opening::stop() {}

void Opening::close(CommandLine&) {}

std::string Opening::firstScreen() const {
    return "the game's own";
}
