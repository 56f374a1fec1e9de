/*
 * Gives the desktop runner the opening that `Opening::forProgram` picks for the command line.
 */
#include "programs/MapProgram.h"

#include "DesktopRunner.h"
#include "openings/Opening.h"

int MapProgram::run() {
    DesktopRunner runner(line_, Opening::forProgram(line_, out_, err_), out_, err_);
    return runner.run();
}
