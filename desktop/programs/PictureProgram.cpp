/*
 * Joins the fight opening to a picture surface, named outright here, and returns the status of the
 * desktop runner.
 */
#include "programs/PictureProgram.h"

#include "DesktopRunner.h"
#include "openings/FightOpening.h"
#include "surfaces/PictureSurface.h"

int PictureProgram::run() {
    DesktopRunner runner(line_, std::make_unique<FightOpening>(line_, out_, err_),
                         std::make_unique<PictureSurface>(line_, out_, err_), out_, err_);
    return runner.run();
}
