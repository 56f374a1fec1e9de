/*
 * Joins the fight opening to a window surface, which takes the `fps` setting, and returns the
 * desktop runner's status.
 */
#include "programs/WindowProgram.h"

#include "DesktopRunner.h"
#include "openings/FightOpening.h"
#include "surfaces/WindowSurface.h"

int WindowProgram::run() {
    DesktopRunner runner(line_, std::make_unique<FightOpening>(line_, out_, err_),
                         std::make_unique<WindowSurface>(line_.fps), out_, err_);
    return runner.run();
}
