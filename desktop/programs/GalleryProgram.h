#pragma once

#include "programs/Program.h"

// `--gallery PAGE`: a widget gallery page in a window, in a picture, or headless with a report.
class GalleryProgram : public Program {
public:
    using Program::Program;

    int run() override;
};
