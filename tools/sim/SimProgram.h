#pragma once

#include "base/ExitStatus.h"

#include <iosfwd>
#include <string>
#include <vector>

// `bounce-sim`: plays levels of a content folder headless, many times over, with one or more
// aiming policies, and prints how winnable each is (see `usage`). The exit status: 0 when the
// fights were played, 2 when they could not be (a bad argument, no such content folder or
// level, a level file that cannot be read); nothing is printed on stdout then.
namespace SimProgram {

constexpr int kExitOk = ExitStatus::kOk;
constexpr int kExitBadInput = ExitStatus::kBadInput;

std::string usage();
// `args` without the program name. `progressShown`: whether the progress bar may be drawn on
// `err` (a terminal); it is drawn only once the run has taken a second.
int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, bool progressShown);

} // namespace SimProgram
