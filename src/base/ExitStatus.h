#pragma once

// What every program of the project (the desktop runner and its modes, the tools) tells its
// caller on leaving. A program may give a status a name of its own meaning (a replay's "same"
// is `kOk`), never another value.
struct ExitStatus {
    // Done as asked: the run ended well, a replay ended as recorded, a check found nothing.
    static constexpr int kOk = 0;
    // Ran, and the answer is no: the game could not start or run, a replay ended otherwise,
    // a check found faults.
    static constexpr int kFailure = 1;
    // Could not run as asked: a bad argument, a missing or unreadable input.
    static constexpr int kBadInput = 2;
};
