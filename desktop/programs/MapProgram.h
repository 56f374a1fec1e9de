#pragma once

#include "programs/Program.h"

// `--map`: the world map in a window, in a picture, or headless with a report; its fights come
// back to it.
class MapProgram : public Program {
public:
    using Program::Program;

    int run() override;
};
