#pragma once

#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

// Saves killed at random moments: each round a forked child writes save after save, numbered
// on from where the last round's numbers began plus a million, until it is killed after a
// random wait, so that kills land at any moment of a write.
class KilledWriter {
public:
    KilledWriter(unsigned seed, int maxDelayMicros) : random_(seed), delay_(0, maxDelayMicros) {}

    // One round: `write(n)` for n = the round's first number, the next, ... until the kill.
    // True when the child was there and died by the kill.
    template <class Write> bool killWhileWriting(Write write) {
        const unsigned first = next_;
        next_ += 1000000;
        const pid_t child = fork();
        if (child < 0)
            return false;
        if (child == 0) {
            for (unsigned n = first;; ++n)
                write(n);
        }
        usleep(static_cast<useconds_t>(delay_(random_)));
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        return WIFSIGNALED(status);
    }

private:
    std::mt19937 random_;
    std::uniform_int_distribution<int> delay_;
    unsigned next_ = 1;
};
