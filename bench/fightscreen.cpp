// One frame of the fight screen as a phone shows it: the busiest level of the shipped content
// in a 720 × 1280 window, the hero in flight, the frame stepped (presenter, bodies, screen
// animations, actions) and drawn into an offscreen picture by the SDL renderer. The window
// keeps 60 frames a second while a frame takes under 4 ms of the 16.7 ms it has. The program
// then runs itself again for the largest display profile (`--size 2000x3556`, headline
// "fightframe6xl"), where a full-frame copy of the same size, timed in the same run, is
// printed beside it. `--size 1440x2560` measures that window alone (bar 2 ms).
#include "fight/headless/LowestEnemyAim.h"
#include "fight/play/LaunchGesture.h"
#include "fight/play/WorldPlayPresenter.h"
#include "fight/screen/WorldPlayScene.h"
#include "toolkit/RunningScreen.h"

#include "app/GameApplication.h"
#include "app/GameSession.h"
#include "engine/base/Random.h"
#include "engine/files/FileUtils.h"
#include "engine/files/TextureCache.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "resources/GameConfResource.h"
#include "resources/LevelResource.h"
#include "resources/LocationsResource.h"
#include "resources/ResourcesPool.h"

#include "Median.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr engine::Size kPhone{720.0f, 1280.0f};
constexpr engine::Size kLargest{2000.0f, 3556.0f};
constexpr engine::Size kLarge{1440.0f, 2560.0f};
// The window of this run: kPhone, or the size given by --size.
engine::Size gWindow = kPhone;
constexpr float kFrameTime = 1.0f / 60.0f;
constexpr std::uint32_t kSeed = 5489u;
constexpr int kTurns = 3;
constexpr int kMinFlightFrames = 60;
constexpr int kFrameLimit = 20000;

using Clock = std::chrono::steady_clock;

ResourcesPool& pool() {
    return ResourcesPool::getInstance();
}

// The level of the start location that starts with the most objects.
struct Busiest {
    std::string location;
    std::string level;
    std::size_t objects = 0;
};

Busiest busiestLevel() {
    Busiest busiest;
    busiest.location = pool().getResource<GameConfResource>(ResourcesPool::kGameConf, "").startLocation;
    auto& locations = pool().getResource<LocationsResource>(ResourcesPool::kLocations, "");
    const auto found = locations.find(busiest.location);
    if (found == locations.end())
        return busiest;
    for (const auto& [id, file] : found->second.levels) {
        const std::size_t objects = pool().getResource<LevelResource>(ResourcesPool::kLevel, file).size();
        if (objects > busiest.objects)
            busiest = {busiest.location, id, objects};
    }
    return busiest;
}

// The launch drag through the director's touch queue, a frame after each touch.
void launch(engine::Director& director, float angle) {
    director.queueGesture(LaunchGesture::aimedAt({0.5f * gWindow.width, 0.5f * gWindow.height}, angle));
    while (!director.getTouchQueue().isEmpty())
        director.mainLoop(kFrameTime);
}

// Microseconds a copy of a whole frame of that size takes (the median of many), the most a
// frame's drawing could be cut to.
double fullFrameCopy(engine::Size size) {
    const int w = static_cast<int>(size.width), h = static_cast<int>(size.height);
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    std::vector<double> micros;
    if (from && to) {
        SDL_FillRect(from, nullptr, SDL_MapRGBA(from->format, 10, 20, 30, 255));
        SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);
        for (int i = 0; i < 31; ++i) {
            const auto start = Clock::now();
            SDL_BlitSurface(from, nullptr, to, nullptr);
            micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        }
    }
    SDL_FreeSurface(from);
    SDL_FreeSurface(to);
    return micros.empty() ? 0.0 : bench::median(micros);
}

// Runs this program again for the largest profile; its exit status.
int runLargest(const char* self) {
    std::fflush(stdout);
    const pid_t child = ::fork();
    if (child == 0) {
        ::execl(self, self, "--size", "2000x3556", static_cast<char*>(nullptr));
        std::printf("fightscreen: could not run %s again\n", self);
        ::_exit(127);
    }
    int status = 1;
    if (child < 0 || ::waitpid(child, &status, 0) < 0)
        return 1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

} // namespace

