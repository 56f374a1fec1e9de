/*
 * Starts the runner binary with posix_spawn and later collects how it ended. start() builds the
 * environment and the argument list, sends the child's output to two files in the home folder and
 * returns at once, so a caller may signal the child before calling wait(). The files have fixed
 * names, so a second start in the same home empties the first one's output; call wait() first.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

pid_t ChildProcess::start(const testkit::TempFolder& home, const std::vector<std::string>& args) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        // The inherited entries are dropped before the new ones are added below, so the child
        // never sees two values for one name. The "=" in each prefix keeps longer names that begin
        // alike.
        if (entry.rfind("XDG_DATA_HOME=", 0) != 0 && entry.rfind("DISPLAY=", 0) != 0 &&
            entry.rfind("WAYLAND_DISPLAY=", 0) != 0 && entry.rfind("TMPDIR=", 0) != 0)
            env.push_back(entry);
    }
    env.push_back("XDG_DATA_HOME=" + home.path() + "data");
    env.push_back("TMPDIR=" + home.path());

#ifdef BOUNCE_ARENA_EMULATOR
    // A runner built for another CPU starts under its emulator (a program of this machine's).
    std::vector<std::string> argv{BOUNCE_ARENA_EMULATOR, BOUNCE_ARENA_BINARY};
#else
    std::vector<std::string> argv{BOUNCE_ARENA_BINARY};
#endif
    argv.insert(argv.end(), args.begin(), args.end());
    // These arrays only point into the strings of argv and env, so neither vector may change from
    // here until the spawn. Each array has to end with a null pointer.
    std::vector<char*> argp, envp;
    for (auto& a : argv)
        argp.push_back(a.data());
    argp.push_back(nullptr);
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    const std::string outFile = home.path() + "stdout", errFile = home.path() + "stderr";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argp[0], &actions, nullptr, argp.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns an error number instead of setting -1, and pid is meaningful only when
    // it returns 0.
    return spawned == 0 ? pid : -1;
}

ChildProcess::Finished ChildProcess::wait(const testkit::TempFolder& home, pid_t pid) {
    Finished result;
    // A failed start hands over -1, which waitpid would take as "any child"; the untouched result
    // with status -1 goes back instead.
    if (pid <= 0)
        return result;
    int status = 0;
    waitpid(pid, &status, 0);
    // An exit with 3 gives status 3 and killed false; SIGKILL gives -1 and true; another signal
    // gives -1 and false.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    // The files are read only after waitpid, when the child can write no more.
    result.out = home.read("stdout");
    result.err = home.read("stderr");
    return result;
}
