#include "programs/MapProgram.h"

#include "DesktopRunner.h"
#include "openings/MapOpening.h"

int MapProgram::run() {
    DesktopRunner runner(line_, std::make_unique<MapOpening>(), out_, err_);
    return runner.run();
}
