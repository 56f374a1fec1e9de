#pragma once

#include "programs/Program.h"

// The game in a window: from its splash, or the fight of `--level` (which may play itself,
// `--autoplay`, or be recorded, `--record`), until the window closes or the frames run out.
class WindowProgram : public Program {
public:
    using Program::Program;

    int run() override;
};
