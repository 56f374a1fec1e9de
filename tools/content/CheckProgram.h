#pragma once

#include "base/ExitStatus.h"

#include <iosfwd>
#include <string>
#include <vector>

// `bounce-check [--content DIR] [--data DIR] [--no-pictures] [--no-fights]`: checks a content
// folder (the built content pack unless told otherwise), and with `--data` the player progress
// in that data folder as the game would read it with this content, and prints each finding as
// one line "file: member: message", sorted. The exit status: 0 when the folder is clean, 1 with
// findings, 2 when it cannot be checked (a bad argument, no such folder, an unreadable file).
namespace CheckProgram {

constexpr int kExitClean = ExitStatus::kOk;
constexpr int kExitFindings = ExitStatus::kFailure;
constexpr int kExitBadInput = ExitStatus::kBadInput;

// `args` without the program name.
int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace CheckProgram
