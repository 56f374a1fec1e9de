// File-system look-ups of a whole headless campaign (`bounce-arena --headless --campaign`): every
// call that asks the system about a path (stat and its kin, access), counted by strace on the
// real program. Asking about an open file (an empty path) is not a look-up. A name the game
// resolves in its search paths is asked about once, not on every frame that draws it.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char* kSyscalls = "trace=stat,lstat,newfstatat,statx,access,faccessat,faccessat2";

// The quoted path of one line of strace's output; empty for none.
std::string pathOf(const std::string& line) {
    const std::size_t open = line.find('"');
    if (open == std::string::npos)
        return {};
    const std::size_t close = line.find('"', open + 1);
    return close == std::string::npos ? std::string{} : line.substr(open + 1, close - open - 1);
}

} // namespace

int main() {
    char folder[] = "/tmp/bench-lookups-XXXXXX";
    if (!::mkdtemp(folder)) {
        std::printf("lookups: could not make a folder\n");
        return 1;
    }
    const std::string trace = std::string(folder) + "/trace.txt";
    const std::string data = std::string(folder) + "/data";
    if (::mkdir(data.c_str(), 0700) != 0) {
        std::printf("lookups: could not make a folder\n");
        return 1;
    }
    std::fflush(stdout);
    const pid_t child = ::fork();
    if (child == 0) {
        if (std::freopen("/dev/null", "w", stdout) == nullptr)
            ::_exit(126);
        ::execlp("strace", "strace", "-f", "-qq", "-e", kSyscalls, "-o", trace.c_str(), BOUNCE_RUNNER,
                 "--headless", "--campaign", "--data", data.c_str(), static_cast<char*>(nullptr));
        std::fprintf(stderr, "lookups: strace is missing (scripts/setup installs it)\n");
        ::_exit(127);
    }
    int status = 1;
    if (child < 0 || ::waitpid(child, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::printf("lookups: the campaign under strace did not end well (status %d)\n",
                    WIFEXITED(status) ? WEXITSTATUS(status) : -1);
        return 1;
    }
    std::ifstream in(trace);
    std::string line;
    std::size_t lookups = 0;
    std::map<std::string, std::size_t> perPath;
    while (std::getline(in, line)) {
        const std::string path = pathOf(line);
        if (path.empty())
            continue;
        ++lookups;
        ++perPath[path];
    }
    std::vector<std::pair<std::size_t, std::string>> most;
    for (const auto& [path, count] : perPath)
        most.emplace_back(count, path);
    std::sort(most.rbegin(), most.rend());
    std::printf("lookups: %zu paths asked about; the most asked:", perPath.size());
    for (std::size_t i = 0; i < most.size() && i < 3; ++i)
        std::printf(" %s (%zu)", most[i].second.c_str(), most[i].first);
    std::printf("\n");
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::printf("lookups: %zu (bar <= 2000)\n", lookups);
    return 0;
}
