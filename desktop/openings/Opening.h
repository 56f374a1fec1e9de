#pragma once

#include "base/ExitStatus.h"
#include "fight/core/MapSceneFactory.h"

#include <iosfwd>
#include <memory>
#include <string>

struct CommandLine;

// What a desktop run shows first, and what plays along beside its frames. The runner sets up
// the files, the bridge and the surface and launches the game; the opening then puts its first
// scene in place of the launch's before the first frame. This one keeps the game's own first
// screen (the splash) and adds nothing; the others are one per program that needs more:
// a fight (`FightOpening`), a replay (`ReplayOpening`), a gallery page, the map.
//
// Every step that can fail writes the reason to the error stream it was made with and leaves
// the exit status in `getStatus`.
class Opening {
public:
    static constexpr int kExitFailure = ExitStatus::kFailure;
    // An unknown level, a file that is no replay: as for any other bad argument.
    static constexpr int kExitUsage = ExitStatus::kBadInput;

    Opening() = default;
    virtual ~Opening() = default;
    Opening(const Opening&) = delete;
    Opening& operator=(const Opening&) = delete;

    // The opening the program of `line` needs. `out` and `err` outlive it.
    static std::unique_ptr<Opening> forProgram(const CommandLine& line, std::ostream& out, std::ostream& err);

    // Before the runner sets up anything: reads what the run plays and fits the command line to
    // it (a replay's screen size, a throwaway progress folder). False when the run cannot start.
    virtual bool prepare(CommandLine& line);
    // Once the game is launched, before the first frame. False when the run cannot start.
    virtual bool open(const MapSceneFactory& maps);
    // After the frames: false when what it played makes the run fail.
    virtual bool finish(int framesRun);
    // Drops what played beside the frames; the runner calls it on tearing a started run down,
    // before the director and the game go.
    virtual void stop();
    // Undoes `prepare` on `line`, once the game is gone; the runner calls it on every tear
    // down, started or not.
    virtual void close(CommandLine& line);
    // The first screen, for the headless report.
    virtual std::string firstScreen() const;

    // The exit status of the run when a step failed.
    int getStatus() const { return status_; }

protected:
    int status_ = kExitFailure;
};
