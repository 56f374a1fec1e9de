/*
 * Gives the desktop runner an opening for the command line's gallery page and returns the run's
 * status.
 */
#include "programs/GalleryProgram.h"

#include "DesktopRunner.h"
#include "openings/GalleryOpening.h"

int GalleryProgram::run() {
    DesktopRunner runner(line_, std::make_unique<GalleryOpening>(line_.gallery, err_), out_, err_);
    return runner.run();
}