int main(int argc, char** argv) {
    const bool largest = argc == 3 && std::string(argv[1]) == "--size" && std::string(argv[2]) == "2000x3556";
    const bool large = argc == 3 && std::string(argv[1]) == "--size" && std::string(argv[2]) == "1440x2560";
    if (largest)
        gWindow = kLargest;
    if (large)
        gWindow = kLarge;
    const char* name = largest ? "fightframe6xl" : large ? "fightframe1440" : "fightscreen";
    const std::filesystem::path saves =
        std::filesystem::temp_directory_path() / ("bench-fightscreen-" + std::to_string(::getpid()));
    std::filesystem::create_directories(saves);
    // The content as the game finds it: the pack's folder as the root of the launch's search
    // paths, and a writable folder of the run's own for the progress the fight saves.
    GameSession::Setup setup;
    setup.resourceRoot = BOUNCE_CONTENT_DIR;
    setup.writableFolder = saves.string() + "/";
    setup.windowSize = gWindow;
    auto session = std::make_unique<GameSession>(std::move(setup));

    engine::Director& director = session->director();
    auto renderer = engine::SdlRenderer::createOffscreen(gWindow);
    if (!renderer) {
        std::printf("fightscreen: no offscreen SDL renderer\n");
        return 1;
    }
    director.setRenderer(std::move(renderer));
    GameApplication application;
    application.initResourcesPath(gWindow);

    const Busiest busiest = busiestLevel();
    if (busiest.level.empty()) {
        std::printf("fightscreen: no level in the start location %s\n", busiest.location.c_str());
        return 1;
    }
    engine::Random::seed(kSeed);
    engine::Scene* scene = WorldPlayScene::scene(busiest.location, busiest.level);
    director.runWithScene(scene);
    director.mainLoop(kFrameTime);
    WorldPlayScene* fight = runningScreen<WorldPlayScene>();
    WorldPlayPresenter* presenter = fight ? fight->getWorldPlayPresenter() : nullptr;
    if (!presenter) {
        std::printf("fightscreen: the fight screen did not start\n");
        return 1;
    }
    const std::size_t bodies = presenter->getCreatures().size() + presenter->getSkills().size() +
                               presenter->getPlayers().size() + presenter->getLoots().size() +
                               presenter->getStatics().size() + presenter->getPures().size();

    // Frames of flight over a few turns, each frame timed from its start to the end of its
    // drawing; the turns' openings and the creatures' steps are played but not timed.
    const LowestEnemyAim aim(*presenter);
    std::vector<double> micros;
    int turns = 0;
    for (int frame = 0; frame < kFrameLimit && turns < kTurns && !fight->getBackShadow()->isVisible(); ++frame) {
        if (presenter->isAiming()) {
            launch(director, aim(turns));
            ++turns;
        }
        const bool flying = !presenter->isAiming() && turns > 0;
        const auto start = Clock::now();
        director.mainLoop(kFrameTime);
        const double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        if (flying)
            micros.push_back(us);
    }
    if (static_cast<int>(micros.size()) < kMinFlightFrames) {
        std::printf("fightscreen: only %zu frames of flight in %d turns\n", micros.size(), turns);
        return 1;
    }
    std::vector<double> sorted = micros;
    std::sort(sorted.begin(), sorted.end());
    std::printf("%s: %s of %s, %zu bodies at the start, %zu objects in the file; %d turns, %zu frames "
                "of flight at %.0fx%.0f, stepped and drawn offscreen; per frame: fastest %.0f us, "
                "90th percentile %.0f us, slowest %.0f us\n",
                name, busiest.level.c_str(), busiest.location.c_str(), bodies, busiest.objects, turns,
                micros.size(), gWindow.width, gWindow.height, sorted.front(), sorted[sorted.size() * 9 / 10],
                sorted.back());

    session.reset();
    std::filesystem::remove_all(saves);
    if (largest) {
        std::printf("fightframe6xl: a full-frame copy of 2000x3556 takes %.0f us (median of 31)\n",
                    fullFrameCopy(gWindow));
        std::printf("fightframe6xl: median %.0f us (bar <= 4000)\n", bench::median(micros));
        return 0;
    }
    if (large) {
        std::printf("fightframe1440: median %.0f us (bar <= 2000)\n", bench::median(micros));
        return 0;
    }
    std::printf("fightscreen: median %.0f us (bar <= 4000)\n", bench::median(micros));
    return runLargest("/proc/self/exe");
}
