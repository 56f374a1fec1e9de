#pragma once

#include "programs/Program.h"

// `--png FILE`, `--png-frames DIR`: the game as in the window, drawn offscreen with no display,
// its last frame (or every few frames) written as pictures.
class PictureProgram : public Program {
public:
    using Program::Program;

    int run() override;
};
