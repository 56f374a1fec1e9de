#pragma once

#include "CommandLine.h"

#include <iosfwd>
#include <memory>

// One program of `bounce-arena`, the one the command line's `program()` names: each makes what
// it needs, and nothing else, and runs.
//
//     return Program::of(commandLine, std::cout, std::cerr)->run();
class Program {
public:
    // `out` and `err` outlive the program.
    Program(CommandLine line, std::ostream& out, std::ostream& err);
    virtual ~Program() = default;
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // The program `line` names; `out` and `err` outlive it.
    static std::unique_ptr<Program> of(const CommandLine& line, std::ostream& out, std::ostream& err);

    // Runs it to the end; the exit status.
    virtual int run() = 0;

protected:
    CommandLine line_;
    std::ostream& out_;
    std::ostream& err_;
};
