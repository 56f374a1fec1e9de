/*
 * Replays without a surface through `ReplayRun` in headless mode, and in any other mode through
 * the desktop runner with a replay opening.
 */
#include "programs/ReplayProgram.h"

#include "DesktopRunner.h"
#include "ReplayRun.h"
#include "openings/ReplayOpening.h"

int ReplayProgram::run() {
    if (line_.mode == CommandLine::Mode::Headless)
        return ReplayRun(line_, out_, err_).run();
    DesktopRunner runner(line_, std::make_unique<ReplayOpening>(line_.replayFile, out_, err_), out_, err_);
    return runner.run();
}
