#pragma once

#include "programs/Program.h"

// `--headless`: one fight of the content played turn by turn with no drawing (`HeadlessDemo`).
class HeadlessFightProgram : public Program {
public:
    using Program::Program;

    int run() override;
};
