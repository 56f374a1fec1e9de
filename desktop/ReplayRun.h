#pragma once

#include "CommandLine.h"
#include "base/ExitStatus.h"

#include <iosfwd>
#include <string>

// `--replay FILE --headless`: plays a recorded fight again without a window, on the content of
// the command line, as a new player in a throwaway folder of its own (removed afterwards), and
// says whether it ended as the recording did: the same outcome, turns, coins, frames and
// position hash. Exit status 0 when it did, 1 when it did not, 2 when it cannot be played (the
// file unreadable, no replay, cut short, recorded on another version of the content).
//
//     ReplayRun run(commandLine, std::cout, std::cerr);
//     return run.run();
class ReplayRun {
public:
    static constexpr int kExitSame = ExitStatus::kOk;
    static constexpr int kExitDiffers = ExitStatus::kFailure;
    static constexpr int kExitBadInput = ExitStatus::kBadInput;

    ReplayRun(CommandLine commandLine, std::ostream& out, std::ostream& err);
    int run();

private:
    CommandLine commandLine_;
    std::ostream& out_;
    std::ostream& err_;
};
