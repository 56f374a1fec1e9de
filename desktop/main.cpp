// The desktop runner: Bounce Arena in a window, in an offscreen picture, or headless, as the
// program the command line names.
#include "CommandLine.h"
#include "Gallery.h"
#include "programs/Program.h"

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
    return Program::of(*parsed.commandLine, std::cout, std::cerr)->run();
}
