#pragma once

#include "programs/Program.h"

// `--replay FILE`: a recorded fight played again, and whether it ends as the recording did:
// headless (`ReplayRun`), or on a surface through the game's own screens.
class ReplayProgram : public Program {
public:
    using Program::Program;

    int run() override;
};
