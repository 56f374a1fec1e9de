// One frame of the fight screen as a phone shows it: the busiest level of the shipped content
// in a 720 × 1280 window, the hero in flight, the frame stepped (presenter, bodies, screen
// animations, actions) and drawn into an offscreen picture by the SDL renderer. The window
// keeps 60 frames a second while a frame takes under 4 ms of the 16.7 ms it has.
#include "fight/headless/LowestEnemyAim.h"
#include "fight/play/LaunchGesture.h"
#include "fight/play/WorldPlayPresenter.h"
#include "fight/screen/WorldPlayScene.h"
#include "toolkit/RunningScreen.h"

#include "app/GameApplication.h"
#include "engine/base/Random.h"
#include "engine/files/FileUtils.h"
#include "engine/files/TextureCache.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "resources/FileSystem.h"
#include "resources/GameConfResource.h"
#include "resources/LevelResource.h"
#include "resources/LocationsResource.h"
#include "resources/ResourcesPool.h"

#include "Median.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr engine::Size kWindow{720.0f, 1280.0f};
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
    director.queueGesture(LaunchGesture::aimedAt({0.5f * kWindow.width, 0.5f * kWindow.height}, angle));
    while (!director.getTouchQueue().isEmpty())
        director.mainLoop(kFrameTime);
}

} // namespace

int main() {
    const std::filesystem::path saves =
        std::filesystem::temp_directory_path() / ("bench-fightscreen-" + std::to_string(::getpid()));
    std::filesystem::create_directories(saves);
    // The content as the game finds it: the pack's folder as the root of the launch's search
    // paths, and a writable folder of the run's own for the progress the fight saves.
    auto& files = engine::FileUtils::getInstance();
    files.purge();
    files.setDefaultResourceRootPath(BOUNCE_CONTENT_DIR);
    files.setWritablePath(saves.string() + "/");
    FileSystem::resetInstance();
    pool().clear();

    engine::Director& director = *engine::Director::getInstance();
    director.setWinSize(kWindow);
    auto renderer = engine::SdlRenderer::createOffscreen(kWindow);
    if (!renderer) {
        std::printf("fightscreen: no offscreen SDL renderer\n");
        return 1;
    }
    director.setRenderer(std::move(renderer));
    GameApplication application;
    application.initResourcesPath(kWindow);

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
    std::printf("fightscreen: %s of %s, %zu bodies at the start, %zu objects in the file; %d turns, %zu frames "
                "of flight at 720x1280 (res_xl), stepped and drawn offscreen; per frame: fastest %.0f us, "
                "90th percentile %.0f us, slowest %.0f us\n",
                busiest.level.c_str(), busiest.location.c_str(), bodies, busiest.objects, turns, micros.size(),
                sorted.front(), sorted[sorted.size() * 9 / 10], sorted.back());

    engine::Director::destroyInstance();
    engine::TextureCache::getInstance().removeAllTextures();
    pool().clear();
    std::filesystem::remove_all(saves);
    std::printf("fightscreen: median %.0f us (bar <= 4000)\n", bench::median(micros));
    return 0;
}
