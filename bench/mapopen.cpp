// Opening the world map at 1440 × 2560 (the res_xxl profile) as a new player, from asking for
// its screen to the end of its first frame drawn offscreen by the SDL renderer, and the peak
// resident memory of the process by then. Each opening is a fresh process (this program run
// again with --open), so nothing is cached in memory but the system's file cache: the first
// run warms that, the median of the others is the figure.
#include "app/GameApplication.h"
#include "app/GameSession.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/scene/Director.h"
#include "map/GameMapScene.h"

#include "Median.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr engine::Size kWindow{1440.0f, 2560.0f};
constexpr int kRuns = 7;

// The process's peak resident memory so far, in MB (VmHWM).
double peakMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    return 0.0;
}

// One opening in this process; prints "open: T R" (ms, MB).
int openOnce() {
    const std::filesystem::path saves =
        std::filesystem::temp_directory_path() / ("bench-mapopen-" + std::to_string(::getpid()));
    std::filesystem::create_directories(saves);
    const auto start = std::chrono::steady_clock::now();
    GameSession::Setup setup;
    setup.resourceRoot = BOUNCE_CONTENT_DIR;
    setup.writableFolder = saves.string() + "/";
    setup.windowSize = kWindow;
    setup.renderer = engine::SdlRenderer::createOffscreen(kWindow);
    if (!setup.renderer) {
        std::printf("mapopen: no offscreen SDL renderer\n");
        return 1;
    }
    auto session = std::make_unique<GameSession>(std::move(setup));
    GameApplication application;
    application.initResourcesPath(kWindow);
    engine::Scene* scene = GameMapScene::scene({});
    if (!scene) {
        std::printf("mapopen: the map did not open\n");
        return 1;
    }
    session->director().runWithScene(scene);
    session->director().mainLoop(1.0f / 60.0f);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("open: %.1f %.1f\n", ms, peakMegabytes());
    session.reset();
    std::filesystem::remove_all(saves);
    return 0;
}

// Runs this program with --open; false when it fails.
bool openInChild(double& ms, double& mb) {
    int pipe[2];
    if (::pipe(pipe) != 0)
        return false;
    std::fflush(stdout);
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(pipe[1], STDOUT_FILENO);
        ::close(pipe[0]);
        ::execl("/proc/self/exe", "mapopen", "--open", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(pipe[1]);
    std::string out;
    char buffer[256];
    for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
        out.append(buffer, static_cast<std::size_t>(n));
    ::close(pipe[0]);
    int status = 1;
    ::waitpid(child, &status, 0);
    const std::size_t at = out.find("open: ");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || at == std::string::npos) {
        std::printf("%s", out.c_str());
        return false;
    }
    return std::sscanf(out.c_str() + at, "open: %lf %lf", &ms, &mb) == 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--open") == 0)
        return openOnce();
    std::vector<double> times, peaks;
    for (int run = 0; run < kRuns; ++run) {
        double ms = 0.0, mb = 0.0;
        if (!openInChild(ms, mb)) {
            std::printf("mapopen: an opening failed\n");
            return 1;
        }
        if (run == 0)
            continue; // the system's file cache warms
        times.push_back(ms);
        peaks.push_back(mb);
    }
    std::printf("mapopen: %d warm openings at 1440x2560 to the first frame drawn offscreen: median %.0f ms, "
                "peak resident memory %.0f MB (median)\n",
                kRuns - 1, bench::median(times), bench::median(peaks));
    std::printf("mapopen: %.0f ms, %.0f MB (bars <= 150, <= 100)\n", bench::median(times),
                bench::median(peaks));
    return 0;
}
