// The game in a window of 1440 × 2560 (the res_xxl profile) on one processor core and no GPU:
// the desktop runner under a virtual X server, pinned to one core with taskset, playing the
// busiest fight by itself with `--fps`, which prints the frames a second and the share of the
// core used once a second. The first second (the fight's start) is left out; the next ten are
// averaged. Frames are paced on an exact clock, so ten seconds hold 600 frames within 0.5 %.
#include <sched.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kSeconds = 10;
constexpr int kFrames = 60 * (kSeconds + 2);

// The highest-numbered core this process may run on.
int lastCore() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0)
        return 0;
    int last = 0;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &set))
            last = cpu;
    return last;
}

} // namespace

int main() {
    char folder[] = "/tmp/bench-window-XXXXXX";
    if (!::mkdtemp(folder)) {
        std::printf("window: could not make a folder\n");
        return 1;
    }
    if (::mkdir((std::string(folder) + "/data").c_str(), 0700) != 0) {
        std::printf("window: could not make a folder\n");
        return 1;
    }
    const int core = lastCore();
    const std::string command = std::string("xvfb-run -a -s '-screen 0 1440x2560x24' taskset -c ") +
                                std::to_string(core) + " '" + BOUNCE_RUNNER +
                                "' --size 1440x2560 --level loc1.level08 --autoplay --fps --frames " +
                                std::to_string(kFrames) + " --data '" + folder + "/data' 2>&1";
    FILE* out = ::popen(command.c_str(), "r");
    if (!out) {
        std::printf("window: could not start the runner\n");
        return 1;
    }
    std::vector<double> fps, cpu;
    std::string renderer;
    char line[512];
    while (std::fgets(line, sizeof line, out)) {
        double f = 0.0, c = 0.0;
        if (std::sscanf(line, "window: %lf frames a second, %lf %% of one core", &f, &c) == 2) {
            fps.push_back(f);
            cpu.push_back(c);
        } else if (const char* said = std::strstr(line, "window: "); said) {
            renderer = said + 8;
            if (!renderer.empty() && renderer.back() == '\n')
                renderer.pop_back();
        }
    }
    const int status = ::pclose(out);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    if (status != 0 || static_cast<int>(fps.size()) < kSeconds + 1) {
        std::printf("window: the runner under xvfb-run gave %zu seconds of frames (status %d)\n", fps.size(),
                    status);
        return 1;
    }
    double frames = 0.0, share = 0.0;
    for (int s = 1; s <= kSeconds; ++s) {
        frames += fps[static_cast<std::size_t>(s)];
        share += cpu[static_cast<std::size_t>(s)];
    }
    frames /= kSeconds;
    share /= kSeconds;
    if (!renderer.empty())
        std::printf("window: the runner says: %s\n", renderer.c_str());
    std::printf("window: %d seconds on core %d: %.2f frames a second, %.2f %% from 60\n", kSeconds, core,
                frames, 100.0 * (frames - 60.0) / 60.0);
    std::printf("window: %.1f fps at 1440x2560, %.0f %% of one core (bar >= 59)\n", frames, share);
    return 0;
}
