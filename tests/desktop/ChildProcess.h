#pragma once

#include "support/TempFolder.h"

#include <sys/types.h>

#include <string>
#include <vector>

// The desktop runner as a user starts it: its own process, arguments handed over as they are
// (no shell), the per-user folder and the temporary folder inside `home`, no display (so only
// offscreen drawing works), and its output kept in files of `home`.
//
//     const pid_t pid = ChildProcess::start(home, {"--headless", "--campaign"});
//     ::kill(pid, SIGKILL);
//     const ChildProcess::Finished run = ChildProcess::wait(home, pid);
struct ChildProcess {
    struct Finished {
        int status = -1; // the exit status; -1 when it did not exit normally
        bool killed = false;
        std::string out;
        std::string err;
    };
    // The child's pid; -1 when it could not be started.
    // `keepDisplay`: the display of the test's own, when it has one, for a window.
    static pid_t start(const testkit::TempFolder& home, const std::vector<std::string>& args,
                       bool keepDisplay = false);
    static Finished wait(const testkit::TempFolder& home, pid_t pid);
    static Finished run(const testkit::TempFolder& home, const std::vector<std::string>& args,
                        bool keepDisplay = false) {
        return wait(home, start(home, args, keepDisplay));
    }
};
