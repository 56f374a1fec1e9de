// The desktop runner: Bounce Arena in a window, in an offscreen picture, or headless.
#include "Campaign.h"
#include "CommandLine.h"
#include "DesktopRunner.h"
#include "Gallery.h"
#include "HeadlessDemo.h"
#include "ReplayRun.h"

#include "base/ExitStatus.h"

#include <iostream>

int main(int argc, char** argv) {
    const std::string program = argc > 0 ? argv[0] : "bounce-arena";
    const auto parsed = CommandLine::parse({argv + (argc > 0 ? 1 : 0), argv + argc}, Gallery::names());
    if (!parsed.commandLine) {
        std::cerr << "bounce-arena: " << parsed.error << "\n\n"
                  << CommandLine::usage(program, Gallery::names());
        return ExitStatus::kBadInput;
    }
    if (parsed.commandLine->help) {
        std::cout << CommandLine::usage(program, Gallery::names());
        return ExitStatus::kOk;
    }
    if (parsed.commandLine->campaign)
        return Campaign(*parsed.commandLine, std::cout, std::cerr).run();
    if (!parsed.commandLine->replayFile.empty() && parsed.commandLine->mode == CommandLine::Mode::Headless)
        return ReplayRun(*parsed.commandLine, std::cout, std::cerr).run();
    if (parsed.commandLine->playsFight())
        return HeadlessDemo(*parsed.commandLine, std::cout, std::cerr).run();
    DesktopRunner runner(*parsed.commandLine, std::cout, std::cerr);
    return runner.run();
}
