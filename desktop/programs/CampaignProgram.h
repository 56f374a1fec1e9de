#pragma once

#include "programs/Program.h"

// `--headless --campaign`: the whole game played through its screens (`Campaign`).
class CampaignProgram : public Program {
public:
    using Program::Program;

    int run() override;
};
