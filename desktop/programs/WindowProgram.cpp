#include "programs/WindowProgram.h"

#include "DesktopRunner.h"
#include "openings/FightOpening.h"

int WindowProgram::run() {
    DesktopRunner runner(line_, std::make_unique<FightOpening>(line_, out_, err_), out_, err_);
    return runner.run();
}
