#pragma once
// Instructions counted by valgrind's callgrind: the figure a benchmark's ratio is made of, so
// that it does not move with the machine's load. A benchmark's main() prints its wall times
// natively, then runs itself again under callgrind (`rerunCountingInstructions`); that run
// sees `countingInstructions()` true, counts its subject and its baseline with `instructions`
// and prints the headline.
#include <valgrind/callgrind.h>
#include <valgrind/valgrind.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace bench {

// Where the counted run writes callgrind's dumps; set for the child by the rerun below.
inline constexpr const char* kCallgrindOut = "BOUNCE_CALLGRIND_OUT";

inline bool countingInstructions() {
    return RUNNING_ON_VALGRIND && std::getenv(kCallgrindOut) != nullptr;
}

namespace detail {

inline int& dumpNumber() {
    static int number = 0;
    return number;
}

// The "totals:" line of dump `number`, the instructions since the dump before it.
inline std::uint64_t readDump(int number) {
    const std::string path = std::string(std::getenv(kCallgrindOut)) + "." + std::to_string(number);
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("totals:", 0) == 0)
            return std::strtoull(line.c_str() + 7, nullptr, 10);
    std::printf("instructions: no totals in %s\n", path.c_str());
    return 0;
}

} // namespace detail

// Instructions `f` runs (0 when not counting); `f`'s result is discarded.
template <class F> std::uint64_t instructions(F&& f) {
    if (!countingInstructions()) {
        f();
        return 0;
    }
    // A dump zeroes the counters: the first one ends what came before, the second holds `f`.
    CALLGRIND_START_INSTRUMENTATION;
    CALLGRIND_DUMP_STATS;
    ++detail::dumpNumber();
    f();
    CALLGRIND_DUMP_STATS_AT("bench");
    const int number = ++detail::dumpNumber();
    CALLGRIND_STOP_INSTRUMENTATION;
    return detail::readDump(number);
}

// Runs this program again, with the same arguments, under callgrind, and returns its exit
// status. `name` prefixes the one line said when valgrind is missing.
inline int rerunCountingInstructions(const char* name, int argc, char** argv) {
    char folder[] = "/tmp/bench-callgrind-XXXXXX";
    if (!::mkdtemp(folder)) {
        std::printf("%s: could not make a folder for callgrind's output\n", name);
        return 1;
    }
    const std::string out = std::string(folder) + "/callgrind.out";
    std::fflush(stdout);
    const pid_t child = ::fork();
    if (child == 0) {
        ::setenv(kCallgrindOut, out.c_str(), 1);
        const std::string outFile = "--callgrind-out-file=" + out;
        std::vector<std::string> args = {"valgrind", "--tool=callgrind", "-q", "--instr-atstart=no",
                                         outFile,    "/proc/self/exe"};
        // /proc/self/exe is valgrind itself once it runs: name the program by its own path.
        char self[4096];
        const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
        if (length > 0)
            args.back() = std::string(self, static_cast<std::size_t>(length));
        for (int i = 1; i < argc; ++i)
            args.emplace_back(argv[i]);
        std::vector<char*> raw;
        for (std::string& arg : args)
            raw.push_back(arg.data());
        raw.push_back(nullptr);
        ::execvp("valgrind", raw.data());
        std::printf("%s: valgrind is missing (scripts/setup installs it); no instruction counts\n", name);
        std::fflush(stdout);
        ::_exit(127);
    }
    int status = 1;
    if (child < 0 || ::waitpid(child, &status, 0) < 0)
        status = 1 << 8;
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

} // namespace bench
